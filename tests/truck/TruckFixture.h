#pragma once
// The truck interior's views under test: a headless harness, the game's
// built sheet and picture files, a running scene to hang views on, and the
// hero reset to the default one.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/testing/Harness.h"

class TruckTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    engine::Scene* scene() const { return _scene; }
    void add(engine::Node* node) { _scene->addChild(node); }
    // Ends the scene (and every view on it) as leaving the game does.
    void endScene();
    void advance(float seconds, float dt = 1.f / 60.f) { harness->advance(seconds, dt); }

    // A test that needs a screen of another width builds its own harness.
    virtual engine::Size frameSize() const { return engine::Size(426, 320); }

    std::unique_ptr<engine::testing::Harness> harness;

private:
    engine::Scene* _scene = nullptr;
};

// Whether the sprite shows the named sheet frame.
bool showsFrame(const engine::Sprite* sprite, const std::string& name);
