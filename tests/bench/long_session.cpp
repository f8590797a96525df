// Memory over a long session without a sound device: 648,000 frames (three
// hours at 60 a second) with an effect every 10 frames, through the
// recorder that stands in for the mixer. Counts the resident memory's
// growth from the first frame to the last.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <fstream>

#include "engine/audio/Audio.h"
#include "engine/scene/Scene.h"
#include "engine/store/FileSystem.h"
#include "engine/testing/Harness.h"

namespace {

double residentMegabytes() {
    long pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

void BM_LongSessionWithoutSoundDevice(benchmark::State& state) {
    engine::testing::Harness harness(engine::Size(852, 640), 2.f);
    engine::FileSystem& files = engine::FileSystem::getInstance();
    files.setDataRoot(PUDDLEMOOR_BENCH_BINARY_DIR);
    files.setSearchPaths({"Resources"});
    files.setSearchResolutionsOrder({"audio"});
    engine::AudioEngine& audio = engine::AudioEngine::getInstance();
    audio.reset();
    harness.runScene(engine::Scene::create());
    const int frames = int(state.range(0));
    double growth = 0;
    for (auto _ : state) {
        const double start = residentMegabytes();
        for (int f = 0; f < frames; ++f) {
            if (f % 10 == 0) audio.playEffect("coins.mp3");
            harness.step();
        }
        growth = residentMegabytes() - start;
    }
    state.counters["rss_growth_MB"] = growth;
    audio.reset();
}

}  // namespace

BENCHMARK(BM_LongSessionWithoutSoundDevice)->Arg(648000)->Iterations(1)->Unit(benchmark::kSecond);
