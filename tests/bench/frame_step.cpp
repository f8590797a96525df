// Cost of one frame step for a tree of 5,000 nodes running actions: empty
// nodes (the actions and the walk), and sprites that each hand the renderer
// a quad (plus the transform and the quad's corners), as a scene's are.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/actions/Composition.h"
#include "engine/actions/Delay.h"
#include "engine/actions/Fade.h"
#include "engine/actions/Instant.h"
#include "engine/actions/Move.h"
#include "engine/actions/Rotate.h"
#include "engine/app/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Image.h"
#include "engine/scene/Renderer.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TextureCache.h"
#include "engine/testing/Harness.h"

using namespace engine;

namespace {

constexpr int kNodes = 5000;

Texture2D* smallTexture() {
    std::vector<unsigned char> rgba(32 * 32 * 4, 200);
    auto* image = new Image();
    image->initWithRawData(rgba.data(), 32, 32);
    image->autorelease();
    return TextureCache::getInstance().addImage(image, "frame_step_bench");
}

// 0: empty nodes; 1: sprites, every one drawing.
void BM_FrameStep(benchmark::State& state) {
    engine::testing::Harness harness;
    Scene* scene = Scene::create();
    harness.runScene(scene);
    Texture2D* texture = state.range(0) != 0 ? smallTexture() : nullptr;
    // Nested a few deep, as station pieces sit in layers in stations.
    Node* parent = scene;
    for (int i = 0; i < kNodes; ++i) {
        Node* node = texture ? Sprite::createWithTexture(texture) : Node::create();
        node->setPosition(float(i % 400), float(i % 300));
        node->setContentSize(Size(20, 20));
        if (i % 50 == 0) {
            scene->addChild(node, i % 7);
            parent = node;
        } else {
            parent->addChild(node, i % 5);
        }
        node->runAction(RepeatForever::create(
            Sequence::create({MoveBy::create(0.4f, Vec2(0, 3)), MoveBy::create(0.4f, Vec2(0, -3))})));
        if (i % 3 == 0) node->runAction(RepeatForever::create(RotateBy::create(1.f, 30)));
        if (i % 4 == 0) {
            node->runAction(RepeatForever::create(Sequence::create(
                {FadeTo::create(0.5f, 100), DelayTime::create(0.1f), CallFunc::create([node] { node->setVisible(true); }),
                 FadeTo::create(0.5f, 255)})));
        }
    }
    NullRenderer renderer;
    Director::getInstance().setRenderer(&renderer);
    for (auto _ : state) Director::getInstance().drawFrame(1.f / 60.f);
    Director::getInstance().setRenderer(nullptr);
    state.counters["quads_per_frame"] = double(renderer.quads) / double(state.iterations());
    state.counters["ns_per_node"] =
        benchmark::Counter(double(state.iterations()) * kNodes * 1e-9, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

}  // namespace

BENCHMARK(BM_FrameStep)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
