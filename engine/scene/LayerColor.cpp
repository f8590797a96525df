/*
 * Fills a layer's rectangle with a single untextured quad. Each create function and init ends in
 * the three-argument initWithColor, which splits the colour into the node's _color and _opacity,
 * so later setColor and setOpacity calls change the fill.
 */
#include "engine/scene/LayerColor.h"

#include "engine/scene/Renderer.h"
#include "engine/scene/Stage.h"

namespace engine {

LayerColor* LayerColor::create() { return createWithInit<LayerColor>(); }

LayerColor* LayerColor::create(const Color4B& color) {
    // initWithColor is overloaded, so the cast is needed to choose which one's address is passed.
    return createWith<LayerColor>(static_cast<bool (LayerColor::*)(const Color4B&)>(&LayerColor::initWithColor),
                                  color);
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
    return createWith<LayerColor>(
        static_cast<bool (LayerColor::*)(const Color4B&, float, float)>(&LayerColor::initWithColor), color, width,
        height);
}

// Starts with opacity 0, so draw returns early until an opacity is set.
bool LayerColor::init() { return initWithColor(Color4B(0, 0, 0, 0)); }

bool LayerColor::initWithColor(const Color4B& color) {
    Size visible = Stage::measures().visibleSize;
    return initWithColor(color, visible.width, visible.height);
}

bool LayerColor::initWithColor(const Color4B& color, float width, float height) {
    if (!Layer::init()) return false;
    _color = Color3B(color.r, color.g, color.b);
    _opacity = color.a;
    setContentSize(Size(width, height));
    return true;
}

void LayerColor::draw(Renderer& renderer, const AffineTransform& toWorld) {
    if (_opacity == 0) return;
    const float w = _contentSize.width, h = _contentSize.height;
    // Corners run lower left, lower right, upper left, upper right, not round the outline.
    const QuadVertex corners[4] = {{toWorld.apply(Vec2(0, 0)), Vec2(0, 0)},
                                   {toWorld.apply(Vec2(w, 0)), Vec2(1, 0)},
                                   {toWorld.apply(Vec2(0, h)), Vec2(0, 1)},
                                   {toWorld.apply(Vec2(w, h)), Vec2(1, 1)}};
    renderer.drawQuad(nullptr, corners, Color4B(_color, _opacity));
}

}  // namespace engine
