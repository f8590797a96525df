// Frame costs over a whole scripted session as the desktop program plays it
// at 852 x 640: launch, splash, EU notice, hero, the rescue cheque, a refill,
// the first order served, then the home button to the start menu and back
// into the game (three scene switches after the splash).
// One iteration is the whole session; the counters give the longest frame,
// the frames over budget (1 ms for the logic step alone, 16.7 ms for a drawn
// frame) and the frame number and screen of the longest one.
//
//   build/release/tests/bench_session_frames
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <typeinfo>
#include <vector>

#include "app/GameApplication.h"
#include "app/GameStatics.h"
#include "app/SceneStart.h"
#include "engine/app/Director.h"
#include "engine/base/Random.h"
#include "engine/render/OffscreenContext.h"
#include "engine/scene/Renderer.h"
#include "engine/store/FileSystem.h"
#include "engine/testing/Harness.h"
#include "framework/managers/VQCoinManager.h"
#include "platform/host/CommandLine.h"

using namespace engine;

namespace {

// The first session (launch, EU notice, hero, cheque, refill, the first
// order served), then the home button and back into the game.
const char* const kScripts[] = {PUDDLEMOOR_BENCH_SOURCE_DIR "/tests/scripts/first-session.touch",
                                PUDDLEMOOR_BENCH_SOURCE_DIR "/tests/scripts/home-and-back.touch"};
const unsigned kFrames = 1300;

std::vector<platform::ScriptedTouch> sessionTouches() {
    std::vector<platform::ScriptedTouch> touches;
    for (const char* script : kScripts) {
        std::ifstream file(script);
        std::stringstream text;
        text << file.rdbuf();
        std::string error;
        if (!platform::parseTouchScript(text.str(), touches, error)) std::fprintf(stderr, "%s: %s\n", script, error.c_str());
    }
    return touches;
}

const char* screenOf(Scene* scene) {
    if (!scene || scene->getChildren().empty()) return "none";
    Node* top = scene->getChildren().front();
    if (dynamic_cast<SceneStart*>(top)) return "start menu";
    return typeid(*top).name();
}

struct FrameTimes {
    std::vector<double> ms;
    std::vector<const char*> screens;
};

// One whole session; frame k's time, in ms, and the screen it ended on.
FrameTimes playSession(Renderer* renderer, OffscreenContext* context) {
    engine::testing::Harness harness(Size(852, 640));
    // Each session starts as a fresh launch does: no coins or levels held
    // over from the last iteration's managers.
    dropGameManagers();
    resetGameStatics();
    FileSystem::getInstance().setDataRoot(PUDDLEMOOR_BENCH_BINARY_DIR);
    // The seed the scripts were written for: the same customers and orders.
    Random::seed(1);
    GameApplication app;
    Director& director = Director::getInstance();
    app.applicationDidFinishLaunching();
    director.setRenderer(renderer);
    const std::vector<platform::ScriptedTouch> touches = sessionTouches();
    size_t next = 0;
    FrameTimes times;
    for (unsigned frame = 1; frame <= kFrames; ++frame) {
        for (; next < touches.size() && touches[next].frame == frame; ++next) {
            const auto& t = touches[next];
            using Kind = platform::ScriptedTouch::Kind;
            if (t.kind == Kind::Press) director.queueTouchBegan(0, t.point);
            if (t.kind == Kind::Move) director.queueTouchMoved(0, t.point);
            if (t.kind == Kind::Release) director.queueTouchEnded(0, t.point);
            if (t.kind == Kind::Cancel) director.queueTouchCancelled(0, t.point);
        }
        const auto start = std::chrono::steady_clock::now();
        if (context) context->getRenderer().beginFrame();
        director.drawFrame(1.f / 60.f);
        if (context) context->getRenderer().finish();
        times.ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        times.screens.push_back(screenOf(director.getRunningScene()));
    }
    // The session played as written: the cheque, the refill, the order paid.
    const uint32_t coins = VQCoinManager::getInstance()->getCoinsAvailable();
    if (coins != 41) std::fprintf(stderr, "the session went astray: %u coins at its end, not 41\n", coins);
    director.setRenderer(nullptr);
    return times;
}

void report(benchmark::State& state, const char* name, const std::vector<FrameTimes>& runs, double budgetMs) {
    double worst = 0, sum = 0;
    size_t worstFrame = 0, over = 0, count = 0;
    const char* worstScreen = "";
    std::vector<double> all;
    for (const FrameTimes& run : runs)
        for (size_t k = 0; k < run.ms.size(); ++k) {
            const double ms = run.ms[k];
            all.push_back(ms);
            sum += ms;
            ++count;
            // The first frame runs the launch's own first scene; count it
            // with the rest, it is a frame the player waits for.
            if (ms > budgetMs) ++over;
            if (ms > worst) {
                worst = ms;
                worstFrame = k + 1;
                worstScreen = run.screens[k];
            }
        }
    std::sort(all.begin(), all.end());
    state.counters["max_ms"] = worst;
    state.counters["mean_ms"] = count ? sum / double(count) : 0;
    state.counters["p99_ms"] = all.empty() ? 0 : all[all.size() * 99 / 100];
    state.counters["over_budget_per_session"] = runs.empty() ? 0 : double(over) / double(runs.size());
    state.counters["worst_frame"] = double(worstFrame);
    state.SetLabel(std::string("worst on ") + worstScreen);
    // The few frames over budget, for the reader: frame number and cost.
    std::string slow;
    if (!runs.empty())
        for (size_t k = 0; k < runs.front().ms.size(); ++k)
            if (runs.front().ms[k] > budgetMs) {
                char line[64];
                std::snprintf(line, sizeof line, " f%zu:%.1fms", k + 1, runs.front().ms[k]);
                if (slow.size() < 400) slow += line;
            }
    if (!slow.empty()) std::fprintf(stderr, "%s frames over %.1f ms:%s\n", name, budgetMs, slow.c_str());
}

// The logic step: input, actions, updates, timers, physics, scene switch,
// with the drawing walked but not rasterised.
void BM_SessionLogicStep(benchmark::State& state) {
    NullRenderer renderer;
    std::vector<FrameTimes> runs;
    for (auto _ : state) runs.push_back(playSession(&renderer, nullptr));
    report(state, "logic step", runs, 1.0);
}

// The whole frame drawn offscreen with GL (llvmpipe here: software).
void BM_SessionWholeFrame(benchmark::State& state) {
    auto context = OffscreenContext::create(852, 640);
    if (!context) {
        state.SkipWithError("no offscreen GL context");
        return;
    }
    std::vector<FrameTimes> runs;
    for (auto _ : state) runs.push_back(playSession(&context->getRenderer(), context.get()));
    report(state, "whole frame", runs, 1000.0 / 60.0);
}

}  // namespace

BENCHMARK(BM_SessionLogicStep)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_SessionWholeFrame)->Unit(benchmark::kMillisecond)->Iterations(2);
