#pragma once
// Orders under test: a headless harness with a fresh settings store, the
// game's built sprite sheet, a running scene holding the order note, and
// scripted random draws.

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/testing/Harness.h"
#include "people/orders/Order.h"
#include "people/orders/OrderManager.h"
#include "products/Product.h"

// Loads "texture1.plist" of the built data (Scale1); false when it is missing.
bool loadGameSheet();

// Answers integer draws over the expected ranges from a script, in order;
// a draw whose range is not the next one expected, and every float draw not
// scripted, comes from a generator of its own with a fixed seed.
class ScriptedDraws {
public:
    ScriptedDraws();
    ~ScriptedDraws();
    ScriptedDraws& then(int low, int high, int answer);
    ScriptedDraws& thenFloat(float low, float high, float answer);
    // Every scripted answer was asked for.
    bool used() const { return ints.empty() && floats.empty(); }
    std::string left() const;
    // Every integer draw made, as its range.
    const std::vector<std::pair<int, int>>& intRanges() const { return seenInts; }
    size_t drawsMade() const { return seenInts.size() + floatCount; }

private:
    struct IntAnswer {
        int low, high, answer;
    };
    struct FloatAnswer {
        float low, high, answer;
    };
    std::deque<IntAnswer> ints;
    std::deque<FloatAnswer> floats;
    std::vector<std::pair<int, int>> seenInts;
    size_t floatCount = 0;
    std::mt19937 fallback{7};
};

class OrdersTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    engine::Scene* scene() const { return _scene; }
    // The order note of this scene, added to it at the origin.
    Order* note() const { return _note; }
    OrderManager* manager() const { return OrderManager::getInstance(); }
    // Ends the scene as leaving the game does; the next getNote() builds a
    // fresh note in a fresh scene.
    void endScene();
    Order* newScene();

    std::unique_ptr<engine::testing::Harness> harness;

private:
    engine::Scene* _scene = nullptr;
    Order* _note = nullptr;
};

// Whether the sprite shows the named frame of the cache.
bool showsFrame(const engine::Sprite* sprite, const std::string& name);
