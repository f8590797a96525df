#pragma once
// Labels drawn with a bitmap font.

#include <string>
#include <vector>

#include "engine/scene/BitmapFont.h"
#include "engine/scene/Node.h"

namespace engine {

enum class TextHAlignment { LEFT, CENTER, RIGHT };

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
