/*
 * Draws one sprite frame as a three by three grid whose corners keep their size while the edges
 * and centre stretch. Initialisation looks the frame up and fits the cap insets inside it; after
 * that only the content size varies. pieceSpans splits that size along one axis, getPieceRect
 * combines two such splits into a quad, and draw pairs each quad with its part of the texture.
 * Nothing is cached between calls, so a new size takes effect at the next draw.
 */
#include "engine/scene/NineSliceSprite.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/scene/Renderer.h"

namespace engine {

NineSliceSprite::NineSliceSprite() { _anchorPoint = Vec2(0.5f, 0.5f); }

NineSliceSprite* NineSliceSprite::createWithSpriteFrameName(const std::string& frameName) {
    // The zero rectangle is ignored, because the true flag makes the initialiser compute thirds
    // itself.
    return createWith<NineSliceSprite>(&NineSliceSprite::initWithSpriteFrameName, frameName, Rect::ZERO, true);
}

NineSliceSprite* NineSliceSprite::createWithSpriteFrameName(const std::string& frameName, const Rect& capInsets) {
    return createWith<NineSliceSprite>(&NineSliceSprite::initWithSpriteFrameName, frameName, capInsets, false);
}

bool NineSliceSprite::initWithSpriteFrameName(const std::string& frameName, const Rect& capInsets,
                                              bool defaultInsets) {
    SpriteFrame* frame = SpriteFrameCache::getInstance().getSpriteFrameByName(frameName);
    if (!frame) {
        log("NineSliceSprite: no frame %s", frameName.c_str());
        return false;
    }
    if (!Node::init()) return false;
    _frame.reset(frame);
    Size size = frame->getRect().size;
    Rect insets = defaultInsets ? Rect(size.width / 3, size.height / 3, size.width / 3, size.height / 3) : capInsets;
    // Insets reaching outside the frame are pulled back inside it.
    float x = std::clamp(insets.origin.x, 0.f, size.width);
    float y = std::clamp(insets.origin.y, 0.f, size.height);
    // The extent is limited by what remains after the origin: in a frame 30 wide, an inset at x =
    // 20 with width 20 is cut to 10. This keeps the trailing cap from going negative.
    _capInsets = Rect(x, y, std::clamp(insets.size.width, 0.f, size.width - x),
                      std::clamp(insets.size.height, 0.f, size.height - y));
    Node::setContentSize(size);
    return true;
}

void NineSliceSprite::setContentSize(const Size& size) {
    // A negative size becomes zero, which makes draw skip the affected pieces.
    Node::setContentSize(Size(std::max(size.width, 0.f), std::max(size.height, 0.f)));
}

void NineSliceSprite::pieceSpans(float spans[3], bool columns) const {
    Size frameSize = _frame ? _frame->getRect().size : Size::ZERO;
    float whole = columns ? frameSize.width : frameSize.height;
    float target = columns ? _contentSize.width : _contentSize.height;
    float lead = columns ? _capInsets.origin.x : _capInsets.origin.y;
    float centre = columns ? _capInsets.size.width : _capInsets.size.height;
    // The trailing cap is whatever the leading cap and centre leave: 30 - 10 - 12 gives 8.
    float trail = whole - lead - centre;
    // Rows are listed bottom first; the insets measure from the top.
    if (!columns) std::swap(lead, trail);
    float caps = lead + trail;
    // Caps of 10 and 30 in a target of 20 give k = 0.5 and spans of 5, 0 and 15. The texture areas
    // stay whole, so corners are scaled down, not cropped.
    if (target < caps) {
        // Too small for the corners: they shrink together and the centre vanishes.
        float k = caps > 0 ? target / caps : 0.f;
        spans[0] = lead * k;
        spans[1] = 0.f;
        spans[2] = trail * k;
        return;
    }
    spans[0] = lead;
    // Only the centre absorbs the stretch: a target of 100 with caps totalling 40 leaves 60.
    spans[1] = target - caps;
    spans[2] = trail;
}

Rect NineSliceSprite::getPieceRect(int column, int row) const {
    if (column < 0 || column > 2 || row < 0 || row > 2) return Rect::ZERO;
    float w[3], h[3];
    pieceSpans(w, true);
    pieceSpans(h, false);
    float x = 0, y = 0;
    // A piece starts where the spans before it end.
    for (int i = 0; i < column; ++i) x += w[i];
    for (int i = 0; i < row; ++i) y += h[i];
    return Rect(x, y, w[column], h[row]);
}

void NineSliceSprite::draw(Renderer& renderer, const AffineTransform& toWorld) {
    Texture2D* texture = _frame ? _frame->getTexture() : nullptr;
    if (!texture) return;
    const Rect px = _frame->getRectInPixels();
    const Rect frame = _frame->getRect();
    // Converts insets from points to texture pixels; the width ratio serves both axes, and an
    // empty frame falls back to 1.
    const float factor = frame.size.width > 0 ? px.size.width / frame.size.width : 1.f;
    // Source edges in pixels: u left to right, v top to bottom.
    const float us[4] = {px.getMinX(), px.getMinX() + _capInsets.getMinX() * factor,
                         px.getMinX() + _capInsets.getMaxX() * factor, px.getMaxX()};
    const float vs[4] = {px.getMinY(), px.getMinY() + _capInsets.getMinY() * factor,
                         px.getMinY() + _capInsets.getMaxY() * factor, px.getMaxY()};
    const float tw = float(texture->getPixelsWide()), th = float(texture->getPixelsHigh());
    const Color4B color(_color, _opacity);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            Rect quad = getPieceRect(column, row);
            // Drops pieces without area, such as the centre ones when the caps fill the whole
            // target.
            if (quad.size.width <= 0 || quad.size.height <= 0) continue;
            // Row 0 is the bottom piece, which is the source's last band.
            int band = 2 - row;
            // The bottom row gives band 2, so it samples from vs[2] to vs[3].
            TexCoords area{us[column] / tw, vs[band] / th, us[column + 1] / tw, vs[band + 1] / th};
            drawTexturedRect(renderer, texture, toWorld, quad, area, color);
        }
    }
}

}  // namespace engine
