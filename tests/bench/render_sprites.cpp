// Frames per second and draw calls of a 2,000-sprite scene from one sheet,
// drawn offscreen at 852 x 640.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/app/Director.h"
#include "engine/base/Random.h"
#include "engine/render/OffscreenContext.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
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
    engine::Director& director = engine::Director::getInstance();
    engine::GLRenderer& renderer = context->getRenderer();
    director.setRenderer(&renderer);
    for (auto _ : state) {
        renderer.beginFrame();
        director.drawFrame(1.f / 60.f);
        renderer.finish();
    }
    director.setRenderer(nullptr);
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["draw_calls"] = double(renderer.getDrawCalls());
    state.counters["quads"] = double(renderer.getQuadCount());
    director.reset();
}

}  // namespace

BENCHMARK(BM_TwoThousandSprites)->Unit(benchmark::kMillisecond)->UseRealTime();
