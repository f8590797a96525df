/*
 * Builds a two-sided hanging sign and turns it over between a closed and an open look. The two
 * looks are data rows, so Open() and Close() share one routine that starts the strings, the sign
 * and a timed sequence on the lock together. That sequence blocks taps, switches picture, colours
 * and state part-way, then lets taps in again. init() fails if a part is missing, so the flip code
 * uses its pointers unchecked.
 */
#include "scene/OpenCloseBadge.h"

#include "engine/actions/Composition.h"
#include "engine/actions/Delay.h"
#include "engine/actions/Instant.h"
#include "engine/actions/Rotate.h"
#include "engine/actions/Scale.h"
#include "framework/managers/VQColorManager.h"
#include "scene/FingerPoints.h"
#include "scene/ScenePictures.h"

namespace {

constexpr float kFlipSeconds = 0.2f;
constexpr float kSwitchAfter = 0.09f;
constexpr float kLockTurnSeconds = 0.1f;
constexpr float kSignTilt = 10.f;
constexpr float kStringTilt = 30.f;
const engine::Color3B kWhite(255, 255, 255);

// One side's look: a closed sign is green with the open lock and hangs
// unmirrored; an open one is red with the closed lock, mirrored.
struct SignLook {
    const char* lockFrame;
    int faceColor;
    float mirror;     // x scale of the sign (the lock takes the same, cancelling it)
    float signTilt;   // rotation of the sign
    float stringTilt; // rotation of the left string; the right one takes its opposite
};
// This is also the look init() builds, so it must agree with the starting value of opened, which
// is false.
const SignLook kClosedLook = {"badge_lock_open.png", VQCOLOR_BUTTON_2, 1.f, -kSignTilt, kStringTilt};
const SignLook kOpenLook = {"badge_lock.png", VQCOLOR_BUTTON_0, -1.f, kSignTilt, -kStringTilt};

}  // namespace

OpenCloseBadge* OpenCloseBadge::create() { return engine::createWithInit<OpenCloseBadge>(); }

bool OpenCloseBadge::init() {
    if (!engine::Layer::init()) return false;
    signLayer = engine::Layer::create();
    if (!signLayer) return false;
    signLayer->setPosition(0.f, 0.f);
    signLayer->setAnchorPoint(engine::Vec2(0.f, 0.f));
    signLayer->setRotation(kClosedLook.signTilt);
    addChild(signLayer, 10);

    rimLeft = ScenePictures::addSprite(signLayer, "open_bg.png", 10);
    rimRight = ScenePictures::addSprite(signLayer, "open_bg.png", 10);
    faceLeft = ScenePictures::addSprite(signLayer, "open_bg.png", 11);
    faceRight = ScenePictures::addSprite(signLayer, "open_bg.png", 11);
    lockPicture = ScenePictures::addSprite(signLayer, kClosedLook.lockFrame, 12);
    if (!rimLeft || !rimRight || !faceLeft || !faceRight || !lockPicture) return false;
    for (engine::Sprite* half : {rimLeft, rimRight, faceLeft, faceRight}) {
        half->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        half->setPosition(0.f, 0.f);
    }
    rimLeft->setColor(kWhite);
    rimRight->setColor(kWhite);
    rimRight->setFlippedX(true);
    for (engine::Sprite* face : {faceLeft, faceRight}) {
        // The faces are the rim picture at 94 by 90 percent, so a white edge of the rim stays in
        // sight around them.
        face->setScale(0.94f, 0.9f);
        face->setColor(VQColorManager::getColor3B(kClosedLook.faceColor));
    }
    faceRight->setFlippedX(true);
    lockPicture->setPosition(0.f, 0.f);
    lockPicture->setColor(kWhite);

    // The strings hang from half the lock's height plus 30: a lock 40 high gives 20 + 30 = 50.
    // With the anchor at their top end they swing about that point.
    const float hangerY = lockPicture->getContentSize().height / 2.f + 30.f;
    // They belong to the badge and not to signLayer, so the sign's mirroring and tilt leave them
    // alone; z order 9 keeps them behind the sign at 10.
    stringLeft = ScenePictures::addRepeat(this, "square.png", 2.f, 40.f, 9);
    stringRight = ScenePictures::addRepeat(this, "square.png", 2.f, 40.f, 9);
    if (!stringLeft || !stringRight) return false;
    for (engine::Sprite* string : {stringLeft, stringRight}) {
        string->setColor(kWhite);
        string->setAnchorPoint(engine::Vec2(0.5f, 1.f));
        string->setPosition(0.f, hangerY);
    }
    stringLeft->setRotation(kClosedLook.stringTilt);
    stringRight->setRotation(-kClosedLook.stringTilt);

    setAnchorPoint(engine::Vec2(0.f, 0.f));
    setContentSize(rimLeft->getContentSize());
    return true;
}

void OpenCloseBadge::Open() { flip(true); }

void OpenCloseBadge::Close() { flip(false); }

// The strings swing and the sign turns over; half-way, when it is close to
// edge-on, the switch shows the other side.
void OpenCloseBadge::flip(bool toOpen) {
    const SignLook& look = toOpen ? kOpenLook : kClosedLook;
    stringLeft->runAction(engine::RotateTo::create(kFlipSeconds, look.stringTilt));
    stringRight->runAction(engine::RotateTo::create(kFlipSeconds, -look.stringTilt));
    // A straight run from 1 to -1 in 0.2 s stands at 0.1 after 0.09 s, so the switch falls just
    // before the sign is thinnest.
    signLayer->runAction(engine::ScaleTo::create(kFlipSeconds, look.mirror, 1.f));
    engine::Sprite* sender = lockPicture;
    // The last delay is counted from the switch, so the lock's own 0.1 s turn is over before taps
    // come back.
    lockPicture->runAction(engine::Sequence::create({
        engine::CallFunc::create([this] { canTap = false; }),
        engine::DelayTime::create(kSwitchAfter),
        engine::CallFunc::create([this, sender, toOpen] {
            if (toOpen) setOpened(sender);
            else setClosed(sender);
        }),
        engine::DelayTime::create(kFlipSeconds),
        engine::CallFunc::create([this] { canTap = true; }),
    }));
}

void OpenCloseBadge::setOpened(void*) {
    lockPicture->setSpriteFrame(kOpenLook.lockFrame);
    // Sign and lock both at -1 multiply to 1, so the lock reads the right way round on the
    // mirrored sign.
    lockPicture->runAction(engine::ScaleTo::create(kLockTurnSeconds, kOpenLook.mirror, 1.f));
    faceLeft->setColor(VQColorManager::getColor3B(kOpenLook.faceColor));
    faceRight->setColor(VQColorManager::getColor3B(kOpenLook.faceColor));
    opened = true;
    // The tilt jumps in one step, which hardly shows while the sign is almost edge-on.
    signLayer->setRotation(kOpenLook.signTilt);
}

void OpenCloseBadge::setClosed(void*) {
    lockPicture->setSpriteFrame(kClosedLook.lockFrame);
    lockPicture->runAction(engine::ScaleTo::create(kLockTurnSeconds, kClosedLook.mirror, 1.f));
    faceLeft->setColor(VQColorManager::getColor3B(kClosedLook.faceColor));
    faceRight->setColor(VQColorManager::getColor3B(kClosedLook.faceColor));
    opened = false;
    signLayer->setRotation(kClosedLook.signTilt);
}

bool OpenCloseBadge::pressedBy(const engine::Vec2& finger) const {
    return CanTap() && signLayer && rimLeft && FingerPoints::onAnchored(signLayer, rimLeft, finger);
}
