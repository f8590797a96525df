/*
 * Builds the standing figure from three sprites and a start-screen head, then sets the hand
 * waving. A table row per hero gives the draw order and the offsets, which are measured from the
 * top of the body picture, so the body must be loaded before the hand and head can be placed. If
 * any part cannot be made, initialisation fails before the layout starts.
 */
#include "people/hero/HeroBody.h"

#include <string>

#include "engine/actions/Composition.h"
#include "engine/actions/Rotate.h"
#include "engine/base/Random.h"
#include "people/hero/HeroPictures.h"

namespace {
// The z values are compared with kBodyZ: hero 0's elbow at 9 is behind the body and hero 1's at 11
// is in front. A negative lift puts the part below the body's top edge.
struct BodyRow {
    int elbowZ;
    int handZ;
    float handX;
    float handLift;
    float headX;
    float headLift;
};
// Above the body's top edge; hero 0 waves with the other hand, and hero 2's
// hand is behind the body.
const BodyRow kBodies[] = {
    {9, 12, 33, -11, -6, 33},
    {11, 12, -28, -8, 2.5f, 23},
    {11, 8, -36, -3, 3, 23},
    {9, 12, -42, -14, 1, 23},
};
const int kBodyZ = 10;
// Lower than the body and every elbow and hand in the table, so the head is drawn behind them all.
const int kHeadZ = 5;

std::string picture(HERO hero, const char* suffix) {
    return std::string("ss_") + ManagerHeroes::getFileTag(hero) + suffix;
}
}  // namespace

HeroBody* HeroBody::createWithHeroType(HERO hero) {
    return engine::createWith<HeroBody>(&HeroBody::initWithHeroType, hero);
}

bool HeroBody::initWithHeroType(HERO hero) {
    // The hero check has to pass before int(hero) is used as an index into the table.
    if (!engine::Layer::init() || !HeroPictures::isKnownHero(hero)) return false;
    const BodyRow& row = kBodies[int(hero)];
    bodySprite = HeroPictures::addSprite(this, picture(hero, "_body.png"), kBodyZ);
    elbowSprite = HeroPictures::addSprite(this, picture(hero, "_elbow.png"), row.elbowZ);
    handSprite = HeroPictures::addSprite(this, picture(hero, "_hand.png"), row.handZ);
    head = Hero::createWithHeroType(hero, true);
    if (!bodySprite || !elbowSprite || !handSprite || !head) return false;
    const float top = bodySprite->getContentSize().height;

    // Anchored at the bottom middle and placed at the origin, the body has its top edge at y = its
    // height. With a height of 100, hero 0's hand lands at (33, 89) and the head at (-6, 133).
    bodySprite->setAnchorPoint(engine::Vec2(0.5f, 0));
    bodySprite->setPosition(0, 0);
    elbowSprite->setAnchorPoint(engine::Vec2(0.5f, 0));
    elbowSprite->setPosition(0, 0);
    // The hand turns about a point just above its lower edge, so its far end sweeps while the base
    // stays almost still.
    handSprite->setAnchorPoint(engine::Vec2(0.5f, 0.05f));
    handSprite->setPosition(row.handX, top + row.handLift);
    head->setPosition(row.headX, top + row.headLift);
    addChild(head, kHeadZ);

    // Drawn once per figure, so the figures of one menu wave out of step.
    waveQuarter = engine::randomFloat(0.2f, 1.5f);
    // The three turns add up to zero, so the endless loop does not drift. With a quarter of 0.5 s,
    // a cycle lasts 2 s at a steady 10 degrees a second.
    handSprite->runAction(engine::RepeatForever::create(engine::Sequence::create({
        engine::RotateBy::create(waveQuarter, 5),
        engine::RotateBy::create(2 * waveQuarter, -10),
        engine::RotateBy::create(waveQuarter, 5),
    })));
    return true;
}
