#pragma once
// Tiny stand-in frames for every picture the hero uses, so the tests do not
// depend on the art, and a fixture with a running scene and the effect layer.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/testing/Harness.h"
#include "people/hero/idle/HeroIdleFXLayer.h"

namespace herotest {

inline void expectNear(const engine::Vec2& actual, const engine::Vec2& expected, float within = 0.01f) {
    EXPECT_NEAR(actual.x, expected.x, within);
    EXPECT_NEAR(actual.y, expected.y, within);
}

// Registers the frames; sizes in points. Names of frames come back from
// frameName().
class HeroFrames {
public:
    static const engine::Size kFace;
    static const engine::Size kBody;
    static const engine::Size kEyeBg;
    static const engine::Size kBubble;
    static const engine::Size kRising;
    static const engine::Size kHeadphones;
    static const engine::Size kNewspaper;

    void registerAll();
    // The registered name of the frame a sprite shows, or "" for none.
    std::string frameName(const engine::Sprite* sprite) const;

private:
    void add(const std::string& name, const engine::Size& size);
    std::map<const engine::SpriteFrame*, std::string> _names;
};

// A harness with a running scene that holds the idle-effect layer at the
// game scene's z-order, and the stand-in frames.
class HeroScene {
public:
    HeroScene();
    ~HeroScene();
    engine::testing::Harness& harness() { return *_harness; }
    engine::Scene* scene() const { return _scene; }
    HeroIdleFXLayer* fxLayer() const { return _fx; }
    const HeroFrames& frames() const { return _frames; }
    std::string frameName(const engine::Sprite* sprite) const { return _frames.frameName(sprite); }
    void advance(float seconds) { _harness->advance(seconds); }
    // Timelines: mark() starts a clock, runTo(t) steps whole 1/60 s frames
    // until t seconds have passed since the mark.
    void mark() { _framesSinceMark = 0; }
    void runTo(float seconds);
    void step(int frames = 1) {
        _harness->step(frames);
        _framesSinceMark += frames;
    }

private:
    std::unique_ptr<engine::testing::Harness> _harness;
    engine::Scene* _scene = nullptr;
    HeroIdleFXLayer* _fx = nullptr;
    HeroFrames _frames;
    int _framesSinceMark = 0;
};

}  // namespace herotest
