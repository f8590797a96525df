// Cost of asking every station what can be ordered, with every station and
// every piece bought and full: while no order is open the order rules ask
// this every frame. It must stay well under a frame's budget (0.2 ms).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/Texture.h"
#include "engine/store/FileSystem.h"
#include "engine/testing/Harness.h"
#include "stations/candy/ActivityCandy.h"
#include "stations/cottoncandy/ActivityCottonCandy.h"
#include "stations/froyo/ActivityFroyo.h"
#include "stations/icecream/ActivityIceCream.h"
#include "stations/popcorn/ActivityPopcorn.h"
#include "stations/scoops/ActivityScoops.h"
#include "tests/support/StationFrames.h"

namespace {

// The game's sheet when it is built; otherwise every frame cut from one
// white texture, which costs the same to draw from.
void loadFrames() {
    engine::SpriteFrameCache& cache = engine::SpriteFrameCache::getInstance();
    cache.removeAll();
    engine::FileSystem& files = engine::FileSystem::getInstance();
    files.setSearchPaths({std::string(PUDDLEMOOR_BENCH_BINARY_DIR) + "/Resources"});
    files.setSearchResolutionsOrder({"Scale2"});
    if (!files.fullPathForFilename("texture1.plist").empty() && cache.addSpriteFramesWithFile("texture1.plist"))
        return;
    std::vector<unsigned char> white(64 * 64 * 4, 255);
    auto* image = engine::createWith<engine::Image>(&engine::Image::initWithRawData, white.data(), 64, 64);
    engine::Texture2D* texture = engine::Texture2D::createWithImage(image);
    std::vector<std::string> names = testframes::productFrames();
    for (const std::string& name : testframes::stationFrames()) names.push_back(name);
    for (const std::string& name : names)
        cache.addSpriteFrame(engine::SpriteFrame::create(texture, engine::Rect(0, 0, 40, 40)), name);
}

// Buys every piece of a station's row and fills piece k with kind first + k.
template <class Station, class Piece, class Name>
void stockRow(Station* station, int count, int kinds, int first, Piece* (Station::*get)(Name) const,
              void (Station::*unlock)(Piece*), void (Station::*fill)(Piece*, PRODUCT_TYPE, int16_t)) {
    for (int k = 1; k < count; ++k) (station->*unlock)((station->*get)(Name(k)));
    for (int k = 0; k < count; ++k) (station->*fill)((station->*get)(Name(k)), PRODUCT_TYPE(first + k % kinds), 10);
}

std::vector<Activity*> everyStationFull() {
    ActivityIceCream* iceCream = ActivityIceCream::getInstance();
    ActivityScoops* scoops = ActivityScoops::getInstance();
    ActivityCandy* candy = ActivityCandy::getInstance();
    ActivityFroyo* froyo = ActivityFroyo::getInstance();
    ActivityPopcorn* popcorn = ActivityPopcorn::getInstance();
    ActivityCottonCandy* cotton = ActivityCottonCandy::getInstance();
    std::vector<Activity*> stations = {iceCream, scoops, candy, froyo, popcorn, cotton};
    for (Activity* station : stations)
        if (station->isLocked()) station->unlockActivity();
    stockRow(iceCream, Cage::kCount, 20, ICECREAM_0, &ActivityIceCream::getCage,
                                     &ActivityIceCream::unlockCage, &ActivityIceCream::fillCage);
    stockRow(scoops, ScoopTray::kCount, 24, SCOOP_0, &ActivityScoops::getScoopTray,
                                        &ActivityScoops::unlockScoopTray, &ActivityScoops::fillScoopTray);
    stockRow(candy, CandyTray::kCount, 24, CANDY_0, &ActivityCandy::getCandyTray,
                                       &ActivityCandy::unlockCandyTray, &ActivityCandy::fillCandyTray);
    stockRow(froyo, ActivityFroyo::kTopTrays, 18, FROYO_TOPPING_0,
                                          &ActivityFroyo::getFroyoTopTray, &ActivityFroyo::unlockFroyoTopTray,
                                          &ActivityFroyo::fillFroyoTopTray);
    FroyoMachine* machine = froyo->getMachine();
    stockRow(machine, 2, 12, FROYO_YOGURT_0, &FroyoMachine::getTray,
                                             &FroyoMachine::unlockFroyoMachineTray, &FroyoMachine::fillFroyoMachineTray);
    stockRow(popcorn, ActivityPopcorn::kMachines, 12, POPCORN_0,
                                              &ActivityPopcorn::getPopcornMachine, &ActivityPopcorn::unlockPopcornMachine,
                                              &ActivityPopcorn::fillPopcornMachine);
    stockRow(popcorn, ActivityPopcorn::kBowls, 12, POPCORN_TOPPING_0,
                                           &ActivityPopcorn::getPopcornBowl, &ActivityPopcorn::unlockPopcornBowl,
                                           &ActivityPopcorn::fillPopcornBowl);
    stockRow(cotton, ActivityCottonCandy::kTrays, 12, COTTONCANDY_0,
                                                   &ActivityCottonCandy::getCottonCandyTray,
                                                   &ActivityCottonCandy::unlockCottonCandyTray,
                                                   &ActivityCottonCandy::fillCottonCandyTray);
    return stations;
}

// Argument -1: every station, the figure that counts; k: station k alone,
// to see where the time goes.
void BM_AvailableProducts(benchmark::State& state) {
    engine::testing::Harness harness;
    loadFrames();
    engine::Scene* scene = engine::Scene::createWithPhysics();
    harness.runScene(scene);
    std::vector<Activity*> stations = everyStationFull();
    for (Activity* station : stations) scene->addChild(station);
    harness.step();
    if (state.range(0) >= 0) stations = {stations[size_t(state.range(0))]};
    size_t offered = 0;
    for (auto _ : state) {
        offered = 0;
        for (Activity* station : stations) offered += station->getAvailableProducts().size();
        // The offers are dropped at the end of the frame; that is part of the cost.
        engine::AutoreleasePool::current().drain();
    }
    state.counters["products"] = double(offered);
}

}  // namespace

BENCHMARK(BM_AvailableProducts)->Arg(-1)->DenseRange(0, 5)->Unit(benchmark::kMicrosecond);
