#pragma once
// Plain stand-in frames for every picture a customer uses, so the tests do
// not depend on the art, and a harness with a running scene.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/testing/Harness.h"

namespace customertest {

inline void expectNear(const engine::Vec2& actual, const engine::Vec2& expected, float within = 0.001f) {
    EXPECT_NEAR(actual.x, expected.x, within);
    EXPECT_NEAR(actual.y, expected.y, within);
}

class CustomerFrames {
public:
    void registerAll();
    // The registered name of the frame a sprite shows, or "" for none.
    std::string frameName(const engine::Sprite* sprite) const;

private:
    void add(const std::string& name, float width, float height);
    std::map<const engine::SpriteFrame*, std::string> _names;
};

// A harness at a fixed 1/60 s with a running scene and the stand-in frames.
class CustomerWorld {
public:
    CustomerWorld();
    ~CustomerWorld();
    engine::testing::Harness& harness() { return *_harness; }
    engine::Scene* scene() const { return _scene; }
    std::string frameName(const engine::Sprite* sprite) const { return _frames.frameName(sprite); }
    void step(int frames = 1) { _harness->step(frames); }

private:
    std::unique_ptr<engine::testing::Harness> _harness;
    engine::Scene* _scene = nullptr;
    CustomerFrames _frames;
};

}  // namespace customertest
