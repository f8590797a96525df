#pragma once
// The desktop host's command line and its scripted touches.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"

namespace platform {

struct ScriptedTouch {
    enum class Kind { Press, Move, Release, Cancel };
    // Queued before this frame runs; the first frame is 1.
    unsigned frame = 1;
    Kind kind = Kind::Press;
    engine::Vec2 point;  // design points
};

// Larger touch scripts are refused.
constexpr size_t kMaxTouchScript = 1024 * 1024;

struct HostOptions {
    bool help = false;
    bool version = false;
    bool verbose = false;
    bool headless = false;
    unsigned frames = 1;
    std::string screenshot;
    int width = 1136;
    int height = 640;
    std::string dataDir;
    std::string dataRoot;
    bool seeded = false;
    uint32_t seed = 0;
    // In the order of their frames (stable for one frame).
    std::vector<ScriptedTouch> touches;
};

// False with a message for the player on a bad command line.
bool parseCommandLine(const std::vector<std::string>& args, HostOptions& options, std::string& error);

// Entries separated by ';' or line breaks, '#' starts a comment:
//   F:X,Y          a tap: press on frame F, release on frame F + 1
//   F:press:X,Y    F:move:X,Y    F:release:X,Y    F:cancel:X,Y
bool parseTouchScript(const std::string& text, std::vector<ScriptedTouch>& touches, std::string& error);

std::string usageText();
// "puddlemoor 0.1.0"
std::string versionText();

}  // namespace platform
