#include "scene/Hand.h"

#include <new>
#include <string>
#include <vector>

#include "engine/actions/ActionBase.h"
#include "engine/actions/Animate.h"
#include "engine/actions/Composition.h"
#include "engine/actions/Delay.h"
#include "engine/actions/Instant.h"
#include "framework/Singleton.h"
#include "scene/ScenePictures.h"

namespace {

// Every animation shows the picture it starts on for this long first.
constexpr float kLeadIn = 0.05f;

std::string handFrame(int number) { return ScenePictures::heroName("hand_", "_" + std::to_string(number) + ".png"); }

}  // namespace

const Hand::AnimationSpec Hand::_animations[5] = {
    {{4, 5, 6}, 3, 0.015f, HAND_GRAB},        // OPEN_TO_GRAB
    {{6, 5, 4}, 3, 0.015f, HAND_OPEN},        // GRAB_TO_OPEN
    {{1}, 1, 0.015f, HAND_FINGER},            // OPEN_TO_FINGER
    {{4}, 1, 0.015f, HAND_OPEN},              // FINGER_TO_OPEN
    {{1, 2, 3, 2, 1}, 5, 0.05f, HAND_OPEN},   // CLICK
};

Hand* Hand::getInstanceRight() { return getInstance(false); }

Hand* Hand::getInstanceLeft() { return getInstance(true); }

Hand* Hand::getInstance(bool left) {
    return makeSingletonWith(left ? _instanceLeft : _instanceRight, [left] { return new (std::nothrow) Hand(left); });
}

Hand::~Hand() {
    _instanceLeft = nullptr;
    _instanceRight = nullptr;
}

bool Hand::init(bool left) {
    if (!engine::Layer::init()) return false;
    handPicture = ScenePictures::sprite(handFrame(0));
    if (!handPicture) return false;
    handPicture->setPosition(0.f, 0.f);
    handPicture->setFlippedX(left);
    addChild(handPicture, 1);
    // The picture keeps its middle anchor: its centre sits on the hand's
    // position, and turning the hand turns the picture about its centre.
    setContentSize(handPicture->getContentSize());
    setAnchorPoint(engine::Vec2(0.f, 0.f));
    return true;
}

void Hand::aOpen2Grab() { play(OPEN_TO_GRAB); }
void Hand::aGrab2Open() { play(GRAB_TO_OPEN); }
void Hand::aOpen2Finger() { play(OPEN_TO_FINGER); }
void Hand::aFinger2Open() { play(FINGER_TO_OPEN); }
void Hand::aClick() { play(CLICK); }

// Cuts short whatever runs on the picture (its end state is never set);
// moves on the hand itself keep running. The frames are looked up now, with
// the hero then current.
void Hand::play(Animation animation) {
    const AnimationSpec& entry = _animations[animation];
    handPicture->stopAllActions();
    std::vector<std::string> names;
    for (int i = 0; i < entry.frameCount; ++i) names.push_back(handFrame(entry.frames[i]));
    engine::Animation* frames = engine::Animation::createWithFrameNames(names, entry.frameTime);
    // A hand without its art still keeps the animation's timing and state.
    engine::FiniteTimeAction* show = nullptr;
    if (frames && !frames->getFrames().empty()) show = engine::Animate::create(frames);
    else show = engine::DelayTime::create(entry.frameTime * float(entry.frameCount));
    const HAND_STATE endState = entry.endState;
    handPicture->runAction(engine::Sequence::create({
        engine::DelayTime::create(kLeadIn),
        show,
        engine::CallFunc::create([this, endState] { handState = endState; }),
    }));
}
