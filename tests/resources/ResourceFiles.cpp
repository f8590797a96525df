/*
 * Turns brace patterns into file names and pulls a few facts straight out of plist, PNG and MP3
 * files for the tests to check. The readers don't throw on bad content: the sheet and PNG readers
 * leave ok false, and the MP3 reader returns a negative length. Callers therefore check the result
 * before using the values.
 */
#include "ResourceFiles.h"

#include <tinyxml2.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace resources {

std::string resourceDir() { return std::string(PUDDLEMOOR_BINARY_DIR) + "/Resources"; }

bool fileExists(const std::string& path) { return std::ifstream(path).good(); }

// Expands the first brace group and recurses on the text after it, so the leftmost group varies
// slowest: "a_{b,g}_{0..1}" gives a_b_0, a_b_1, a_g_0, a_g_1. Every '{' needs a '}' after it.
std::vector<std::string> expand(const std::string& pattern) {
    size_t open = pattern.find('{');
    if (open == std::string::npos) return {pattern};
    size_t close = pattern.find('}', open);
    std::string inside = pattern.substr(open + 1, close - open - 1);
    std::string head = pattern.substr(0, open), tail = pattern.substr(close + 1);
    std::vector<std::string> choices;
    size_t dots = inside.find("..");
    if (dots != std::string::npos) {
        // Both ends are included, and a range whose start exceeds its end yields no names. Leading
        // zeros are lost, as the numbers are printed afresh.
        int from = std::atoi(inside.substr(0, dots).c_str()), to = std::atoi(inside.substr(dots + 2).c_str());
        for (int i = from; i <= to; ++i) choices.push_back(std::to_string(i));
    } else {
        std::stringstream ss(inside);
        for (std::string item; std::getline(ss, item, ',');) choices.push_back(item);
    }
    std::vector<std::string> out;
    for (const std::string& c : choices)
        for (const std::string& rest : expand(tail)) out.push_back(head + c + rest);
    return out;
}

namespace {

// Ignores all punctuation between numbers, so "{{2,3},{40,50}}" becomes 2, 3, 40, 50.
std::vector<double> numbers(const std::string& text) {
    std::vector<double> out;
    const char* p = text.c_str();
    while (*p) {
        if ((*p >= '0' && *p <= '9') || *p == '-' || *p == '.') {
            char* end = nullptr;
            out.push_back(std::strtod(p, &end));
            p = end;
        } else {
            ++p;
        }
    }
    return out;
}

// A plist dict stores each key and its value as neighbouring siblings, so the value is the element
// right after the matching key.
const tinyxml2::XMLElement* valueOf(const tinyxml2::XMLElement* dict, const char* key) {
    for (const tinyxml2::XMLElement* e = dict->FirstChildElement("key"); e; e = e->NextSiblingElement("key"))
        if (e->GetText() && std::string(e->GetText()) == key) return e->NextSiblingElement();
    return nullptr;
}

std::string textOf(const tinyxml2::XMLElement* e) { return e && e->GetText() ? e->GetText() : ""; }

}  // namespace

Sheet readSheet(const std::string& plistPath) {
    Sheet sheet;
    tinyxml2::XMLDocument doc;
    if (doc.LoadFile(plistPath.c_str()) != tinyxml2::XML_SUCCESS) return sheet;
    const tinyxml2::XMLElement* plist = doc.FirstChildElement("plist");
    const tinyxml2::XMLElement* root = plist ? plist->FirstChildElement("dict") : nullptr;
    if (!root) return sheet;
    const tinyxml2::XMLElement* frames = valueOf(root, "frames");
    const tinyxml2::XMLElement* meta = valueOf(root, "metadata");
    if (!frames || !meta) return sheet;
    sheet.textureFile = textOf(valueOf(meta, "textureFileName"));
    for (const tinyxml2::XMLElement* k = frames->FirstChildElement("key"); k; k = k->NextSiblingElement("key")) {
        const tinyxml2::XMLElement* d = k->NextSiblingElement("dict");
        if (!d || !k->GetText()) return sheet;
        SheetFrame f;
        std::vector<double> r = numbers(textOf(valueOf(d, "frame")));
        std::vector<double> o = numbers(textOf(valueOf(d, "offset")));
        std::vector<double> s = numbers(textOf(valueOf(d, "sourceSize")));
        // A missing entry arrives here as an empty list. One bad frame ends the read with ok still
        // false, though frames read earlier stay in the map.
        if (r.size() != 4 || o.size() != 2 || s.size() != 2) return sheet;
        f = {r[0], r[1], r[2], r[3], o[0], o[1], s[0], s[1], false};
        const tinyxml2::XMLElement* rot = valueOf(d, "rotated");
        // A plist boolean is the element's name, <true/> or <false/>, not its text.
        f.rotated = rot && std::string(rot->Name()) == "true";
        sheet.frames[k->GetText()] = f;
    }
    sheet.ok = !sheet.textureFile.empty();
    return sheet;
}

PngSize readPngSize(const std::string& path) {
    PngSize size;
    std::string data = readFile(path);
    // Width and height are big-endian at bytes 16 and 20, so 24 bytes suffice. The compare skips
    // the signature's non-text first byte.
    if (data.size() < 24 || data.compare(1, 3, "PNG") != 0) return size;
    auto be32 = [&](size_t at) {
        // Without the uint8_t cast, a signed char of 0x80 or more would spread its sign over the
        // higher bytes.
        return (uint32_t(uint8_t(data[at])) << 24) | (uint32_t(uint8_t(data[at + 1])) << 16) |
               (uint32_t(uint8_t(data[at + 2])) << 8) | uint32_t(uint8_t(data[at + 3]));
    };
    size.width = int(be32(16));
    size.height = int(be32(20));
    size.ok = true;
    return size;
}

double mp3Seconds(const std::string& path) {
    std::string d = readFile(path);
    size_t i = 0;
    // The tag length holds 7 bits per byte and excludes the 10-byte header: bytes 0, 0, 2, 1 mean
    // 257, so audio starts at 267.
    if (d.size() > 10 && d.compare(0, 3, "ID3") == 0)
        i = 10 + ((size_t(d[6] & 0x7f) << 21) | (size_t(d[7] & 0x7f) << 14) | (size_t(d[8] & 0x7f) << 7) |
                  size_t(d[9] & 0x7f));
    static const int kbps[16] = {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0};
    static const int rates[4] = {44100, 48000, 32000, 0};
    double seconds = 0;
    int frames = 0;
    while (i + 4 <= d.size()) {
        auto b = [&](size_t k) { return uint8_t(d[i + k]); };
        // MPEG-1 Layer III only: the tool writes nothing else.
        if (b(0) != 0xff || (b(1) & 0xfe) != 0xfa) break;
        int bitrate = kbps[b(2) >> 4], rate = rates[(b(2) >> 2) & 3], pad = (b(2) >> 1) & 1;
        if (!bitrate || !rate) break;
        // At 128 kbps and 44100 Hz this steps 417 bytes, or 418 with padding, to the next header.
        i += size_t(144 * bitrate * 1000 / rate + pad);
        seconds += 1152.0 / rate;
        ++frames;
    }
    // Trailing data that is not a frame just ends the sum.
    return frames > 0 ? seconds : -1;
}

}  // namespace resources
