/*
 * Draws a badge from two overlaid copies of one picture with an icon on top, floating up and down
 * and pulsing when tapped. The float moves the whole layer while the pulse scales the parts, so
 * the two can run together.
 */
#include "framework/buttons/ButtonPlay.h"

#include "engine/actions/ActionBase.h"
#include "engine/actions/Composition.h"
#include "engine/actions/Instant.h"
#include "engine/actions/Move.h"
#include "engine/actions/Scale.h"
#include "engine/base/Random.h"
#include "framework/managers/VQSoundManager.h"

using namespace engine;

namespace {

Sequence* pulse(FiniteTimeAction* before, FiniteTimeAction* after) {
    // The scales are absolute, so each part ends at exactly 1.0 after 0.2 s.
    return Sequence::create({before, ScaleTo::create(0.1f, 0.8f), ScaleTo::create(0.1f, 1.0f), after});
}

}  // namespace

ButtonPlay::~ButtonPlay() = default;

ButtonPlay* ButtonPlay::create() { return createWithInit<ButtonPlay>(); }

bool ButtonPlay::init() {
    if (!Layer::init()) return false;
    const float angle = randomFloat(0.f, 360.f);
    badge = Sprite::createWithSpriteFrameName("badge.png");
    badgeFlipped = Sprite::createWithSpriteFrameName("badge.png");
    playIcon = Sprite::createWithSpriteFrameName("badge_play.png");
    if (!badge || !badgeFlipped || !playIcon) return false;

    badge->setPosition(Vec2::ZERO);
    badge->setRotation(angle);
    addChild(badge, 10);
    badgeFlipped->setFlippedY(true);
    badgeFlipped->setPosition(badge->getPosition());
    badgeFlipped->setRotation(angle);
    addChild(badgeFlipped, 10);
    playIcon->setPosition(badge->getPosition());
    addChild(playIcon, 11);

    // A random period keeps several badges from moving in step. A full cycle takes twice the
    // period, 1.6 to 2.8 s, and the two opposite moves cancel, so the badge does not drift.
    const float period = randomFloat(0.8f, 1.4f);
    runAction(RepeatForever::create(
        Sequence::create({MoveBy::create(period, Vec2(0, 5)), MoveBy::create(period, Vec2(0, -5))})));
    return true;
}

void ButtonPlay::tap() {
    // A tap during the pulse is dropped, click sound included.
    if (!tappable) return;
    badgeFlipped->runAction(pulse(CallFunc::create([this] { tappable = false; }),
                                  CallFunc::create([this] { tappable = true; })));
    badge->runAction(pulse(nullptr, nullptr));
    playIcon->runAction(pulse(nullptr, nullptr));
    VQSoundManager::getInstance()->playSoundFX(SOUNDFX_BUTTONCLICK);
}
