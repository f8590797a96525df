#pragma once
// Bitmap-font labels (text BMFont ".fnt" with its page pictures).

#include <map>
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/scene/Texture.h"

namespace engine {

enum class TextHAlignment { LEFT, CENTER, RIGHT };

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

class Label : public Node {
public:
    Label();
    // Null when the font cannot be loaded.
    static Label* createWithBMFont(const std::string& fntName, const std::string& text,
                                   TextHAlignment alignment = TextHAlignment::LEFT);
    bool initWithBMFont(const std::string& fntName, const std::string& text, TextHAlignment alignment);

    // UTF-8; "\n" breaks lines (spaces after a break are kept); unknown
    // glyphs are skipped. The content size follows the layout.
    void setString(const std::string& text);
    const std::string& getString() const { return _text; }
    void setAlignment(TextHAlignment alignment);
    TextHAlignment getAlignment() const { return _alignment; }
    BitmapFont* getFont() const { return _font.get(); }

    struct PlacedGlyph {
        Rect quad;          // node space, points
        Rect rectInPixels;  // in the page
        int page = 0;
    };
    // The laid-out glyphs (for tests and drawing).
    const std::vector<PlacedGlyph>& getPlacedGlyphs() const { return _placed; }

    void draw(Renderer& renderer, const AffineTransform& toWorld) override;

private:
    void layout();

    RefPtr<BitmapFont> _font;
    std::string _text;
    TextHAlignment _alignment = TextHAlignment::LEFT;
    std::vector<PlacedGlyph> _placed;
};

}  // namespace engine
