/*
 * Creates a plain left eye and a mirrored right eye for one hero, places them from a table, and
 * passes each command on to both so that they act together.
 */
#include "people/hero/HeroEyes.h"

#include "engine/base/Log.h"
#include "people/hero/HeroPictures.h"

namespace {
// Both positions are stored because the pair need not be symmetric: hero 1's -12.2 and 11.4 have
// their middle at x -0.4.
struct EyesRow {
    engine::Vec2 left, right;
};
// Hero 1's eyes are set a little off the middle on purpose.
const EyesRow kEyes[] = {
    {{-11, -2}, {11, -2}},
    {{-12.2f, -0.3f}, {11.4f, -0.3f}},
    {{-15, -0.8f}, {15, -0.8f}},
    {{-13, 0}, {13, 0}},
};
}  // namespace

HeroEyes* HeroEyes::createWithHeroType(HERO hero) {
    return engine::createWith<HeroEyes>(&HeroEyes::initWithHeroType, hero);
}

bool HeroEyes::init() { return initWithHeroType(ManagerHeroes::getHero()); }

bool HeroEyes::initWithHeroType(HERO hero) {
    if (!engine::Layer::init() || !HeroPictures::isKnownHero(hero)) return false;
    leftEye = HeroEye::createWithHeroType(hero, false);
    // The flag makes this eye flip its pictures and its pupil positions.
    rightEye = HeroEye::createWithHeroType(hero, true);
    if (!leftEye || !rightEye) return false;
    addChild(leftEye, 1);
    addChild(rightEye, 1);
    leftEye->setPosition(kEyes[int(hero)].left);
    rightEye->setPosition(kEyes[int(hero)].right);
    engine::log("_eyeL x: %f y: %f", leftEye->getPositionX(), leftEye->getPositionY());
    engine::log("_eyeR x: %f y: %f", rightEye->getPositionX(), rightEye->getPositionY());
    return true;
}

// This and the calls below use both eyes without a null check, so they need a successfully
// initialised pair.
void HeroEyes::look(EYES_LOOK direction) {
    leftEye->look(direction);
    rightEye->look(direction);
}

void HeroEyes::shut() {
    leftEye->shut();
    rightEye->shut();
}

void HeroEyes::open() {
    leftEye->open();
    rightEye->open();
}

void HeroEyes::read() {
    leftEye->read();
    rightEye->read();
}
