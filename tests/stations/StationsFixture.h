#pragma once
// Stations under test: a headless harness with a fresh settings store, a
// running scene to hang stations on, and every sheet frame the stations and
// their products draw, cut from one white texture at known sizes.

#include <gtest/gtest.h>

#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/testing/Harness.h"
#include "products/Product.h"

class StationsTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Size in points of a registered frame.
    static engine::Size frameSize(const std::string& name);
    // Registers every frame the stations use at its test size.
    static void loadFrames();

    engine::Scene* scene() const { return _scene; }
    void add(engine::Node* node) { _scene->addChild(node); }
    // Ends the scene (and every station on it) as leaving the game does.
    void endScene();
    // Ends the scene and runs a fresh one for the next stations.
    void newScene();

    // Store access in the station's own words.
    static void storeInt(const std::string& key, int value);
    static void storeBool(const std::string& key, bool value);
    static int storedInt(const std::string& key);
    static bool storedBool(const std::string& key);
    static bool stored(const std::string& key);

    // Button clicks played since the test began.
    static int clicks();
    // Runs frames for the given seconds.
    void advance(float seconds) { harness->advance(seconds); }

    std::unique_ptr<engine::testing::Harness> harness;

private:
    engine::Scene* _scene = nullptr;
};

// Whether the sprite shows the named frame.
bool showsFrame(const engine::Sprite* sprite, const std::string& name);

template <class List>
std::vector<int> typesOf(const List& products) {
    std::vector<int> types;
    for (auto* product : products) types.push_back(product->getProductType());
    return types;
}
