/*
 * Builds the hair from one tinted sheet frame, used either as two halves meeting at the centre
 * line or as a single centred piece. The style and sex together pick both the frame and the
 * layout.
 */
#include "people/customers/CustomerHair.h"

#include "engine/base/Random.h"
#include "people/customers/CustomerPictures.h"

const VQColor CustomerHair::_hairColors[5] = {VQCOLOR_HAIR_0, VQCOLOR_HAIR_0 + 1, VQCOLOR_HAIR_0 + 2,
                                              VQCOLOR_HAIR_0 + 3, VQCOLOR_HAIR_0 + 4};

CustomerHair* CustomerHair::createWithHair(CUSTOMER_HAIR_TYPE type, CUSTOMER_HAIR_COLOR color, bool male) {
    return engine::createWith<CustomerHair>(&CustomerHair::initWithHair, type, color, male);
}

CustomerHair* CustomerHair::createWithRandomHair(CUSTOMER_HAIR_COLOR color, bool male) {
    return createWithHair(CUSTOMER_HAIR_TYPE(engine::randomInt(0, 7)), color, male);
}

engine::Color3B CustomerHair::getMyHairColor(CUSTOMER_HAIR_COLOR color) {
    return CustomerPictures::paletteColor(_hairColors, 5, color);
}

// Style 5 is whole for both sexes; 2, 6 and 7 only for men. So style 2 is one piece on a man and
// two halves on a woman.
bool CustomerHair::isWholePiece(CUSTOMER_HAIR_TYPE type, bool male) {
    return type == 5 || (male && (type == 2 || type == 6 || type == 7));
}

bool CustomerHair::initWithHair(CUSTOMER_HAIR_TYPE type, CUSTOMER_HAIR_COLOR color, bool male) {
    if (!engine::Layer::init()) return false;
    hairColor = color;
    mirrored = !isWholePiece(type, male);
    const std::string frame = "cst_hair_" + std::to_string(type) + (male ? "_m.png" : "_f.png");
    hairPiece = CustomerPictures::addSprite(this, frame, 1);
    // Made for whole styles too and merely hidden later, so both pointers are set after a
    // successful init.
    hairMirror = CustomerPictures::addSprite(this, frame, 1);
    if (!hairPiece || !hairMirror) return false;
    for (engine::Sprite* sprite : {hairPiece, hairMirror}) sprite->setColor(getMyHairColor(color));
    if (mirrored) {
        // The halves overlap a little so no seam shows at the centre line.
        hairPiece->setAnchorPoint(engine::Vec2(1, 0.5f));
        // Anchored at its right edge, this half ends at x 0.2 while the mirror begins at -0.2, an
        // overlap of 0.4 points.
        hairPiece->setPosition(0.2f, 0);
        hairMirror->setFlippedX(true);
        hairMirror->setAnchorPoint(engine::Vec2(0, 0.5f));
        hairMirror->setPosition(-0.2f, 0);
    } else {
        hairMirror->setVisible(false);
    }
    return true;
}
