#pragma once
// The play screen under test: a headless harness at a phone-sized frame, the
// game's built sheet and sounds, a fresh settings store and fresh services,
// and the game scene running on it.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/testing/Harness.h"
#include "scene/SceneGame.h"

class GameSceneTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Starts over on a frame of that size (pixels): harness, store, services.
    void startHarness(engine::Size frame);
    // Runs a new game scene (after leaving a running one) and its first
    // frame; null when it was not made.
    SceneGame* play();
    // Leaves the game for an empty scene, as the home button does.
    void leave();

    // Effects played since the last clearSounds(), by file name (a name
    // without ".mp3" also counts the numbered variants).
    static int played(const std::string& file);
    static void clearSounds();
    // Log lines written since the test began that read exactly so.
    static int logged(const std::string& line);

    void step(int frames = 1) { harness->step(frames); }
    void advance(float seconds) { harness->advance(seconds); }

    std::unique_ptr<engine::testing::Harness> harness;
    SceneGame* game = nullptr;
};
