#include "engine/scene/BitmapFont.h"

#include <cstdlib>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/scene/Stage.h"
#include "engine/scene/TextureCache.h"
#include "engine/store/FileSystem.h"

namespace engine {

namespace {

std::map<std::string, RefPtr<BitmapFont>>& fontCache() {
    static std::map<std::string, RefPtr<BitmapFont>> cache;
    return cache;
}

}  // namespace

// One ".fnt" line: the tag, then key=value pairs (values may be quoted).
struct FntLine {
    std::string tag;
    std::map<std::string, std::string> values;

    bool number(const char* key, float& out) const {
        auto it = values.find(key);
        if (it == values.end()) return false;
        char* end = nullptr;
        out = std::strtof(it->second.c_str(), &end);
        return end && *end == '\0' && !it->second.empty();
    }
};

namespace {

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
    auto it = fontCache().find(path);
    if (it != fontCache().end()) return it->second.get();
    std::string directory = path.substr(0, path.rfind('/') == std::string::npos ? 0 : path.rfind('/'));
    BitmapFont* font = createWithString(files.getStringFromFile(path), directory, true);
    if (!font) {
        logWarning("BitmapFont: cannot load %s", fntName.c_str());
        return nullptr;
    }
    fontCache()[path].reset(font);
    return font;
}

void BitmapFont::purgeCache() { fontCache().clear(); }

BitmapFont* BitmapFont::createWithString(const std::string& text, const std::string& directory, bool loadPages) {
    auto* font = new (std::nothrow) BitmapFont();
    if (!font) return nullptr;
    font->autorelease();
    std::vector<std::string> pageFiles;
    int pages = 0;
    if (!font->parse(text, pageFiles, pages)) return nullptr;
    if (loadPages && !font->loadPageTextures(pageFiles, pages, directory)) return nullptr;
    return font;
}

bool BitmapFont::parse(const std::string& text, std::vector<std::string>& pageFiles, int& pages) {
    const float factor = Stage::measures().contentScaleFactor;
    std::istringstream lines(text);
    bool common = false;
    for (std::string raw; std::getline(lines, raw);) {
        FntLine line = splitLine(raw);
        float v[3];
        if (line.tag == "common") {
            if (!line.number("lineHeight", v[0]) || !line.number("base", v[1]) || v[0] <= 0) return false;
            _lineHeight = v[0] / factor;
            _base = v[1] / factor;
            pages = line.number("pages", v[2]) ? int(v[2]) : 1;
            common = true;
        } else if (line.tag == "page") {
            if (!line.number("id", v[0]) || v[0] < 0 || v[0] > 15 || line.values["file"].empty()) return false;
            if (pageFiles.size() <= size_t(v[0])) pageFiles.resize(size_t(v[0]) + 1);
            pageFiles[size_t(v[0])] = line.values["file"];
        } else if (line.tag == "char") {
            if (!parseGlyph(line, factor)) return false;
        } else if (line.tag == "kerning") {
            if (!line.number("first", v[0]) || !line.number("second", v[1]) || !line.number("amount", v[2]))
                return false;
            _kerning[{uint32_t(v[0]), uint32_t(v[1])}] = v[2] / factor;
        }
    }
    if (!common || pages < 1 || pages > 16) return false;
    for (const auto& [code, glyph] : _glyphs)
        if (glyph.page < 0 || glyph.page >= pages) return false;
    return true;
}

bool BitmapFont::parseGlyph(const FntLine& line, float factor) {
    static const char* const keys[] = {"id", "x", "y", "width", "height", "xoffset", "yoffset", "xadvance"};
    float v[9];
    for (int k = 0; k < 8; ++k)
        if (!line.number(keys[k], v[k])) return false;
    if (v[0] < 0 || v[1] < 0 || v[2] < 0 || v[3] < 0 || v[4] < 0) return false;
    Glyph g;
    g.rectInPixels = Rect(v[1], v[2], v[3], v[4]);
    g.xOffset = v[5] / factor;
    g.yOffset = v[6] / factor;
    g.xAdvance = v[7] / factor;
    g.page = line.number("page", v[8]) ? int(v[8]) : 0;
    _glyphs[uint32_t(v[0])] = g;
    return true;
}

bool BitmapFont::loadPageTextures(const std::vector<std::string>& files, int pages, const std::string& directory) {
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

Texture2D* BitmapFont::getPage(int index) const {
    if (index < 0 || size_t(index) >= _pages.size()) return nullptr;
    return _pages[size_t(index)].get();
}

}  // namespace engine
