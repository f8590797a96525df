/*
 * Places one or two hair sprites from a per-hero table and swings them on request. Both sprites
 * exist for every hero, and the second is merely hidden when the style has one piece. The hero
 * given at creation decides the layout, whereas move() looks up the current hero for the angle.
 */
#include "people/hero/HeroHair.h"

#include "engine/actions/Composition.h"
#include "engine/actions/Rotate.h"
#include "people/hero/HeroPictures.h"

namespace {
// The anchor is also the point the hair swings about; the sign of swing gives the direction.
struct HairRow {
    engine::Vec2 anchor;
    engine::Vec2 position;
    bool twoPieces;
    float swing;
};
const HairRow kHair[] = {
    {{1, 0}, {18, 10}, false, 1.5f},
    {{0, 1}, {-20.5f, 26.5f}, false, -1.5f},
    {{0.5f, 0.5f}, {-18.3f, 20}, true, 6},
    {{0, 1}, {-2.5f, 30.5f}, false, -3},
};

// RotateTo aims at absolute angles, so each swing ends at 0 even if it began from a tilt left by
// an interrupted one.
engine::Sequence* swing(float angle) {
    return engine::Sequence::create(
        {engine::RotateTo::create(0.5f, angle), engine::RotateTo::create(0.3f, 0)});
}
}  // namespace

HeroHair* HeroHair::createWithHeroType(HERO hero) {
    return engine::createWith<HeroHair>(&HeroHair::initWithHeroType, hero);
}

bool HeroHair::init() { return initWithHeroType(ManagerHeroes::getHero()); }

bool HeroHair::initWithHeroType(HERO hero) {
    if (!engine::Layer::init() || !HeroPictures::isKnownHero(hero)) return false;
    const std::string picture = HeroPictures::name(hero, "_hair.png");
    hairMain = HeroPictures::addSprite(this, picture, 1);
    hairSecond = HeroPictures::addSprite(this, picture, 1);
    if (!hairMain || !hairSecond) return false;
    const HairRow& row = kHair[int(hero)];
    hairMain->setAnchorPoint(row.anchor);
    hairMain->setPosition(row.position);
    if (row.twoPieces) {
        hairSecond->setAnchorPoint(row.anchor);
        // Mirrored about x = 0: hero 2's pieces sit at -18.3 and 18.3.
        hairSecond->setPosition(-row.position.x, row.position.y);
        hairSecond->setFlippedX(true);
    } else {
        // Hidden but not removed, so move() can stop its actions without a null check.
        hairSecond->setVisible(false);
    }
    return true;
}

void HeroHair::move() {
    // Ends a swing in progress first; otherwise two rotations would drive the same sprite at once.
    hairMain->stopAllActions();
    hairSecond->stopAllActions();
    const HERO current = ManagerHeroes::getHero();
    // The hero is read afresh here, so it is checked again before indexing the table.
    if (!HeroPictures::isKnownHero(current)) return;
    const HairRow& row = kHair[int(current)];
    hairMain->runAction(swing(row.swing));
    // The opposite angle keeps the pair symmetric: 6 degrees on one side, -6 on the other.
    if (row.twoPieces) hairSecond->runAction(swing(-row.swing));
}
