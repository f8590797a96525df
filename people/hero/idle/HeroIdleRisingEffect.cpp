/*
 * Sets up a tinted fill under a tinted outline and starts their shared drift. Derived classes
 * supply the two frame names from their own init().
 */
#include "people/hero/idle/HeroIdleRisingEffect.h"

#include "framework/managers/VQColorManager.h"
#include "people/hero/HeroPictures.h"

// Sways up to 10 either way and climbs 0 to 5 per step, never down.
HeroIdleRisingEffect::HeroIdleRisingEffect() : HeroIdleEffect(Drift{10, 5, false}) {}

bool HeroIdleRisingEffect::initWithPictures(const std::string& bgFrame,
                                            const std::string& borderFrame) {
    if (!engine::Layer::init()) return false;
    // Both sprites hang under this one node, so they can be moved or scaled together apart from
    // the drifting layer.
    holder = engine::Layer::create();
    if (!holder) return false;
    addChild(holder, 1);
    effectBg = HeroPictures::addSprite(holder, bgFrame, 1);
    effectBorder = HeroPictures::addSprite(holder, borderFrame, 2);
    if (!effectBg || !effectBorder) return false;
    effectBg->setColor(VQColorManager::getColor3B(VQCOLOR_HERO_1));
    effectBorder->setColor(VQColorManager::getColor3B(VQCOLOR_HERO_0));
    setAnchorPoint(engine::Vec2(0, 0));
    setContentSize(effectBorder->getContentSize());
    scheduleUpdate();
    return true;
}
