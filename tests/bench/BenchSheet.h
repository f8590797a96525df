#pragma once
// What the drawing benchmarks share: the game's built data (its search
// paths, and its sheet at scale 2 in an emptied frame cache), and timing the
// director's frames drawn by one renderer.

#include <benchmark/benchmark.h>

#include "engine/app/Director.h"
#include "engine/render/GLRenderer.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/store/FileSystem.h"

namespace benchsheet {

// False when the game's data is not built.
inline bool useGameSheet() {
    engine::FileSystem& files = engine::FileSystem::getInstance();
    files.setDataRoot(PUDDLEMOOR_BENCH_BINARY_DIR);
    files.setSearchPaths({"Resources"});
    files.setSearchResolutionsOrder({"audio", "language", "Scale2"});
    engine::SpriteFrameCache::getInstance().removeAll();
    return !files.fullPathForFilename("texture1.plist").empty() &&
           engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile("texture1.plist");
}

// Each iteration a whole frame: logic, the draw walk, the GL's finish;
// then the frame's draw calls and quads as counters.
inline void timeFrames(benchmark::State& state, engine::GLRenderer& renderer) {
    engine::Director& director = engine::Director::getInstance();
    director.setRenderer(&renderer);
    for (auto _ : state) {
        renderer.beginFrame();
        director.drawFrame(1.f / 60.f);
        renderer.finish();
    }
    director.setRenderer(nullptr);
    state.counters["draw_calls"] = double(renderer.getDrawCalls());
    state.counters["quads"] = double(renderer.getQuadCount());
}

}  // namespace benchsheet
