/*
 * Draws the face as two sprites of one sheet frame, the second flipped, both tinted from a
 * three-row skin table. The same colour lookup also serves the eyelids and the nose, which keeps
 * their skin in step with the face.
 */
#include "people/customers/CustomerFace.h"

#include "engine/base/Random.h"
#include "people/customers/CustomerPictures.h"

const VQColor CustomerFace::_skinColors[3] = {VQCOLOR_SKIN_0, VQCOLOR_SKIN_0 + 1, VQCOLOR_SKIN_0 + 2};

CustomerFace* CustomerFace::createWithFace(CUSTOMER_FACE_NAME name, CUSTOMER_FACE_COLOR color) {
    return engine::createWith<CustomerFace>(&CustomerFace::initWithFace, name, color);
}

CustomerFace* CustomerFace::createWithRandomFace() {
    const auto name = CUSTOMER_FACE_NAME(engine::randomInt(0, 2));
    const auto color = CUSTOMER_FACE_COLOR(engine::randomInt(0, 2));
    return createWithFace(name, color);
}

engine::Color3B CustomerFace::getMyFaceColor(CUSTOMER_FACE_COLOR color) {
    return CustomerPictures::paletteColor(_skinColors, 3, color);
}

bool CustomerFace::initWithFace(CUSTOMER_FACE_NAME name, CUSTOMER_FACE_COLOR color) {
    if (!engine::Layer::init()) return false;
    // Stored as passed in, even outside 0..2, where the tint itself falls back to row 0.
    faceColor = color;
    const std::string frame = CustomerPictures::name("face_", name);
    facePicture = CustomerPictures::addSprite(this, frame, 1);
    faceMirror = CustomerPictures::addSprite(this, frame, 2);
    if (!facePicture || !faceMirror) return false;
    faceMirror->setFlippedX(true);
    // Both halves need the same tint, or the centre line would show.
    for (engine::Sprite* sprite : {facePicture, faceMirror}) sprite->setColor(getMyFaceColor(color));
    return true;
}
