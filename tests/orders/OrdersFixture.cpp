/*
 * Places orders of known content by controlling both the stock and the random draws behind
 * OrderManager::makeAnOrder. A place function stocks one station, turns the wanted parts into
 * scripted answers, lets the manager draw, and then checks that the script was used up. The script
 * has to follow the manager's own sequence of draws, so a change in that sequence means a change
 * here. ScriptedDraws takes over the engine's shared random sources while it lives, so use one at
 * a time. SetUp must have built the scene, stations and note before an order is placed.
 */
#include "tests/orders/OrdersFixture.h"

#include <algorithm>
#include <sstream>

#include "app/GameStatics.h"
#include "engine/base/Random.h"
#include "engine/scene/SpriteFrame.h"
#include "stations/candy/ActivityCandy.h"
#include "stations/cottoncandy/ActivityCottonCandy.h"
#include "stations/froyo/ActivityFroyo.h"
#include "stations/icecream/ActivityIceCream.h"
#include "stations/popcorn/ActivityPopcorn.h"
#include "stations/scoops/ActivityScoops.h"

namespace {


}  // namespace

// Both sources capture this, so the object must stay where it is until its destructor clears them.
ScriptedDraws::ScriptedDraws() {
    engine::Random::setIntSource([this](int low, int high) {
        seenInts.emplace_back(low, high);
        // Only the front answer is tried. With 0 to 99 scripted, a draw over 0 to 5 gets a
        // generated number and leaves the answer waiting for the next draw over 0 to 99.
        if (!ints.empty() && ints.front().low == low && ints.front().high == high) {
            int answer = ints.front().answer;
            ints.pop_front();
            return answer;
        }
        return std::uniform_int_distribution<int>(low, high)(fallback);
    });
    engine::Random::setFloatSource([this](float low, float high) {
        ++floatCount;
        if (!floats.empty() && floats.front().low == low && floats.front().high == high) {
            float answer = floats.front().answer;
            floats.pop_front();
            return answer;
        }
        // Stopping at 0.999 keeps the result below high: over 0 to 360 it reaches about 359.64.
        return low + (high - low) * std::uniform_real_distribution<float>(0.f, 0.999f)(fallback);
    });
}

// Clears whatever sources are installed, so with two objects alive the end of one would also cut
// off the other.
ScriptedDraws::~ScriptedDraws() { engine::Random::clearSources(); }

ScriptedDraws& ScriptedDraws::then(int low, int high, int answer) {
    ints.push_back({low, high, answer});
    return *this;
}

// Floats have a queue of their own, so their sequence relative to the integer draws is not
// checked.
ScriptedDraws& ScriptedDraws::thenFloat(float low, float high, float answer) {
    floats.push_back({low, high, answer});
    return *this;
}

std::string ScriptedDraws::left() const {
    std::ostringstream out;
    for (const IntAnswer& a : ints) out << "[" << a.low << "," << a.high << "]->" << a.answer << " ";
    for (const FloatAnswer& a : floats) out << "[" << a.low << "," << a.high << ")->" << a.answer << " ";
    return out.str();
}

void OrdersTest::SetUp() {
    harness = std::make_unique<engine::testing::Harness>();
    resetGameStatics();
    // A failed assertion leaves SetUp here; the test body is then skipped, but TearDown still
    // runs.
    ASSERT_TRUE(loadGameSheet()) << "the built sprite sheet is missing: build the assets target";
    newScene();
    ASSERT_NE(_note, nullptr);
}

void OrdersTest::TearDown() {
    // The manager outlives the test; its order goes with this scene.
    if (manager()->isOrderPlaced()) manager()->removeOrder();
    harness.reset();
}

// Swaps in an empty scene and steps once, then drops the pointers, so scene() and note() are null
// until newScene() is called.
void OrdersTest::endScene() {
    harness->runScene(engine::Scene::create());
    harness->step();
    _scene = nullptr;
    _note = nullptr;
}

Order* OrdersTest::newScene() {
    _scene = engine::Scene::create();
    harness->runScene(_scene);
    // The counter keeps the stations on screen; here the scene does.
    for (Activity* station : stations()) _scene->addChild(station);
    _note = Order::getInstance();
    if (_note) _scene->addChild(_note, 150);
    return _note;
}

// A position in this list is the scripted answer to the manager's station draw, so a different
// sequence would select the wrong station.
std::vector<Activity*> OrdersTest::stations() {
    return {ActivityIceCream::getInstance(), ActivityScoops::getInstance(), ActivityCandy::getInstance(),
            ActivityFroyo::getInstance(),    ActivityPopcorn::getInstance(), ActivityCottonCandy::getInstance()};
}




std::vector<int> OrdersTest::stockTypes(Activity* station) { return typesOf(station->getAvailableProducts()); }




// The sprite's frame is checked for null first; otherwise a sprite without a frame would match a
// name missing from the cache.
bool showsFrame(const engine::Sprite* sprite, const std::string& name) {
    return sprite && sprite->getSpriteFrame() &&
           sprite->getSpriteFrame() == engine::SpriteFrameCache::getInstance().getSpriteFrameByName(name);
}

// Each answer is a position in what is left of the stock. Picking 9 then 4 from {4, 7, 9} scripts
// 2 over 0 to 2, then 0 over 0 to 1.
void scriptPicks(ScriptedDraws& draws, std::vector<int> stock, const std::vector<int>& types) {
    for (int type : types) {
        auto it = std::find(stock.begin(), stock.end(), type);
        EXPECT_NE(it, stock.end()) << "type " << type << " not in stock";
        if (it == stock.end()) return;
        draws.then(0, int(stock.size()) - 1, int(it - stock.begin()));
        stock.erase(it);
    }
}

int rollFor(size_t n) { return n <= 1 ? 0 : n == 2 ? 20 : 55; }

// Pieces keep the sequence of first appearance: {9, 3, 9} becomes two portions of 9 and one of 3.
std::vector<Portions> piecesFor(const std::vector<int>& types) {
    std::vector<Portions> pieces;
    for (int type : types) {
        auto it = std::find_if(pieces.begin(), pieces.end(), [type](const Portions& p) { return p.type == type; });
        if (it == pieces.end()) pieces.push_back({type, 1});
        else ++it->n;
    }
    return pieces;
}

namespace {

int stationIndex(ACTIVITY_TYPE type) {
    std::vector<Activity*> all = OrdersTest::stations();
    for (size_t i = 0; i < all.size(); ++i)
        if (all[i]->getActivityType() == type) return int(i);
    return -1;
}

// The caller must have stocked the station, as the picks are worked out from its stock here. Two
// scoops script the station draw 1 over 0 to 5, the count roll 20, then two picks.
Product* placeRolled(Activity* station, const std::vector<int>& parts) {
    std::vector<int> stock = OrdersTest::stockTypes(station);
    ScriptedDraws draws;
    draws.then(0, int(OrdersTest::stations().size()) - 1, stationIndex(station->getActivityType()));
    draws.then(0, 99, rollFor(parts.size()));
    scriptPicks(draws, stock, parts);
    bool placed = OrderManager::getInstance()->makeAnOrder();
    EXPECT_TRUE(draws.used()) << draws.left();
    return placed ? OrderManager::getInstance()->getCurrentOrder() : nullptr;
}

}  // namespace

Product* OrdersTest::placeIceCreamOrder(int type, float spread) {
    stockIceCream({{type, 1}});
    ScriptedDraws draws;
    draws.then(0, int(stations().size()) - 1, stationIndex(ACTIVITY_ICECREAM));
    // Without a spread the patience draw is left to the fallback generator.
    if (spread >= 0.f) draws.thenFloat(0.f, 15.f, spread);
    bool placed = manager()->makeAnOrder();
    EXPECT_TRUE(draws.used()) << draws.left();
    return placed ? manager()->getCurrentOrder() : nullptr;
}

Product* OrdersTest::placeScoopOrder(const std::vector<int>& balls) {
    stockScoops(piecesFor(balls));
    return placeRolled(ActivityScoops::getInstance(), balls);
}

Product* OrdersTest::placeCandyOrder(const std::vector<int>& candys) {
    stockCandy(piecesFor(candys));
    return placeRolled(ActivityCandy::getInstance(), candys);
}

Product* OrdersTest::placeCottonCandyOrder(const std::vector<int>& floss) {
    stockCottonCandy(piecesFor(floss));
    return placeRolled(ActivityCottonCandy::getInstance(), floss);
}

Product* OrdersTest::placeFroyoOrder(int first, int second, const std::vector<int>& toppings) {
    // Equal flavours share one tray with two portions, so that both picks find their type in
    // stock.
    std::vector<Portions> trays = first == second ? std::vector<Portions>{{first, 2}}
                                                  : std::vector<Portions>{{first, 1}, {second, 1}};
    stockFroyo(trays, piecesFor(toppings));
    ActivityFroyo* station = ActivityFroyo::getInstance();
    std::vector<int> stock = stockTypes(station);
    std::vector<int> toppingStock = typesOf(station->getAvailableToppings());
    ScriptedDraws draws;
    draws.then(0, int(stations().size()) - 1, stationIndex(ACTIVITY_FROYO));
    scriptPicks(draws, stock, {first, second});
    // Flavours are drawn before this count roll. Two toppings ask for rollFor(3), which is 55.
    if (!toppingStock.empty()) draws.then(0, 99, rollFor(toppings.size() + 1));
    scriptPicks(draws, toppingStock, toppings);
    bool placed = manager()->makeAnOrder();
    EXPECT_TRUE(draws.used()) << draws.left();
    return placed ? manager()->getCurrentOrder() : nullptr;
}

Product* OrdersTest::placePopcornOrder(int kind, int sauce) {
    stockPopcorn({{kind, 1}}, sauce ? std::vector<Portions>{{sauce, 1}} : std::vector<Portions>{});
    ScriptedDraws draws;
    draws.then(0, int(stations().size()) - 1, stationIndex(ACTIVITY_POPCORN));
    // Here the sauce roll and pick come before the kind, the reverse of the frozen yoghurt.
    if (sauce) draws.then(0, 99, 99).then(0, 0, 0);
    draws.then(0, 0, 0);
    bool placed = manager()->makeAnOrder();
    EXPECT_TRUE(draws.used()) << draws.left();
    return placed ? manager()->getCurrentOrder() : nullptr;
}
