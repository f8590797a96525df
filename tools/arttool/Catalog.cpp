#include "Frames.h"

namespace art {

const char* const kHeroTags[4] = {"b", "g", "f", "t"};

namespace {

struct MirrorRule {
    const char* prefix;
    int axes;
};

// Frames the game shows flipped (mirrored halves and pairs, the left hand,
// the badge's flipped twin, the lower window pane, the handle's lower swing).
const MirrorRule kMirrorRules[] = {
    {"badge.png", kMirrorY},       {"window_glass.png", kMirrorX | kMirrorY},
    {"fm_handle_", kMirrorY},      {"fm_handle_bg.png", kMirrorX},
    {"ss_truck.png", kMirrorX},    {"btn_base_arrow.png", kMirrorX},
    {"fridge_side.png", kMirrorX}, {"fm_side.png", kMirrorX},
    {"fm_crate.png", kMirrorX},    {"cc_machine_", kMirrorX},
    {"cst_face_", kMirrorX},       {"cst_hair_", kMirrorX},
    {"cst_brow_", kMirrorX},       {"cst_cheek.png", kMirrorX},
    {"cst_eye_bg_", kMirrorX},     {"cst_eye_border_", kMirrorX},
    {"hero_idle_3_", kMirrorX},    {"hero_idle_4_", kMirrorX},
    {"hand_", kMirrorX},           {"window_side.png", kMirrorX},
    {"open_bg.png", kMirrorX},     {"char_window_back.png", kMirrorX},
    {"char_window_bg.png", kMirrorX}, {"char_window_up.png", kMirrorX},
    {"book_", kMirrorX},
};

bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

int mirrorAxes(const std::string& name) {
    int axes = kMirrorNone;
    for (const MirrorRule& r : kMirrorRules) {
        std::string prefix = r.prefix;
        bool whole = endsWith(prefix, ".png");
        if (whole ? name == prefix : name.rfind(prefix, 0) == 0) axes |= r.axes;
    }
    // Hero eyes, brows and hair are mirrored pairs.
    if (name.rfind("hero_", 0) == 0 && name.rfind("hero_idle", 0) != 0 &&
        (name.find("_eye_") != std::string::npos || endsWith(name, "_brow.png") || endsWith(name, "_hair.png")))
        axes |= kMirrorX;
    return axes;
}

std::vector<FrameSpec> allFrames() {
    std::vector<FrameSpec> out;
    addUiFrames(out);
    addStartFrames(out);
    addProductFrames(out);
    addStationFrames(out);
    addPeopleFrames(out);
    addHeroFrames(out);
    addSceneFrames(out);
    addTrashFrames(out);
    addOverlayFrames(out);
    // The one-colour file is a solid frame in the sheet too: the game
    // stretches it from a pixel inside its edges (the padding stays clear),
    // so its quads batch with the sheet's instead of binding a texture.
    for (const FileSpec& f : allFiles())
        if (f.name == "square.png") out.push_back({f.name, double(f.width), double(f.height), f.use, f.draw});
    return out;
}

}  // namespace art
