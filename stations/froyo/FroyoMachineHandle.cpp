#include "stations/froyo/FroyoMachineHandle.h"

#include "engine/actions/Animate.h"
#include "engine/actions/Composition.h"
#include "engine/actions/Delay.h"
#include "engine/actions/Instant.h"
#include "engine/base/Log.h"

namespace {

constexpr float kFrameDelay = 0.015f;
constexpr float kRest = 0.2f;

engine::Animate* swing(const char* a, const char* b, const char* c) {
    return engine::Animate::create(engine::Animation::createWithFrameNames({a, b, c}, kFrameDelay));
}

}  // namespace

FroyoMachineHandle* FroyoMachineHandle::create() { return engine::createWithInit<FroyoMachineHandle>(); }

// Without its art the handle is an empty sprite, so the machine still builds.
bool FroyoMachineHandle::init() { return initWithSpriteFrameName("fm_handle_1.png") || Sprite::init(); }

void FroyoMachineHandle::tap() {
    if (!tapEnabled) {
        engine::log("can't tap!");
        return;
    }
    animDown();
}

void FroyoMachineHandle::animDown() {
    stopAllActions();
    // The flipped frames mirror the upper half: the lever swings down through
    // the horizontal, rests, and swings back.
    runAction(engine::Sequence::create({
        engine::CallFunc::create([this] { tapEnabled = false; }),
        swing("fm_handle_2.png", "fm_handle_3.png", "fm_handle_4.png"),
        engine::FlipY::create(true),
        swing("fm_handle_3.png", "fm_handle_2.png", "fm_handle_1.png"),
        engine::DelayTime::create(kRest),
        swing("fm_handle_2.png", "fm_handle_3.png", "fm_handle_4.png"),
        engine::FlipY::create(false),
        swing("fm_handle_3.png", "fm_handle_2.png", "fm_handle_1.png"),
        engine::CallFunc::create([this] { tapEnabled = true; }),
    }));
}
