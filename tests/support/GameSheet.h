#pragma once
// The game's built sprite sheet, for tests that draw or measure with the
// real art.

#include <gtest/gtest.h>

#include <string>

#include "engine/scene/SpriteFrame.h"
#include "engine/store/FileSystem.h"
#include "engine/testing/Harness.h"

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

// Runs test(factor) at both scales of the sheet: a 426 x 320-point screen
// at that content scale, the scale's sheet loaded, the frames dropped after.
template <class Test>
void atEverySheetScale(Test&& test) {
    for (const char* scale : {"Scale1", "Scale2"}) {
        SCOPED_TRACE(scale);
        const float factor = scale[5] == '1' ? 1.f : 2.f;
        engine::testing::Harness harness(engine::Size(426 * factor, 320 * factor), factor);
        ASSERT_TRUE(loadGameSheet(scale)) << "the built sprite sheet is missing: build the assets target";
        test(factor);
        engine::SpriteFrameCache::getInstance().removeAll();
    }
}

}  // namespace testframes
