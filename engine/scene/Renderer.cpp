/*
 * Turns a node-space rectangle into four world-space corners with texture coordinates and passes
 * them to the renderer as one quad.
 */
#include "engine/scene/Renderer.h"

namespace engine {

void drawTexturedRect(Renderer& renderer, const Texture2D* texture, const AffineTransform& toWorld,
                      const Rect& quad, const TexCoords& area, const Color4B& color, bool opaque) {
    const float x0 = quad.getMinX(), x1 = quad.getMaxX(), y0 = quad.getMinY(), y1 = quad.getMaxY();
    // Node y grows upwards and v downwards, so y0 pairs with area.bottom.
    const QuadVertex corners[4] = {
        {toWorld.apply(Vec2(x0, y0)), Vec2(area.left, area.bottom)},
        {toWorld.apply(Vec2(x1, y0)), Vec2(area.right, area.bottom)},
        {toWorld.apply(Vec2(x0, y1)), Vec2(area.left, area.top)},
        {toWorld.apply(Vec2(x1, y1)), Vec2(area.right, area.top)},
    };
    if (opaque)
        renderer.drawOpaqueQuad(texture, corners, color);
    else
        renderer.drawQuad(texture, corners, color);
}

}  // namespace engine
