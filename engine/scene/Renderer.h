#pragma once
// What nodes hand the renderer while the tree is visited. Implemented by the
// GL renderer; a null renderer draws nothing (headless).

#include <cstdint>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

namespace engine {

class Texture2D;

// A texture area: left/right in u, top/bottom in v (v = 0 is the picture's
// top row). Swapping a pair flips the picture.
struct TexCoords {
    float left = 0.f, top = 0.f, right = 1.f, bottom = 1.f;
};

struct QuadVertex {
    Vec2 position;  // world space, design points
    Vec2 uv;        // texture coordinates, 0..1 (beyond 1 with repeat)
};

// A clipper's stencil when it is one textured quad: the quad, the colour it
// is drawn with (its alpha scales the mask) and the clipper's threshold.
struct QuadMask {
    const Texture2D* texture = nullptr;
    QuadVertex corners[4];
    uint8_t opacity = 255;
    float alphaThreshold = 1.f;
};

class Renderer {
public:
    virtual ~Renderer() = default;
    // Four corners: bottom-left, bottom-right, top-left, top-right.
    // texture null draws a solid quad.
    virtual void drawQuad(const Texture2D* texture, const QuadVertex corners[4], const Color4B& color) = 0;
    // A quad its caller knows covers with texels of one opaque colour (the
    // inside of a one-colour frame): at full opacity the renderer may draw
    // it without blending, and it reads the same texel wherever it samples.
    virtual void drawSolidQuad(const Texture2D* texture, const QuadVertex corners[4], const Color4B& color) {
        drawQuad(texture, corners, color);
    }
    // Clipping: the stencil subtree is drawn between beginStencil and
    // beginClippedContent, the content until endClip. Nests.
    virtual void beginStencil(bool inverted, float alphaThreshold) = 0;
    virtual void beginClippedContent() = 0;
    virtual void endClip() = 0;
    // Instead of the stencil calls, for a clipper whose stencil is one
    // textured quad: the quads until endMask show only where the mask's alpha
    // (times its opacity) is above the threshold, inside the mask's quad (a
    // threshold of 1 or more: all of the quad). False when this renderer
    // cannot: the clipper then uses the stencil calls.
    virtual bool beginMask(const QuadMask&) { return false; }
    virtual void endMask() {}
};

// Hands a node-space rectangle showing `area` of the texture to the renderer
// (solid: the area's texels are all one opaque colour). Inline: every sprite's draw
// calls it.
inline void drawTexturedRect(Renderer& renderer, const Texture2D* texture, const AffineTransform& toWorld,
                             const Rect& quad, const TexCoords& area, const Color4B& color, bool solid = false) {
    const float x0 = quad.getMinX(), x1 = quad.getMaxX(), y0 = quad.getMinY(), y1 = quad.getMaxY();
    const QuadVertex corners[4] = {
        {toWorld.apply(Vec2(x0, y0)), Vec2(area.left, area.bottom)},
        {toWorld.apply(Vec2(x1, y0)), Vec2(area.right, area.bottom)},
        {toWorld.apply(Vec2(x0, y1)), Vec2(area.left, area.top)},
        {toWorld.apply(Vec2(x1, y1)), Vec2(area.right, area.top)},
    };
    if (solid)
        renderer.drawSolidQuad(texture, corners, color);
    else
        renderer.drawQuad(texture, corners, color);
}

class NullRenderer : public Renderer {
public:
    void drawQuad(const Texture2D*, const QuadVertex[4], const Color4B&) override { ++quads; }
    void beginStencil(bool, float) override {}
    void beginClippedContent() override {}
    void endClip() override {}
    unsigned quads = 0;
};

}  // namespace engine
