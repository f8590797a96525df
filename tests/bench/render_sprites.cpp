// Frames per second and draw calls of a 2,000-sprite scene from one sheet,
// drawn offscreen at 852 x 640; and the scene of the SDL2 peer program
// (tools/peers/sdl_sprites.c) built the same way, offscreen and in a window
// as the peer's is, to compare the two (tools/measure_startup.py --sprites
// runs both in one go).
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/app/Director.h"
#include "engine/base/Random.h"
#include "engine/render/OffscreenContext.h"
#include "engine/scene/Scene.h"
#include "tests/bench/BenchSheet.h"
#include "tests/bench/BenchWindow.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/TextureCache.h"
#include "engine/testing/Harness.h"

namespace {

engine::Scene* sheetScene(int count) {
    std::vector<unsigned char> rgba(128 * 128 * 4);
    for (size_t i = 0; i < rgba.size(); i += 4) {
        size_t p = i / 4;
        rgba[i] = static_cast<unsigned char>(p % 128 * 2);
        rgba[i + 1] = static_cast<unsigned char>(p / 128 * 2);
        rgba[i + 2] = 90;
        rgba[i + 3] = (p % 32 < 2) ? 0 : 255;
    }
    auto* image = new engine::Image();
    image->initWithRawData(rgba.data(), 128, 128);
    image->autorelease();
    engine::Texture2D* sheet = engine::TextureCache::getInstance().addImage(image, "bench_sheet");
    for (int i = 0; i < 16; ++i)
        engine::SpriteFrameCache::getInstance().addSpriteFrame(
            engine::SpriteFrame::create(sheet, engine::Rect(float(i % 4) * 32, float(i / 4) * 32, 32, 32)),
            "frame" + std::to_string(i));
    engine::Scene* scene = engine::Scene::create();
    for (int i = 0; i < count; ++i) {
        auto* sprite = engine::Sprite::createWithSpriteFrameName("frame" + std::to_string(i % 16));
        if (!sprite) continue;
        sprite->setPosition(engine::randomFloat(0, 426), engine::randomFloat(0, 320));
        sprite->setRotation(engine::randomFloat(0, 360));
        sprite->setOpacity(engine::randomInt(128, 255));
        scene->addChild(sprite);
    }
    return scene;
}

void BM_TwoThousandSprites(benchmark::State& state) {
    engine::testing::Harness harness(engine::Size(852, 640), 2.f);
    auto context = engine::OffscreenContext::create(852, 640);
    if (!context) {
        state.SkipWithError("no offscreen GL context");
        return;
    }
    harness.runScene(sheetScene(2000));
    benchsheet::timeFrames(state, context->getRenderer());
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    engine::Director::getInstance().reset();
}

// The peer's scene (tools/peers/sdl_sprites.c): a 64 x 64 white disc drawn
// at 32 x 32 pixels, `count` times, at the positions and angles of the C
// library's rand() from its default seed, tinted per sprite, every sprite
// turning a degree a frame.
struct PeerScene {
    std::vector<engine::Sprite*> sprites;
    std::vector<float> angles;
    int frame = 0;

    engine::Scene* make(int count) {
        std::vector<unsigned char> rgba(64 * 64 * 4, 255);
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) {
                const int dx = x - 32, dy = y - 32;
                rgba[size_t(y * 64 + x) * 4 + 3] = dx * dx + dy * dy < 900 ? 255 : 0;
            }
        auto* image = new engine::Image();
        image->initWithRawData(rgba.data(), 64, 64);
        image->autorelease();
        engine::Texture2D* disc = engine::TextureCache::getInstance().addImage(image, "peer_disc");
        // SDL's renderer samples the nearest texel unless told otherwise.
        disc->setTexParameters(engine::Texture2D::Filter::Nearest, engine::Texture2D::Wrap::Clamp);
        engine::Scene* scene = engine::Scene::create();
        std::srand(1);
        for (int i = 0; i < count; ++i) {
            const float x = float(std::rand() % 852), y = float(std::rand() % 640), angle = float(std::rand() % 360);
            engine::Sprite* sprite = engine::Sprite::createWithTexture(disc);
            sprite->setScale(0.5f);
            // The peer places the square's top left corner, y down.
            sprite->setPosition(x + 16.f, 640.f - y - 16.f);
            sprite->setColor(engine::Color3B(uint8_t(128 + (i & 127)), 200, uint8_t(255 - (i & 63))));
            scene->addChild(sprite);
            sprites.push_back(sprite);
            angles.push_back(angle);
        }
        return scene;
    }
    void turn() {
        for (size_t i = 0; i < sprites.size(); ++i) sprites[i]->setRotation(angles[i] + float(frame));
        ++frame;
    }
};

void designAsPeer(engine::testing::Harness&) {
    engine::Director::getInstance().getOpenGLView()->setDesignResolutionSize(852, 640,
                                                                           engine::GLView::Policy::FIXED_HEIGHT);
}

void BM_PeerSpriteScene(benchmark::State& state) {
    engine::testing::Harness harness(engine::Size(852, 640), 1.f);
    designAsPeer(harness);
    auto context = engine::OffscreenContext::create(852, 640);
    if (!context) {
        state.SkipWithError("no offscreen GL context");
        return;
    }
    PeerScene peer;
    harness.runScene(peer.make(int(state.range(0))));
    engine::Director& director = engine::Director::getInstance();
    engine::GLRenderer& renderer = context->getRenderer();
    director.setRenderer(&renderer);
    for (auto _ : state) {
        peer.turn();
        renderer.beginFrame();
        director.drawFrame(1.f / 60.f);
        renderer.finish();
    }
    director.setRenderer(nullptr);
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["draw_calls"] = double(renderer.getDrawCalls());
    director.reset();
}

// The same in an SDL2 window, as the peer draws it: each frame drawn and
// swapped (no vsync), so both pay the window's presentation. Skipped
// without a display.
void BM_PeerSpriteSceneWindow(benchmark::State& state) {
    benchwindow::Window window(state, "sprites", 852, 640);
    if (!window) return;
    {
        engine::testing::Harness harness(engine::Size(852, 640), 1.f);
        designAsPeer(harness);
        engine::GLRenderer renderer;
        if (renderer.init()) {
            PeerScene peer;
            harness.runScene(peer.make(int(state.range(0))));
            engine::Director& director = engine::Director::getInstance();
            director.setRenderer(&renderer);
            for (auto _ : state) {
                peer.turn();
                renderer.beginFrame();
                director.drawFrame(1.f / 60.f);
                renderer.endFrame();
                window.swap();
            }
            director.setRenderer(nullptr);
            state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
            state.counters["draw_calls"] = double(renderer.getDrawCalls());
            director.reset();
        } else {
            state.SkipWithError("no GL renderer");
        }
    }
}

}  // namespace

BENCHMARK(BM_TwoThousandSprites)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PeerSpriteScene)->Arg(2000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PeerSpriteSceneWindow)->Arg(2000)->Unit(benchmark::kMillisecond)->UseRealTime();
