/*
 * Loads the hero's brow picture twice and places the copies symmetrically from one table entry.
 * The caller names the hero, or init() takes the current one.
 */
#include "people/hero/HeroBrow.h"

#include <string>

#include "engine/base/Log.h"
#include "people/hero/HeroPictures.h"

namespace {
// Left brow per hero; the right one mirrors it about the face's middle.
const engine::Vec2 kLeftBrow[] = {{-5, 3}, {-7, 4}, {-9.2f, 5.2f}, {-9, 5}};
}  // namespace

HeroBrow* HeroBrow::createWithHeroType(HERO hero) {
    return engine::createWith<HeroBrow>(&HeroBrow::initWithHeroType, hero);
}

bool HeroBrow::init() { return initWithHeroType(ManagerHeroes::getHero()); }

bool HeroBrow::initWithHeroType(HERO hero) {
    // Rejects an unknown hero before the table is indexed below.
    if (!engine::Layer::init() || !HeroPictures::isKnownHero(hero)) return false;
    const std::string picture = HeroPictures::name(hero, "_brow.png");
    leftBrow = HeroPictures::addSprite(this, picture, 1);
    rightBrow = HeroPictures::addSprite(this, picture, 1);
    if (!leftBrow || !rightBrow) return false;
    const engine::Vec2& left = kLeftBrow[int(hero)];
    // The anchors are the brows' inner lower corners, so the table sets the gap between them
    // whatever the picture's width: hero 0's corners sit at x -5 and 5, 10 apart.
    leftBrow->setAnchorPoint(engine::Vec2(1, 0));
    leftBrow->setPosition(left);
    rightBrow->setAnchorPoint(engine::Vec2(0, 0));
    rightBrow->setFlippedX(true);
    rightBrow->setPosition(-left.x, left.y);
    return true;
}
