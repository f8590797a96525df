/*
 * Lays out alternating awning stripes in a row and adds up their size as it goes.
 */
#include "scene/Marqueese.h"

#include "scene/MarqueesePart.h"

Marqueese* Marqueese::createWithMarqueeseNumber(int count) {
    return engine::createWith<Marqueese>(&Marqueese::initWithMarqueeseNumber, count);
}

bool Marqueese::initWithMarqueeseNumber(int count) {
    if (!engine::Layer::init()) return false;
    awningWidth = 0.f;
    awningHeight = 0.f;
    bool first = true;
    // Three parts stand at 0, 30 and 60 and give a width of 90; a count of 0 still succeeds.
    for (int i = 0; i < count; ++i) {
        MarqueesePart* part = MarqueesePart::createWithMarqueesePartIsFirst(first);
        if (!part) return false;
        part->setPosition(part->getWidth() * float(i), 0.f);
        addChild(part, 1);
        first = !first;
        awningWidth += part->getWidth();
        awningHeight = part->getHeight();
    }
    return true;
}
