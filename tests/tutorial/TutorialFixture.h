#pragma once
// The hint engine under test: a headless harness with a fresh settings store
// and the game's built sheet, a running scene laid out as the game scene's
// set-up does (both hands at their rest points, the counter with the real
// stations, the hint engine, the serving window with its sign, the order
// note), orders placed through the order rules with scripted draws, and a
// look at what the right hand then does.

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/scene/Scene.h"
#include "engine/testing/Harness.h"
#include "people/orders/OrderManager.h"
#include "scene/Hand.h"
#include "scene/Table.h"
#include "scene/TruckWindow.h"
#include "stations/candy/ActivityCandy.h"
#include "stations/cottoncandy/ActivityCottonCandy.h"
#include "stations/froyo/ActivityFroyo.h"
#include "stations/icecream/ActivityIceCream.h"
#include "stations/popcorn/ActivityPopcorn.h"
#include "stations/scoops/ActivityScoops.h"
#include "tutorial/TutorialManager.h"
#include "tests/support/StationStock.h"

// Integer draws over the expected ranges answered from a script, in order;
// every other draw comes from a generator with a fixed seed.
class ScriptedDraws {
public:
    ScriptedDraws();
    ~ScriptedDraws();
    ScriptedDraws& then(int low, int high, int answer);
    bool used() const { return answers.empty(); }

private:
    struct Answer {
        int low, high, answer;
    };
    std::deque<Answer> answers;
    std::mt19937 fallback{11};
};

// What the right hand showed after a run: nothing, a tap at `first`, or a
// drag from `first` to `second`.
struct SeenHint {
    enum Kind { NONE, TAP, DRAG } kind = NONE;
    engine::Vec2 first;
    engine::Vec2 second;
};
std::ostream& operator<<(std::ostream& out, const SeenHint& hint);
bool operator==(const SeenHint& a, const SeenHint& b);
SeenHint tapAt(engine::Vec2 target);
SeenHint dragFrom(engine::Vec2 from, engine::Vec2 to);
SeenHint noHint();

class TutorialTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    engine::Scene* scene() const { return _scene; }
    TutorialManager* tutorial() const { return TutorialManager::existingInstance(); }
    Hand* hand() const { return Hand::existingInstance(false); }
    OrderManager* orders() const { return OrderManager::getInstance(); }
    ActivityContainer* carousel() const { return Table::existingInstance()->getActivityContainer(); }
    engine::Size visible() const;

    // The carousel on that station (the slide finished).
    void show(ACTIVITY_TYPE station);
    void openSign();

    // Places an order of exactly these parts through the order rules, from
    // the station's present stock; the order, or null.
    Product* orderIceCream(int type);
    Product* orderParts(ACTIVITY_TYPE station, const std::vector<int>& parts);
    Product* orderFroyo(int first, int second, const std::vector<int>& toppings);
    Product* orderPopcorn(int kind, int sauce);

    // Runs the decision now and watches the hand: its position at 0.25 s
    // and at 0.75 s, a tap told from a drag by the pointing picture.
    SeenHint runAndWatch();
    // Whether the hand's picture shows frame n of the current hero.
    bool handShows(int n) const;

    std::unique_ptr<engine::testing::Harness> harness;

private:
    engine::Scene* _scene = nullptr;
};

// Where a station's node sits inside its station, as the hints use it.
engine::Vec2 at(const engine::Node* node);
