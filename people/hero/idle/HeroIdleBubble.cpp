/*
 * Makes a bubble with a random picture and size, then lets the inherited update move it on each
 * frame. It adds a sideways limit to the inherited vertical one, because its wide drift can carry
 * it off the left or right edge.
 */
#include "people/hero/idle/HeroIdleBubble.h"

#include <string>

#include "engine/app/Director.h"
#include "engine/base/Random.h"
#include "people/hero/HeroPictures.h"

// Each step moves up to 50 sideways and up to 20 up or down.
HeroIdleBubble::HeroIdleBubble() : HeroIdleEffect(Drift{50, 20, true}) {
    widthLimit = engine::Director::getInstance().getVisibleSize().width + 5;
}

HeroIdleBubble* HeroIdleBubble::create() { return engine::createWithInit<HeroIdleBubble>(); }

bool HeroIdleBubble::init() {
    if (!engine::Layer::init()) return false;
    const int n = engine::randomInt(0, 3);
    bubbleSprite = HeroPictures::addSprite(
        this, "hero_idle_0_bubble_" + std::to_string(n) + ".png", 1);
    if (!bubbleSprite) return false;
    bubbleSprite->setPosition(0, 0);
    bubbleSprite->setScale(engine::randomFloat(0.5f, 2.5f));
    setAnchorPoint(engine::Vec2(0, 0));
    setContentSize(bubbleSprite->getContentSize());
    // Starts the per-frame drift, and comes last so that a bubble without its sprite is not
    // scheduled.
    scheduleUpdate();
    return true;
}

bool HeroIdleBubble::shoudBeRemoved() const {
    const float x = getPositionX();
    return HeroIdleEffect::shoudBeRemoved() || x < -5 || x > widthLimit;
}
