// The "anything to order?" query, asked every frame while the player is
// broke: every station open and every piece full, and the worst case for an
// answer of "something", where only the last station holds stock.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/scene/Scene.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/store/FileSystem.h"
#include "engine/testing/Harness.h"
#include "people/orders/OrderManager.h"
#include "stations/candy/ActivityCandy.h"
#include "stations/cottoncandy/ActivityCottonCandy.h"
#include "stations/froyo/ActivityFroyo.h"
#include "stations/icecream/ActivityIceCream.h"
#include "stations/popcorn/ActivityPopcorn.h"
#include "stations/scoops/ActivityScoops.h"

namespace {

// The search paths are set before the load because the plist is named without a directory. False
// means its frames were not added, and the benchmarks then skip instead of building stations.
bool loadSheet() {
    engine::FileSystem& files = engine::FileSystem::getInstance();
    files.setSearchPaths({"Resources"});
    files.setSearchResolutionsOrder({"Scale1"});
    return engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile("texture1.plist");
}

// Works on a whole row of pieces through member pointers, so one loop serves stations whose pieces
// have different types. Name is deduced from the getter's parameter, which lets the plain index k
// be cast to each station's own piece name. Piece k gets product firstType + k with 10 portions:
// with ICECREAM_0, piece 3 holds ICECREAM_0 + 3. The index does not wrap, so a row must not have
// more pieces than there are consecutive products from firstType. Unstocked pieces are still
// unlocked, then filled with PRODUCT_NONE and 0.
template <class Station, class Piece, class Name>
void fillAll(Station* station, Piece* (Station::*get)(Name) const, void (Station::*unlock)(Piece*),
             void (Station::*fill)(Piece*, PRODUCT_TYPE, int16_t), int pieces, int firstType, bool stocked) {
    for (int k = 0; k < pieces; ++k) {
        Piece* piece = (station->*get)(Name(k));
        (station->*unlock)(piece);
        (station->*fill)(piece, stocked ? PRODUCT_TYPE(firstType + k) : PRODUCT_NONE, stocked ? 10 : 0);
    }
}

// Every station open, every piece bought; the last station full, the others
// full too when allFull.
bool setUpStations(engine::Scene* scene, bool allFull) {
    ActivityIceCream* iceCream = ActivityIceCream::getInstance();
    ActivityScoops* scoops = ActivityScoops::getInstance();
    ActivityCandy* candy = ActivityCandy::getInstance();
    ActivityFroyo* froyo = ActivityFroyo::getInstance();
    ActivityPopcorn* popcorn = ActivityPopcorn::getInstance();
    ActivityCottonCandy* cottonCandy = ActivityCottonCandy::getInstance();
    std::vector<Activity*> all = {iceCream, scoops, candy, froyo, popcorn, cottonCandy};
    // A missing station ends the setup with false before anything is called on it; the caller then
    // skips the run.
    for (Activity* station : all) {
        if (!station) return false;
        scene->addChild(station);
        station->unlockActivity();
    }
    fillAll(iceCream, &ActivityIceCream::getCage, &ActivityIceCream::unlockCage, &ActivityIceCream::fillCage,
            Cage::kCount, ICECREAM_0, allFull);
    fillAll(scoops, &ActivityScoops::getScoopTray, &ActivityScoops::unlockScoopTray, &ActivityScoops::fillScoopTray,
            ScoopTray::kCount, SCOOP_0, allFull);
    fillAll(candy, &ActivityCandy::getCandyTray, &ActivityCandy::unlockCandyTray, &ActivityCandy::fillCandyTray,
            CandyTray::kCount, CANDY_0, allFull);
    // The yogurt trays belong to the machine, not to the froyo station, so the machine is passed
    // as the station. Its 2 trays get FROYO_YOGURT_0 and the product after it.
    fillAll(froyo->getMachine(), &FroyoMachine::getTray, &FroyoMachine::unlockFroyoMachineTray,
            &FroyoMachine::fillFroyoMachineTray, 2, FROYO_YOGURT_0, allFull);
    fillAll(froyo, &ActivityFroyo::getFroyoTopTray, &ActivityFroyo::unlockFroyoTopTray,
            &ActivityFroyo::fillFroyoTopTray, ActivityFroyo::kTopTrays, FROYO_TOPPING_0, allFull);
    fillAll(popcorn, &ActivityPopcorn::getPopcornMachine, &ActivityPopcorn::unlockPopcornMachine,
            &ActivityPopcorn::fillPopcornMachine, ActivityPopcorn::kMachines, POPCORN_0, allFull);
    // Popcorn has a second row of pieces, with its own getter and its own product range, so it
    // needs a second call.
    fillAll(popcorn, &ActivityPopcorn::getPopcornBowl, &ActivityPopcorn::unlockPopcornBowl,
            &ActivityPopcorn::fillPopcornBowl, ActivityPopcorn::kBowls, POPCORN_TOPPING_0, allFull);
    // Stocked whatever allFull says. With allFull false these trays hold the only stock, so the
    // answer is still that something can be ordered.
    fillAll(cottonCandy, &ActivityCottonCandy::getCottonCandyTray, &ActivityCottonCandy::unlockCottonCandyTray,
            &ActivityCottonCandy::fillCottonCandyTray, ActivityCottonCandy::kTrays, COTTONCANDY_0, true);
    return true;
}

// Shared by both query benchmarks, which differ only in allFull. Setup stays outside the timed
// loop, so only the query is measured.
void runQuery(benchmark::State& state, bool allFull) {
    engine::testing::Harness harness;
    engine::Scene* scene = engine::Scene::create();
    harness.runScene(scene);
    // The sheet comes first: when it fails to load, the || stops there and no station is built.
    if (!loadSheet() || !setUpStations(scene, allFull)) {
        state.SkipWithError("the stations cannot be built: is the sprite sheet built?");
        // SkipWithError only marks the run as skipped and does not leave the function, so the
        // return is needed.
        return;
    }
    OrderManager* manager = OrderManager::getInstance();
    // Both setups leave stock in at least one station, so a true answer means the setup did not
    // take effect and the timing would measure the wrong case.
    if (manager->nothingToOrder()) {
        state.SkipWithError("stocked stations answered nothing to order");
        return;
    }
    // The result is otherwise unused; DoNotOptimize keeps the compiler from dropping the call.
    for (auto _ : state) benchmark::DoNotOptimize(manager->nothingToOrder());
}

void BM_NothingToOrderEveryStationFull(benchmark::State& state) { runQuery(state, true); }
// For scale: the stock lists the answer stands for, every station full.
void BM_EveryStationsStockList(benchmark::State& state) {
    engine::testing::Harness harness;
    engine::Scene* scene = engine::Scene::create();
    harness.runScene(scene);
    if (!loadSheet() || !setUpStations(scene, true)) {
        state.SkipWithError("the stations cannot be built: is the sprite sheet built?");
        return;
    }
    // These are the same shared instances that setUpStations has just filled, fetched again
    // because it returns only a bool.
    std::vector<Activity*> all = {ActivityIceCream::getInstance(), ActivityScoops::getInstance(),
                                  ActivityCandy::getInstance(),    ActivityFroyo::getInstance(),
                                  ActivityPopcorn::getInstance(),  ActivityCottonCandy::getInstance()};
    for (auto _ : state) {
        size_t portions = 0;
        for (Activity* station : all) portions += station->getAvailableProducts().size();
        benchmark::DoNotOptimize(portions);
        // No frame is stepped inside this loop, so the pool is drained by hand; otherwise
        // autoreleased objects would pile up from one iteration to the next. The draining is part
        // of the measured time.
        engine::AutoreleasePool::current().drain();
    }
}
void BM_NothingToOrderOnlyTheLastStationStocked(benchmark::State& state) { runQuery(state, false); }

}  // namespace

// All three report in microseconds, so the query's times can be read directly against the cost of
// building the lists.
BENCHMARK(BM_NothingToOrderEveryStationFull)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NothingToOrderOnlyTheLastStationStocked)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EveryStationsStockList)->Unit(benchmark::kMicrosecond);
