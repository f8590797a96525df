/*
 * Builds a newspaper from two sprites of the same picture, one flipped to form the other half.
 * Turning a page animates the flipped sprite only, while the other half keeps still in front of
 * it.
 */
#include "people/hero/HeroNewspapper.h"

#include "engine/actions/Animate.h"
#include "engine/actions/Composition.h"
#include "engine/actions/Delay.h"
#include "people/hero/HeroPictures.h"

HeroNewspapper* HeroNewspapper::create() { return engine::createWithInit<HeroNewspapper>(); }

bool HeroNewspapper::init() {
    if (!engine::Layer::init()) return false;
    sheetHalf = HeroPictures::addSprite(this, "hero_idle_3_0.png", 5);
    sheetMirror = HeroPictures::addSprite(this, "hero_idle_3_0.png", 2);
    if (!sheetHalf || !sheetMirror) return false;
    sheetHalf->setPosition(0, 0);
    sheetMirror->setPosition(0, 0);
    sheetMirror->setFlippedX(true);
    setAnchorPoint(engine::Vec2(0, 0));
    setContentSize(sheetHalf->getContentSize());
    return true;
}

void HeroNewspapper::nextPage() {
    // Without this, a second call during a turn would leave two animations changing the same
    // sprite's frame.
    sheetMirror->stopAllActions();
    // The list ends on the picture set in init(), so the sheet is back at rest after the turn.
    engine::Animate* turn = HeroPictures::animate(
        {"hero_idle_3_1.png", "hero_idle_3_2.png", "hero_idle_3_3.png", "hero_idle_3_4.png",
         "hero_idle_3_0.png"},
        0.08f);
    sheetMirror->runAction(engine::Sequence::create({engine::DelayTime::create(0.05f), turn}));
}
