#pragma once
// Bitmap fonts: text BMFont ".fnt" files with their page pictures.

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/scene/Texture.h"

namespace engine {

struct FntLine;

// A parsed ".fnt": glyph metrics in points (pixels / content scale factor).
class BitmapFont : public Ref {
public:
    struct Glyph {
        Rect rectInPixels;  // in the page, y from the top
        float xOffset = 0, yOffset = 0, xAdvance = 0;  // points
        int page = 0;
    };
    BitmapFont() = default;
    // Cached by name; null with a log line when missing or malformed.
    static BitmapFont* getOrLoad(const std::string& fntName);
    // Parses ".fnt" text; pages are loaded from `directory`, or left empty
    // when `loadPages` is false (layout only).
    static BitmapFont* createWithString(const std::string& text, const std::string& directory,
                                        bool loadPages);
    static void purgeCache();

    float getLineHeight() const { return _lineHeight; }
    float getBase() const { return _base; }
    const Glyph* findGlyph(uint32_t codepoint) const;
    Texture2D* getPage(int index) const;

private:
    bool parse(const std::string& text, std::vector<std::string>& pageFiles, int& pages);
    bool parseGlyph(const FntLine& line, float factor);
    bool loadPageTextures(const std::vector<std::string>& files, int pages, const std::string& directory);

    float _lineHeight = 0;
    float _base = 0;
    std::map<uint32_t, Glyph> _glyphs;
    std::vector<RefPtr<Texture2D>> _pages;
    std::map<std::pair<uint32_t, uint32_t>, float> _kerning;
    friend class Label;
};

}  // namespace engine
