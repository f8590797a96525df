/*
 * Turns the text of a ".fnt" file into glyph, kerning and page tables, and caches the resulting
 * fonts by full path. getOrLoad finds the file and calls createWithString, which runs parse and
 * then, if asked, loadPageTextures. splitLine cuts each line into a tag and key=value pairs, and
 * FntLine's number and whole convert the values with range checks. One bad value in a line that is
 * used rejects the whole font. parse has to come first, because loadPageTextures indexes pages by
 * the numbers it has checked.
 */
#include "engine/scene/BitmapFont.h"

#include <cerrno>
#include <cstdlib>
#include <sstream>

#include "engine/base/EngineState.h"
#include "engine/base/Log.h"
#include "engine/scene/Stage.h"
#include "engine/scene/TextureCache.h"
#include "engine/store/FileSystem.h"

namespace engine {

namespace {

// The first call also enrolls a callback with EngineState that empties the map. The callback can
// name cache without capturing it because cache is static.
std::map<std::string, RefPtr<BitmapFont>>& fontCache() {
    static std::map<std::string, RefPtr<BitmapFont>> cache;
    [[maybe_unused]] static const bool enrolled =
        EngineState::enroll(EngineService::BitmapFonts, [] { cache.clear(); });
    return cache;
}

}  // namespace

// Bounds of a font's numbers, so that none is NaN, infinite or beyond what
// a cast can hold: metrics in pixels, pages, Unicode code points.
constexpr float kMetricLimit = 100000.f;
// A count may reach 16, so page ids run from 0 to 15.
constexpr long kPageLimit = 16;
constexpr long kLastCodepoint = 0x10FFFF;

// One ".fnt" line: the tag, then key=value pairs (values may be quoted).
struct FntLine {
    std::string tag;
    std::map<std::string, std::string> values;

    bool has(const char* key) const { return values.count(key) != 0; }
    // A number within [low, high]; NaN and infinities are never within.
    bool number(const char* key, float& out, float low = -kMetricLimit, float high = kMetricLimit) const {
        // The whole text must be consumed, so "12px" fails at 'p'. strtof does accept "nan", but
        // both range comparisons are false for it. out may be overwritten even when the result is
        // false.
        auto it = values.find(key);
        if (it == values.end() || it->second.empty()) return false;
        char* end = nullptr;
        out = std::strtof(it->second.c_str(), &end);
        return end && *end == '\0' && out >= low && out <= high;
    }
    // A whole number within [low, high].
    bool whole(const char* key, long& out, long low, long high) const {
        auto it = values.find(key);
        if (it == values.end() || it->second.empty()) return false;
        char* end = nullptr;
        // strtol reports overflow only through errno and never clears it, so an old error would
        // otherwise reject a good number. "12.5" fails because parsing stops at the dot.
        errno = 0;
        out = std::strtol(it->second.c_str(), &end, 10);
        return end && *end == '\0' && errno == 0 && out >= low && out <= high;
    }
};

namespace {

// For example, page id=0 file="my font.png" gives the tag page, id as 0 and file as my font.png,
// the quotes keeping the space. A key without '=' gets an empty value, a repeated key keeps its
// last value, and an unclosed quote runs to the end of the line.
FntLine splitLine(const std::string& line) {
    FntLine out;
    size_t i = 0, n = line.size();
    auto skipSpace = [&] { while (i < n && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i; };
    skipSpace();
    while (i < n && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') out.tag += line[i++];
    while (true) {
        skipSpace();
        if (i >= n) break;
        std::string key, value;
        while (i < n && line[i] != '=' && line[i] != ' ' && line[i] != '\t') key += line[i++];
        if (i < n && line[i] == '=') {
            ++i;
            if (i < n && line[i] == '"') {
                ++i;
                while (i < n && line[i] != '"') value += line[i++];
                ++i;
            } else {
                while (i < n && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') value += line[i++];
            }
        }
        out.values[key] = value;
    }
    return out;
}

}  // namespace

// --- BitmapFont -------------------------------------------------------------

BitmapFont* BitmapFont::getOrLoad(const std::string& fntName) {
    FileSystem& files = FileSystem::getInstance();
    std::string path = files.fullPathForFilename(fntName);
    if (path.empty()) {
        logWarning("BitmapFont: cannot find %s", fntName.c_str());
        return nullptr;
    }
    // A font that failed stays failed (null): it is not read again.
    auto it = fontCache().find(path);
    // The key is the full path, so different names that resolve to one file share a font. The
    // caller gets a plain pointer and must retain the font to keep it past purgeCache.
    if (it != fontCache().end()) return it->second.get();
    // "fonts/a.fnt" gives "fonts"; a path without a slash gives an empty directory, and page files
    // are then looked up by bare name.
    std::string directory = path.substr(0, path.rfind('/') == std::string::npos ? 0 : path.rfind('/'));
    BitmapFont* font = createWithString(files.getStringFromFile(path), directory, true);
    if (!font) logWarning("BitmapFont: cannot load %s", fntName.c_str());
    // Stored even when null, which is how a failure is remembered until the cache is cleared.
    fontCache()[path].reset(font);
    return font;
}

void BitmapFont::purgeCache() { fontCache().clear(); }

BitmapFont* BitmapFont::createWithString(const std::string& text, const std::string& directory, bool loadPages) {
    auto* font = new (std::nothrow) BitmapFont();
    if (!font) return nullptr;
    // Autoreleased at once, so the early returns below need no cleanup of their own.
    font->autorelease();
    std::vector<std::string> pageFiles;
    int pages = 0;
    if (!font->parse(text, pageFiles, pages)) return nullptr;
    if (loadPages && !font->loadPageTextures(pageFiles, pages, directory)) return nullptr;
    return font;
}

// Lines may come in any order, except that tags other than these four are skipped. Metrics are
// divided by the content scale factor: lineHeight=32 at factor 2 is kept as 16.
bool BitmapFont::parse(const std::string& text, std::vector<std::string>& pageFiles, int& pages) {
    const float factor = Stage::measures().contentScaleFactor;
    std::istringstream lines(text);
    bool common = false;
    for (std::string raw; std::getline(lines, raw);) {
        FntLine line = splitLine(raw);
        float v[3];
        long n[2];
        if (line.tag == "common") {
            // The range for lineHeight admits 0, so the last test is what refuses it; a zero line
            // height is not a usable font.
            if (!line.number("lineHeight", v[0], 0.f) || !line.number("base", v[1]) || v[0] <= 0) return false;
            _lineHeight = v[0] / factor;
            _base = v[1] / factor;
            // A common line without a pages key means one page.
            n[0] = 1;
            if (line.has("pages") && !line.whole("pages", n[0], 1, kPageLimit)) return false;
            pages = int(n[0]);
            common = true;
        } else if (line.tag == "page") {
            // operator[] adds an empty string for a missing key, so a missing and an empty file
            // name are refused alike.
            if (!line.whole("id", n[0], 0, kPageLimit - 1) || line.values["file"].empty()) return false;
            // Ids may arrive out of order: id=2 first makes three slots, two of them blank. A slot
            // still blank below the page count makes loadPageTextures fail.
            if (pageFiles.size() <= size_t(n[0])) pageFiles.resize(size_t(n[0]) + 1);
            pageFiles[size_t(n[0])] = line.values["file"];
        } else if (line.tag == "char") {
            if (!parseGlyph(line, factor)) return false;
        } else if (line.tag == "kerning") {
            if (!line.whole("first", n[0], 0, kLastCodepoint) || !line.whole("second", n[1], 0, kLastCodepoint) ||
                !line.number("amount", v[2]))
                return false;
            _kerning[{uint32_t(n[0]), uint32_t(n[1])}] = v[2] / factor;
        }
    }
    // The common line has checked the page count.
    if (!common) return false;
    // Checked only now because char lines may precede the common line. With pages=1, a glyph on
    // page 1 is refused here.
    for (const auto& [code, glyph] : _glyphs)
        if (glyph.page < 0 || glyph.page >= pages) return false;
    return true;
}

bool BitmapFont::parseGlyph(const FntLine& line, float factor) {
    static const char* const keys[] = {"x", "y", "width", "height", "xoffset", "yoffset", "xadvance"};
    float v[7];
    // The first four keys form the rectangle and may not be negative; offsets and advance may be.
    for (int k = 0; k < 7; ++k)
        if (!line.number(keys[k], v[k], k < 4 ? 0.f : -kMetricLimit)) return false;
    long code = 0, page = 0;
    if (!line.whole("id", code, 0, kLastCodepoint)) return false;
    if (line.has("page") && !line.whole("page", page, 0, kPageLimit - 1)) return false;
    Glyph g;
    // The rectangle stays in pixels to address the page picture, while the offsets and advance
    // below become points.
    g.rectInPixels = Rect(v[0], v[1], v[2], v[3]);
    g.xOffset = v[4] / factor;
    g.yOffset = v[5] / factor;
    g.xAdvance = v[6] / factor;
    g.page = int(page);
    _glyphs[uint32_t(code)] = g;
    return true;
}

bool BitmapFont::loadPageTextures(const std::vector<std::string>& files, int pages, const std::string& directory) {
    // Too few page names fail; names beyond the page count are ignored.
    if (int(files.size()) < pages) return false;
    for (int k = 0; k < pages; ++k) {
        const std::string& file = files[size_t(k)];
        Texture2D* page = file.empty() ? nullptr
                                       : TextureCache::getInstance().addImage(directory.empty() ? file
                                                                                                : directory + "/" + file);
        if (!page) return false;
        _pages.emplace_back(page);
    }
    // Every glyph must lie inside its page.
    for (const auto& [code, glyph] : _glyphs) {
        // parse kept glyph.page below pages and the loop above added one texture per page, so the
        // index is in range. A glyph with x=250 and width=10 ends at 260 and is refused on a page
        // 256 wide.
        const Texture2D* page = _pages[size_t(glyph.page)].get();
        if (glyph.rectInPixels.getMaxX() > float(page->getPixelsWide()) ||
            glyph.rectInPixels.getMaxY() > float(page->getPixelsHigh()))
            return false;
    }
    return true;
}

const BitmapFont::Glyph* BitmapFont::findGlyph(uint32_t codepoint) const {
    auto it = _glyphs.find(codepoint);
    return it == _glyphs.end() ? nullptr : &it->second;
}

// Null for every index when the font was made with loadPages false.
Texture2D* BitmapFont::getPage(int index) const {
    if (index < 0 || size_t(index) >= _pages.size()) return nullptr;
    return _pages[size_t(index)].get();
}

}  // namespace engine
