#pragma once
// The table of every picture the game asks for: its name, its canvas size
// in design points, where it is used, and how it is drawn.

#include <functional>
#include <string>
#include <vector>

#include "Painter.h"

namespace art {

struct FrameSpec {
    std::string name;
    double width = 0, height = 0;  // design points
    std::string use;               // who draws it, and how (for the listing)
    std::function<void(Painter&)> draw;
};

// Axes along which the game mirrors a frame by flipping its texture
// coordinates: the sheet keeps such a frame's trimmed rectangle centred on
// those axes, so the flipped picture lands where the unflipped one does.
enum Mirror { kMirrorNone = 0, kMirrorX = 1, kMirrorY = 2 };
int mirrorAxes(const std::string& frameName);

// Separate picture files, tiled with repeat wrapping: their pixel sizes
// are powers of two at every scale.
struct FileSpec {
    std::string name;
    int width = 0, height = 0;  // design points, powers of two
    std::string use;
    std::function<void(Painter&)> draw;
};

// The four hero tags, in HERO order.
extern const char* const kHeroTags[4];

void addUiFrames(std::vector<FrameSpec>& out);
void addStartFrames(std::vector<FrameSpec>& out);
void addProductFrames(std::vector<FrameSpec>& out);
void addStationFrames(std::vector<FrameSpec>& out);
void addPeopleFrames(std::vector<FrameSpec>& out);
void addHeroFrames(std::vector<FrameSpec>& out);
void addSceneFrames(std::vector<FrameSpec>& out);
void addTrashFrames(std::vector<FrameSpec>& out);
void addOverlayFrames(std::vector<FrameSpec>& out);

std::vector<FrameSpec> allFrames();
std::vector<FileSpec> allFiles();

}  // namespace art
