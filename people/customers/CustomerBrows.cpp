/*
 * Builds two brows from one picture, flipping the second, and tints both with the hair colour.
 * Both creators end in initWithBrows(), which fails if either sprite is missing.
 */
#include "people/customers/CustomerBrows.h"

#include "engine/base/Random.h"
#include "people/customers/CustomerPictures.h"

CustomerBrows* CustomerBrows::createWithBrows(CUSTOMER_BROW_TYPE type, CUSTOMER_HAIR_COLOR color) {
    return engine::createWith<CustomerBrows>(&CustomerBrows::initWithBrows, type, color);
}

CustomerBrows* CustomerBrows::createWithRandomBrows(CUSTOMER_HAIR_COLOR color) {
    return createWithBrows(CUSTOMER_BROW_TYPE(engine::randomInt(0, 2)), color);
}

bool CustomerBrows::initWithBrows(CUSTOMER_BROW_TYPE type, CUSTOMER_HAIR_COLOR color) {
    if (!engine::Layer::init()) return false;
    const std::string frame = CustomerPictures::name("brow_", type);
    brow = CustomerPictures::addSprite(this, frame, 1);
    browMirror = CustomerPictures::addSprite(this, frame, 1);
    if (!brow || !browMirror) return false;
    // The anchor is the right edge here and the left edge for the mirror, so the two extend to
    // opposite sides of their positions.
    brow->setAnchorPoint(engine::Vec2(1, 0.5f));
    browMirror->setFlippedX(true);
    browMirror->setAnchorPoint(engine::Vec2(0, 0.5f));
    for (engine::Sprite* sprite : {brow, browMirror}) sprite->setColor(CustomerHair::getMyHairColor(color));
    return true;
}
