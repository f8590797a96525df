/*
 * Turns a UTF-8 string into positioned bitmap-font quads and draws them. The factory goes through
 * initWithBMFont, which stores font, alignment and text and then calls layout; the two setters run
 * layout again, but only when the value really changes. layout rebuilds _placed and the content
 * size together, and draw just reads _placed, so a frame costs no text work. Whatever changes the
 * text or alignment must therefore end in layout.
 */
#include "engine/scene/Label.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/base/Utf8.h"
#include "engine/scene/Renderer.h"
#include "engine/scene/Stage.h"
#include "engine/store/FileSystem.h"

namespace engine {

// --- Label -----------------------------------------------------------------

Label::Label() { _anchorPoint = Vec2(0.5f, 0.5f); }

Label* Label::createWithBMFont(const std::string& fntName, const std::string& text, TextHAlignment alignment) {
    return createWith<Label>(&Label::initWithBMFont, fntName, text, alignment);
}

bool Label::initWithBMFont(const std::string& fntName, const std::string& text, TextHAlignment alignment) {
    BitmapFont* font = BitmapFont::getOrLoad(fntName);
    if (!font || !Node::init()) return false;
    _font.reset(font);
    // Members are written directly rather than through the setters, so layout runs once, with
    // font, alignment and text all in place.
    _alignment = alignment;
    _text = text;
    layout();
    return true;
}

void Label::setString(const std::string& text) {
    if (text == _text) return;
    _text = text;
    layout();
}

void Label::setAlignment(TextHAlignment alignment) {
    if (alignment == _alignment) return;
    _alignment = alignment;
    layout();
}

void Label::layout() {
    _placed.clear();
    if (!_font || _text.empty()) {
        // Without glyphs the size drops to zero too, so an emptied label does not keep its old
        // bounds.
        setContentSize(Size::ZERO);
        return;
    }
    const float factor = Stage::measures().contentScaleFactor;
    // Pass one: glyphs per line at pen positions from x = 0; line widths.
    std::vector<std::vector<PlacedGlyph>> lines(1);
    std::vector<float> widths(1, 0.f);
    // Zero stands for no left neighbour, at the start of the text and after each line break, so
    // kerning does not reach across lines.
    uint32_t previous = 0;
    for (size_t i = 0; i < _text.size();) {
        // The loop header has no step; i moves on only through nextCodepoint.
        uint32_t code = nextCodepoint(_text, i);
        if (code == '\n') {
            lines.emplace_back();
            widths.push_back(0.f);
            previous = 0;
            continue;
        }
        const BitmapFont::Glyph* glyph = code ? _font->findGlyph(code) : nullptr;
        // A skipped character leaves previous alone, so the glyphs on either side of it are kerned
        // as neighbours.
        if (!glyph) continue;
        auto kern = _font->_kerning.find({previous, code});
        // Kerning moves the pen before the quad is placed, so it shifts this glyph and all that
        // follow on the line.
        if (kern != _font->_kerning.end()) widths.back() += kern->second;
        const Size size = glyph->rectInPixels.size / factor;
        // Blank glyphs (spaces) only move the pen.
        if (size.width > 0 && size.height > 0) {
            PlacedGlyph placed;
            placed.rectInPixels = glyph->rectInPixels;
            placed.page = glyph->page;
            // Here y is relative to the line's top at 0: an offset of 2 and a height of 10 give an
            // origin of -12, so the glyph spans -12 to -2.
            placed.quad = Rect(widths.back() + glyph->xOffset, -glyph->yOffset - size.height, size.width, size.height);
            lines.back().push_back(placed);
        }
        widths.back() += glyph->xAdvance;
        previous = code;
    }
    // Pass two: align each line in the widest one; y from the top line down.
    float width = 0;
    for (float w : widths) width = std::max(width, w);
    const float lineHeight = _font->getLineHeight();
    const float height = lineHeight * float(lines.size());
    for (size_t l = 0; l < lines.size(); ++l) {
        // With a widest line of 100, a line of 60 shifts by 0, 20 or 40 for left, centre or right.
        float shift = _alignment == TextHAlignment::LEFT     ? 0.f
                      : _alignment == TextHAlignment::CENTER ? (width - widths[l]) / 2
                                                             : width - widths[l];
        // Two lines of height 20 get tops at 40 and 20, which leaves the bottom line resting on y
        // = 0.
        float top = height - lineHeight * float(l);
        for (PlacedGlyph g : lines[l]) {
            g.quad.origin += Vec2(shift, top);
            _placed.push_back(g);
        }
    }
    setContentSize(Size(width, height));
}

void Label::draw(Renderer& renderer, const AffineTransform& toWorld) {
    if (!_font) return;
    const Color4B color(_color, _opacity);
    for (const PlacedGlyph& g : _placed) {
        Texture2D* page = _font->getPage(g.page);
        if (!page) continue;
        float w = float(page->getPixelsWide()), h = float(page->getPixelsHigh());
        TexCoords area{g.rectInPixels.getMinX() / w, g.rectInPixels.getMinY() / h, g.rectInPixels.getMaxX() / w,
                       g.rectInPixels.getMaxY() / h};
        drawTexturedRect(renderer, page, toWorld, g.quad, area, color);
    }
}

}  // namespace engine
