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
#include "stations/Activity.h"
#include "tests/support/GameSheet.h"
#include "tests/support/StationStock.h"

using testframes::loadGameSheet;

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
public:
    // The stations in the order the manager draws them.
    static std::vector<Activity*> stations();
    // The types of a station's stock list, in its order.
    static std::vector<int> stockTypes(Activity* station);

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
    // A new game with a fresh settings store, as a first run.
    void freshGame() {
        TearDown();
        SetUp();
    }

    // Places an order of exactly these parts from a station holding only
    // them (one piece per type); null when the manager placed nothing.
    // The ice cream's patience is 10 s + spread when spread is given.
    Product* placeIceCreamOrder(int type, float spread = -1.f);
    Product* placeScoopOrder(const std::vector<int>& balls);
    Product* placeCandyOrder(const std::vector<int>& candys);
    Product* placeCottonCandyOrder(const std::vector<int>& floss);
    // Two flavours, and toppings from boxes holding only them.
    Product* placeFroyoOrder(int first, int second, const std::vector<int>& toppings);
    // A kind, with the sauce if one is given (0: none).
    Product* placePopcornOrder(int kind, int sauce);


    std::unique_ptr<engine::testing::Harness> harness;

private:
    engine::Scene* _scene = nullptr;
    Order* _note = nullptr;
};

// Draws that pick `types` in order out of `stock`, which loses each pick.
void scriptPicks(ScriptedDraws& draws, std::vector<int> stock, const std::vector<int>& types);
// The count roll that asks for n parts (n - 1 toppings).
int rollFor(size_t n);
// One piece per distinct type, holding as many portions as the type appears.
std::vector<Portions> piecesFor(const std::vector<int>& types);

// The types of a list of products, in order.
template <class List>
std::vector<int> typesOf(const List& products) {
    std::vector<int> types;
    for (auto* product : products) types.push_back(product->getProductType());
    return types;
}

// Whether the sprite shows the named frame of the cache.
bool showsFrame(const engine::Sprite* sprite, const std::string& name);
