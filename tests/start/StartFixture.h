#pragma once
// Shared set-up of the start-up tests: a headless harness with the game's
// generated data files found as the launch finds them, and the process-wide
// flags of the menus back at their start-of-run values.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/base/Geometry.h"
#include "engine/testing/Harness.h"

namespace starttest {

// The folder that holds the generated "Resources".
std::string gameDataRoot();

// Points the file system at the game's data as the launch does for the
// given scale folder, and loads the sprite sheet as the splash does.
void useGameData(const std::string& scaleFolder = "Scale1");

// Start-of-run values of every process-wide flag the menus read.
void resetProcessState();

// Links opened through the engine, recorded instead of leaving the app.
std::vector<std::string>& openedLinks();

// Effects played so far whose file name ends with `file`.
int effectsPlayed(const std::string& file);

// The centre of a node in world space.
engine::Vec2 worldCentre(const engine::Node* node);

class StartTest : public ::testing::Test {
protected:
    explicit StartTest(engine::Size frame = engine::Size(426, 320)) : frameSize(frame) {}
    void SetUp() override;
    void TearDown() override;

    // Runs the harness on a scene holding `layer` as its only child.
    void runLayer(engine::Node* layer);

    engine::Size frameSize;
    std::unique_ptr<engine::testing::Harness> harness;
};

}  // namespace starttest
