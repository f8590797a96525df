// Cost of asking every station what can be ordered, with every station and
// piece bought and full: the order rules ask this every frame while no
// customer waits.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/Texture.h"
#include "engine/store/Settings.h"
#include "engine/testing/Harness.h"
#include "stations/cottoncandy/ActivityCottonCandy.h"
#include "stations/froyo/ActivityFroyo.h"
#include "stations/popcorn/ActivityPopcorn.h"
#include "tests/support/StationFrames.h"

namespace {

void loadFrames() {
    std::vector<unsigned char> white(64 * 64 * 4, 255);
    auto* image = engine::createWith<engine::Image>(&engine::Image::initWithRawData, white.data(), 64, 64);
    engine::Texture2D* texture = engine::Texture2D::createWithImage(image);
    engine::SpriteFrameCache& cache = engine::SpriteFrameCache::getInstance();
    cache.removeAll();
    std::vector<std::string> names = testframes::productFrames();
    for (const std::string& name : testframes::stationFrames()) names.push_back(name);
    for (const std::string& name : names)
        cache.addSpriteFrame(engine::SpriteFrame::create(texture, engine::Rect(0, 0, 40, 40)), name);
}

struct Row {
    const char* owner;
    const char* countKey;
    int pieces;
    int firstType;
    std::vector<std::string> tags;
};

std::vector<std::string> numbered(const std::string& prefix, int count) {
    std::vector<std::string> tags;
    for (int k = 0; k < count; ++k) tags.push_back(prefix + std::to_string(k));
    return tags;
}

// Every piece bought and holding ten portions, every station open.
void storeEverythingFull() {
    engine::Settings& store = engine::Settings::getInstance();
    engine::Settings::Batch batch;
    const Row rows[] = {
        {"FroyoMachine", "FroyoMachine_CurrentTrays", 2, 400, {"TrayL", "TrayR"}},
        {"ActivityFroyo", "ActivityFroyo_CurrentTrays", 9, 500, numbered("Tray", 9)},
        {"ActivityPopcorn", "ActivityPopcorn_CurrentMachines", 2, 700, {"MachineR", "MachineL"}},
        {"ActivityPopcorn", "ActivityPopcorn_CurrentTrays", 4, 600, numbered("Tray", 4)},
        {"ActivityCottonCandy", "ActivityCottonCandy_CurrentTrays", 6, 800, numbered("Tray", 6)},
    };
    for (const Row& row : rows) {
        batch.setInteger(row.countKey, row.pieces);
        for (int k = 0; k < row.pieces; ++k) {
            std::string key = std::string(row.owner) + "_" + row.tags[size_t(k)];
            batch.setBool(key + "_Unlocked", true);
            batch.setInteger(key + "_Type", row.firstType + k);
            batch.setInteger(key + "_Num", 10);
        }
    }
    for (const char* lock : {"ActivityFroyo_IsLocked", "ActivityPopcorn_IsLocked", "ActivityCottonCandy_IsLocked"})
        batch.setBool(lock, false);
    store.apply(batch);
}

void BM_AvailableProductsOfEveryStation(benchmark::State& state) {
    engine::testing::Harness harness;
    loadFrames();
    storeEverythingFull();
    engine::Scene* scene = engine::Scene::createWithPhysics();
    std::vector<Activity*> stations = {ActivityFroyo::getInstance(), ActivityPopcorn::getInstance(),
                                       ActivityCottonCandy::getInstance()};
    for (Activity* station : stations) scene->addChild(station);
    harness.runScene(scene);
    harness.step();
    // Argument -1: every station; k: station k alone, to see where time goes.
    if (state.range(0) >= 0) stations = {stations[size_t(state.range(0))]};
    size_t offered = 0;
    for (auto _ : state) {
        offered = 0;
        for (Activity* station : stations) offered += station->getAvailableProducts().size();
        engine::AutoreleasePool::current().drain();
    }
    state.counters["products"] = double(offered);
}

}  // namespace

BENCHMARK(BM_AvailableProductsOfEveryStation)->Arg(-1)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);
