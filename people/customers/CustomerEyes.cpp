/*
 * Builds a pair of eyes as layered sprites and animates them from update. Each eye is assembled by
 * buildEye into a temporary struct, and keep then copies its pointers into the left or right
 * members that the other methods use. Once initWithEyes has scheduled updates, two countdown
 * timers start random glances and blinks. Glances move the irises by actions, with the pupils
 * copied after them each frame, while blinks just toggle the visibility of the lids.
 */
#include "people/customers/CustomerEyes.h"

#include "engine/actions/Composition.h"
#include "engine/actions/Delay.h"
#include "engine/actions/Instant.h"
#include "engine/actions/Move.h"
#include "engine/base/Random.h"
#include "people/customers/CustomerPictures.h"

// Iris colours are five consecutive palette entries, so this table depends on the order of the
// entries after VQCOLOR_EYES_0.
const VQColor CustomerEyes::_eyesColors[5] = {VQCOLOR_EYES_0, VQCOLOR_EYES_0 + 1, VQCOLOR_EYES_0 + 2,
                                              VQCOLOR_EYES_0 + 3, VQCOLOR_EYES_0 + 4};
// The right iris's target per gaze step; the left one sits 20 points to its left.
const float CustomerEyes::_lookOffsetX[3] = {8.5f, 10.f, 11.5f};
// Both irises share this offset. Step 0 already sits 0.5 below the height of 0 at which they are
// built.
const float CustomerEyes::_lookOffsetY[3] = {-0.5f, -1.f, -1.5f};

namespace {
// Distance of each resting iris from the centre line: -10 for the left, 10 for the right.
const float kIrisX = 10.f;
const float kLidShut = 0.1f;
// Counted from the start of the first blink, so it must exceed kLidShut for the eyes to open in
// between.
const float kSecondBlinkAt = 0.2f;
}  // namespace

CustomerEyes* CustomerEyes::createWithEyes(CUSTOMER_EYES_TYPE type, CUSTOMER_EYES_COLOR color) {
    return engine::createWith<CustomerEyes>(&CustomerEyes::initWithEyes, type, color);
}

CustomerEyes* CustomerEyes::createWithRandomEyes() {
    const auto type = CUSTOMER_EYES_TYPE(engine::randomInt(0, 2));
    const auto color = CUSTOMER_EYES_COLOR(engine::randomInt(0, 4));
    return createWithEyes(type, color);
}

engine::Color3B CustomerEyes::getMyEyesColor(CUSTOMER_EYES_COLOR color) {
    return CustomerPictures::paletteColor(_eyesColors, 5, color);
}

// Updates are scheduled last because update uses both irises and pupils without a null check.
bool CustomerEyes::initWithEyes(CUSTOMER_EYES_TYPE type, CUSTOMER_EYES_COLOR color) {
    if (!engine::Layer::init()) return false;
    for (bool right : {false, true}) {
        Eye eye;
        if (!buildEye(eye, type, color, right)) return false;
        keep(eye, right);
    }
    scheduleUpdate();
    return true;
}

// The eye white's picture serves three times: as stencil, as visible background and, tinted with
// skin, as lid. On the layer the clipped group has z 1, the lid 10 and the border 50, so a shut
// lid covers the iris but leaves the outline visible.
bool CustomerEyes::buildEye(Eye& eye, CUSTOMER_EYES_TYPE type, CUSTOMER_EYES_COLOR color, bool right) {
    const std::string white = CustomerPictures::name("eye_bg_", type);
    eye.clip = engine::ClippingNode::create();
    eye.stencil = engine::Node::create();
    eye.stencilPicture = CustomerPictures::addSprite(eye.stencil, white, 0);
    if (!eye.clip || !eye.stencil || !eye.stencilPicture) return false;
    eye.clip->setInverted(false);
    // Only the eye white's drawn pixels let the iris through.
    eye.clip->setAlphaThreshold(0);
    eye.clip->setStencil(eye.stencil);

    eye.border = CustomerPictures::addSprite(this, CustomerPictures::name("eye_border_", type), 50);
    eye.eyeBg = CustomerPictures::addSprite(eye.clip, white, 5);
    eye.iris = CustomerPictures::addSprite(eye.clip, "cst_eye_circle.png", 10);
    eye.pupil = CustomerPictures::addSprite(eye.clip, "cst_eye_dot.png", 15);
    if (!eye.border || !eye.eyeBg || !eye.iris || !eye.pupil) return false;
    eye.iris->setPosition(right ? kIrisX : -kIrisX, 0);
    eye.iris->setColor(getMyEyesColor(color));
    eye.pupil->setPosition(eye.iris->getPosition());
    addChild(eye.clip, 1);

    eye.lid = CustomerPictures::addSprite(this, white, 10);
    if (!eye.lid) return false;
    eye.lid->setVisible(false);
    for (engine::Sprite* sprite : {eye.stencilPicture, eye.border, eye.eyeBg, eye.iris, eye.pupil, eye.lid})
        sprite->setFlippedX(right);
    return true;
}

void CustomerEyes::keep(const Eye& eye, bool right) {
    (right ? borderRight : borderLeft) = eye.border;
    (right ? eyeBgRight : eyeBgLeft) = eye.eyeBg;
    (right ? irisRight : irisLeft) = eye.iris;
    (right ? pupilRight : pupilLeft) = eye.pupil;
    (right ? stencilPictureRight : stencilPictureLeft) = eye.stencilPicture;
    (right ? lidRight : lidLeft) = eye.lid;
    (right ? stencilRight : stencilLeft) = eye.stencil;
    (right ? clipRight : clipLeft) = eye.clip;
}

// Needs a successful init, since the lids are not checked for null. Until this is called they
// carry no skin tint.
void CustomerEyes::setLidColor(CUSTOMER_FACE_COLOR color) {
    const engine::Color3B skin = CustomerFace::getMyFaceColor(color);
    lidLeft->setColor(skin);
    lidRight->setColor(skin);
}

void CustomerEyes::look(CUSTOMER_EYES_LOOK_X x, CUSTOMER_EYES_LOOK_Y y) {
    const float offset = x >= 0 && x <= 2 ? _lookOffsetX[x] : 0.f;
    const float vertical = y >= 0 && y <= 2 ? _lookOffsetY[y] : 0.f;
    const float duration = engine::randomFloat(0.1f, 0.5f);
    // Both eyes use one duration and the same shift. For x step 0 the right iris goes to 8.5 and
    // the left to 8.5 - 20 = -11.5, each 1.5 left of its rest position.
    irisLeft->runAction(engine::MoveTo::create(duration, engine::Vec2(offset - 2 * kIrisX, vertical)));
    irisRight->runAction(engine::MoveTo::create(duration, engine::Vec2(offset, vertical)));
}

void CustomerEyes::lookRndm() {
    const auto x = CUSTOMER_EYES_LOOK_X(engine::randomInt(0, 2));
    const auto y = CUSTOMER_EYES_LOOK_Y(engine::randomInt(0, 2));
    look(x, y);
}

void CustomerEyes::showLids(bool shown) {
    lidLeft->setVisible(shown);
    lidRight->setVisible(shown);
}

void CustomerEyes::blink() {
    // Ten of the hundred values, 90 to 99, give a double blink.
    const bool twice = engine::randomInt(0, 99) > 89;
    showLids(true);
    runAction(engine::Sequence::create({
        engine::DelayTime::create(kLidShut),
        engine::CallFunc::create([this] { showLids(false); }),
    }));
    if (!twice) return;
    // Runs beside the first sequence: shut at 0, open at 0.1, shut at 0.2, open at 0.3 seconds.
    // The timer in update waits at least 2 seconds, so its blinks do not overlap.
    runAction(engine::Sequence::create({
        engine::DelayTime::create(kSecondBlinkAt),
        engine::CallFunc::create([this] { showLids(true); }),
        engine::DelayTime::create(kLidShut),
        engine::CallFunc::create([this] { showLids(false); }),
    }));
}

void CustomerEyes::update(float dt) {
    // The pupils are not the irises' children; this copy makes them follow.
    pupilLeft->setPosition(irisLeft->getPosition());
    pupilRight->setPosition(irisRight->getPosition());
    // Both timers start at 0, so the first update glances and blinks at once. A glance lasts at
    // most 0.5 seconds and the next timed one is at least 1 second away.
    if (lookTimer <= 0) {
        lookTimer = engine::randomFloat(1.f, 10.f);
        lookRndm();
    } else {
        lookTimer -= dt;
    }
    if (blinkTimer <= 0) {
        blinkTimer = engine::randomFloat(2.f, 10.f);
        blink();
    } else {
        blinkTimer -= dt;
    }
}
