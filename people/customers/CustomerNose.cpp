/*
 * Shows one nose sprite picked by type, whose skin tint is applied separately after creation.
 */
#include "people/customers/CustomerNose.h"

#include "engine/base/Random.h"
#include "people/customers/CustomerPictures.h"

CustomerNose* CustomerNose::createWithNose(CUSTOMER_NOSE_TYPE type) {
    return engine::createWith<CustomerNose>(&CustomerNose::initWithNose, type);
}

CustomerNose* CustomerNose::createWithRandomNose() {
    return createWithNose(CUSTOMER_NOSE_TYPE(engine::randomInt(0, 2)));
}

bool CustomerNose::initWithNose(CUSTOMER_NOSE_TYPE type) {
    if (!engine::Layer::init()) return false;
    noseSprite = CustomerPictures::addSprite(this, CustomerPictures::name("nose_", type), 1);
    return noseSprite != nullptr;
}

// Needs a successful init, as the sprite is not checked for null. The range test bypasses the
// colour lookup's own fallback to skin 0.
void CustomerNose::setNoseColor(CUSTOMER_FACE_COLOR color) {
    if (color >= CUSTOMER_FACE_COLOR_0 && color <= CUSTOMER_FACE_COLOR_2)
        noseSprite->setColor(CustomerFace::getMyFaceColor(color));
}
