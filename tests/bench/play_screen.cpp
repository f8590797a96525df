// The play screen where the player spends the game, drawn offscreen at
// 852 x 640 from the game's built sheet: the truck open, a customer at the
// window and the order on the cork board (the picture test's screen), and
// the same with the catalogue open; both in a window (with a display); and
// a frame with nothing drawn, the floor under them.
// Frame time (logic, submit and the GL's finish), the renderer's draw calls
// and the fragments it blends a frame, in screens of the frame's pixels.
// With PUDDLEMOOR_BENCH_PICTURES=DIR it also writes the last frame of each
// as DIR/play_screen_N.png (play_screen_window_N.png), to compare two
// builds' pictures.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "app/GameStatics.h"
#include "engine/app/Director.h"
#include "tests/bench/BenchSheet.h"
#include "tests/bench/BenchWindow.h"
#include "engine/render/OffscreenContext.h"
#include "engine/scene/Image.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/store/FileSystem.h"
#include "engine/store/Settings.h"
#include "engine/testing/Harness.h"
#include "people/customers/CustomerManager.h"
#include "people/orders/OrderManager.h"
#include "scene/Catalogue.h"
#include "scene/OpenCloseBadge.h"
#include "scene/SceneGame.h"
#include "scene/TruckWindow.h"
#include "stations/icecream/ActivityIceCream.h"

namespace {

using benchsheet::useGameSheet;

// The play screen with an order placed; false when it could not be reached.
bool openTruckWithOrder(engine::testing::Harness& harness) {
    // Enough coins that the rescue cheque stays away.
    engine::Settings::getInstance().setIntegerForKey("VQCoinManager_Coins", 240);
    engine::Scene* scene = SceneGame::createScene();
    if (!scene) return false;
    harness.runScene(scene);
    harness.step();
    ActivityIceCream* station = ActivityIceCream::existingInstance();
    if (!station || !TruckWindow::existingInstance() || !CustomerManager::existingInstance()) return false;
    station->fillCage(station->getCage(CAGE_0), ICECREAM_4, 10);
    TruckWindow::existingInstance()->getOpenCloseBadge()->Open();
    TruckWindow::existingInstance()->open();
    CustomerManager::existingInstance()->setOpened();
    for (int f = 0; f < 900 && !OrderManager::getInstance()->isOrderPlaced(); ++f) harness.step();
    harness.advance(1.5f);
    return OrderManager::getInstance()->isOrderPlaced();
}

// The play screen's frames timed on `renderer`, whose GL context is current;
// with PUDDLEMOOR_BENCH_PICTURES the last one saved as `picture`.
void timePlayScreen(benchmark::State& state, engine::testing::Harness& harness, engine::GLRenderer& renderer,
                    const std::string& picture) {
    const bool catalogue = state.range(0) != 0;
    if (!openTruckWithOrder(harness)) {
        state.SkipWithError("no order on the play screen");
        return;
    }
    if (catalogue) {
        Catalogue::getInstance()->show(CATEGORY_ICECREAM);
        harness.advance(0.4f);
    }
    benchsheet::timeFrames(state, renderer);
    if (const char* dir = std::getenv("PUDDLEMOOR_BENCH_PICTURES")) {
        engine::RefPtr<engine::Image> image(renderer.readPixels(0, 0, 852, 640));
        if (image) image->saveToPNG(std::string(dir) + "/" + picture + "_" + std::to_string(state.range(0)) + ".png");
    }
    state.counters["screens_blended"] = renderer.getFragmentsBlended() / (852.0 * 640.0);
    OrderManager* orders = OrderManager::getInstance();
    if (orders && orders->isOrderPlaced()) orders->removeOrder();
}

void dropTheGame() {
    resetGameStatics();
    dropGameManagers();
    engine::SpriteFrameCache::getInstance().removeAll();
}

void BM_PlayScreen(benchmark::State& state) {
    {
        engine::testing::Harness harness(engine::Size(852, 640), 2.f);
        if (!useGameSheet()) {
            state.SkipWithError("the game's sheet is not built");
            return;
        }
        auto context = engine::OffscreenContext::create(852, 640);
        if (!context) {
            state.SkipWithError("no offscreen GL context");
            return;
        }
        timePlayScreen(state, harness, context->getRenderer(), "play_screen");
    }
    dropTheGame();
}

// The same drawn into a window's back buffer, as the player's frames are
// (finished, not swapped: the frame's own work). Skipped without a display.
void BM_PlayScreenWindow(benchmark::State& state) {
    benchwindow::Window window(state, "play screen", 852, 640);
    if (!window) return;
    {
        engine::testing::Harness harness(engine::Size(852, 640), 2.f);
        engine::GLRenderer renderer;
        if (!useGameSheet())
            state.SkipWithError("the game's sheet is not built");
        else if (!renderer.init())
            state.SkipWithError("no GL renderer");
        else
            timePlayScreen(state, harness, renderer, "play_screen_window");
    }
    dropTheGame();
}

// The floor under every frame: nothing drawn, only the clear and the GL's
// threads starting and finishing.
void BM_EmptyFrame(benchmark::State& state) {
    engine::testing::Harness harness(engine::Size(852, 640), 2.f);
    auto context = engine::OffscreenContext::create(852, 640);
    if (!context) {
        state.SkipWithError("no offscreen GL context");
        return;
    }
    engine::GLRenderer& renderer = context->getRenderer();
    for (auto _ : state) {
        renderer.beginFrame();
        renderer.finish();
    }
}

}  // namespace

// 0: the play screen; 1: the catalogue open over it.
BENCHMARK(BM_PlayScreen)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PlayScreenWindow)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMillisecond)->UseRealTime();
