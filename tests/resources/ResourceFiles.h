#pragma once
// Small readers for what the engine does not read itself: the names in the
// sheet's property list, PNG sizes and MP3 frame headers.

#include <map>
#include <string>
#include <vector>

#include "tests/support/ReadFile.h"

namespace resources {

std::string resourceDir();  // <build>/Resources
using testfiles::readFile;
bool fileExists(const std::string& path);

// "{0..3}" ranges and "{a,b}" choices, expanded in order.
std::vector<std::string> expand(const std::string& pattern);

struct SheetFrame {
    double x = 0, y = 0, w = 0, h = 0;  // frame rect in the texture, pixels
    double offsetX = 0, offsetY = 0;
    double sourceW = 0, sourceH = 0;
    bool rotated = false;
};
struct Sheet {
    std::map<std::string, SheetFrame> frames;
    std::string textureFile;
    bool ok = false;
};
Sheet readSheet(const std::string& plistPath);

struct PngSize {
    int width = 0, height = 0;
    bool ok = false;
};
PngSize readPngSize(const std::string& path);

// Seconds of an MPEG audio file, from its frame headers; negative when the
// file is not MP3.
double mp3Seconds(const std::string& path);

}  // namespace resources
