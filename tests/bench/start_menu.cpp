// The start menu as the player first sees it, drawn offscreen at 852 x 640
// from the game's built sheet: frame time and draw calls, with the eye
// clippers masked inside the batch (1) or through the stencil buffer (0).
// Also eight eyes alone, masked or stencilled, to show what a clipper costs.
#include <benchmark/benchmark.h>

#include <string>

#include "app/SceneStart.h"
#include "engine/app/Director.h"
#include "tests/bench/BenchSheet.h"
#include "engine/render/OffscreenContext.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/store/FileSystem.h"
#include "engine/testing/Harness.h"
#include "people/hero/HeroEye.h"

namespace {

using benchsheet::useGameSheet;

void drawFrames(benchmark::State& state, engine::Scene* scene) {
    auto context = engine::OffscreenContext::create(852, 640);
    if (!context) {
        state.SkipWithError("no offscreen GL context");
        return;
    }
    engine::GLRenderer& renderer = context->getRenderer();
    renderer.setUsesMasks(state.range(0) != 0);
    engine::Director& director = engine::Director::getInstance();
    director.runWithScene(scene);
    benchsheet::timeFrames(state, renderer);
    director.reset();
}

void BM_StartMenu(benchmark::State& state) {
    engine::testing::Harness harness(engine::Size(852, 640), 2.f);
    if (!useGameSheet()) {
        state.SkipWithError("the game's sheet is not built");
        return;
    }
    SceneStart::justLaunched = false;
    engine::Scene* scene = SceneStart::createScene();
    if (!scene) {
        state.SkipWithError("no start menu");
        return;
    }
    drawFrames(state, scene);
}

void BM_EightHeroEyes(benchmark::State& state) {
    engine::testing::Harness harness(engine::Size(852, 640), 2.f);
    if (!useGameSheet()) {
        state.SkipWithError("the game's sheet is not built");
        return;
    }
    engine::Scene* scene = engine::Scene::create();
    for (int i = 0; i < 8; ++i) {
        HeroEye* eye = HeroEye::createWithHeroType(HERO(i % 4), i % 2 == 1);
        if (!eye) {
            state.SkipWithError("no hero eye");
            return;
        }
        eye->setPosition(engine::Vec2(40.f + float(i) * 45.f, 160.f));
        eye->setScale(3.f);
        scene->addChild(eye);
    }
    drawFrames(state, scene);
}

}  // namespace

BENCHMARK(BM_StartMenu)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_EightHeroEyes)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();
