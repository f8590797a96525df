#pragma once
// The game's built data for a benchmark: its search paths, and its sheet at
// scale 2 loaded into an emptied frame cache; false when it is not built.

#include "engine/scene/SpriteFrame.h"
#include "engine/store/FileSystem.h"

namespace benchsheet {

inline bool useGameSheet() {
    engine::FileSystem& files = engine::FileSystem::getInstance();
    files.setDataRoot(PUDDLEMOOR_BENCH_BINARY_DIR);
    files.setSearchPaths({"Resources"});
    files.setSearchResolutionsOrder({"audio", "language", "Scale2"});
    engine::SpriteFrameCache::getInstance().removeAll();
    return !files.fullPathForFilename("texture1.plist").empty() &&
           engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile("texture1.plist");
}

}  // namespace benchsheet
