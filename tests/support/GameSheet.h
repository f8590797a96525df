#pragma once
// The game's built sprite sheet, for tests that draw or measure with the
// real art.

#include <string>

#include "engine/scene/SpriteFrame.h"
#include "engine/store/FileSystem.h"

namespace testframes {

// Loads "texture1.plist" of the built data from a scale folder into an
// emptied frame cache; false when it is missing.
inline bool loadGameSheet(const std::string& scaleFolder = "Scale1") {
    engine::FileSystem& files = engine::FileSystem::getInstance();
    files.setSearchPaths({std::string(PUDDLEMOOR_BINARY_DIR) + "/Resources"});
    files.setSearchResolutionsOrder({scaleFolder, "audio"});
    engine::SpriteFrameCache& cache = engine::SpriteFrameCache::getInstance();
    cache.removeAll();
    return !files.fullPathForFilename("texture1.plist").empty() && cache.addSpriteFramesWithFile("texture1.plist");
}

}  // namespace testframes
