#pragma once
// Overlays under test: a headless harness with a fresh settings store and
// the game's built art, a running scene to lay the overlays on, fresh coin
// and level keepers, and the ad calls and sounds recorded.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"

namespace overlaytest {

class OverlaysTest : public ::testing::Test {
protected:
    // A frame of the design size times the content scale, with that scale's art.
    explicit OverlaysTest(float contentScale = 1) : scale(contentScale) {}
    void SetUp() override;
    void TearDown() override;

    engine::Scene* scene() const { return _scene; }
    void add(engine::Node* node, int zOrder = 0);
    void advance(float seconds) { harness->advance(seconds); }
    void step(int frames = 1) { harness->step(frames); }

    // Fresh coin and level keepers reading these stored values.
    static void setCoinsAndPoints(int32_t coins, int32_t points);
    static void setCoins(int32_t coins) { setCoinsAndPoints(coins, 0); }
    // Ad shows asked of the ad overlay, and banner hides, since SetUp.
    static int adShows();
    static int adHides();
    // Effects played since SetUp whose file ends with `file`.
    static int effectsPlayed(const std::string& file);
    // Points the overlay's node's centre lies at in world space.
    static engine::Vec2 worldCentre(const engine::Node* node);

    std::unique_ptr<engine::testing::Harness> harness;
    float scale = 1;

private:
    engine::Scene* _scene = nullptr;
};

// Sets the owned-container counters the pop-up and the slots read.
void setContainers(int32_t count);

}  // namespace overlaytest
