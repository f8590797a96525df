#include "Frames.h"

namespace art {

const char* const kHeroTags[4] = {"b", "g", "f", "t"};

std::vector<FrameSpec> allFrames() {
    std::vector<FrameSpec> out;
    addUiFrames(out);
    addStartFrames(out);
    addProductFrames(out);
    addStationFrames(out);
    addPeopleFrames(out);
    addHeroFrames(out);
    addSceneFrames(out);
    return out;
}

}  // namespace art
