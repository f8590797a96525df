/*
 * Builds a beard sprite tinted with the hair colour, and offers a random choice weighted towards
 * no beard.
 */
#include "people/customers/CustomerBeard.h"

#include "engine/base/Random.h"
#include "people/customers/CustomerPictures.h"

CustomerBeard* CustomerBeard::createWithBeard(CUSTOMER_BEARD_TYPE type, CUSTOMER_HAIR_COLOR color) {
    return engine::createWith<CustomerBeard>(&CustomerBeard::initWithBeard, type, color);
}

CustomerBeard* CustomerBeard::createWithRandomBeard(CUSTOMER_HAIR_COLOR color) {
    const int draw = engine::randomInt(0, 25);
    // Six of the 26 values give a beard: a draw of 4 is CUSTOMER_BEARD_4, while 6 gives none.
    return createWithBeard(draw <= CUSTOMER_BEARD_5 ? CUSTOMER_BEARD_TYPE(draw) : CUSTOMER_BEARD_NONE, color);
}

bool CustomerBeard::initWithBeard(CUSTOMER_BEARD_TYPE type, CUSTOMER_HAIR_COLOR color) {
    if (!engine::Layer::init()) return false;
    const bool none = type == CUSTOMER_BEARD_NONE;
    // No beard still uses picture 0, hidden below, so beardSprite is set whenever this succeeds.
    beardSprite = CustomerPictures::addSprite(this, CustomerPictures::name("beard_", none ? 0 : type), 1);
    if (!beardSprite) return false;
    beardSprite->setColor(CustomerHair::getMyHairColor(color));
    beardSprite->setVisible(!none);
    return true;
}
