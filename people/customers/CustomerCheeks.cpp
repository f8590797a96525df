/*
 * Builds the cheeks from one picture used twice, the second copy flipped.
 */
#include "people/customers/CustomerCheeks.h"

#include "people/customers/CustomerPictures.h"

CustomerCheeks* CustomerCheeks::create() { return engine::createWithInit<CustomerCheeks>(); }

bool CustomerCheeks::init() {
    if (!engine::Layer::init()) return false;
    cheek = CustomerPictures::addSprite(this, "cst_cheek.png", 1);
    cheekMirror = CustomerPictures::addSprite(this, "cst_cheek.png", 1);
    if (!cheek || !cheekMirror) return false;
    // Opposite edges serve as anchors, so one cheek extends left of its position and the other
    // right.
    cheek->setAnchorPoint(engine::Vec2(1, 0.5f));
    cheekMirror->setFlippedX(true);
    cheekMirror->setAnchorPoint(engine::Vec2(0, 0.5f));
    return true;
}
