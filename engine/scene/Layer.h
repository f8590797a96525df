#pragma once
// Layers: full-screen containers whose position is their origin.

#include "engine/scene/Node.h"

namespace engine {

// Default anchor (0.5, 0.5), which pivots scale and rotation; the position
// is the origin whatever the anchor; default content size = visible size.
class Layer : public Node {
public:
    Layer();
    static Layer* create();
    bool init() override;
};

// A layer that fills its content rectangle with its own colour and opacity;
// its children are not dimmed with it.
class LayerColor : public Layer {
public:
    static LayerColor* create();
    static LayerColor* create(const Color4B& color);
    static LayerColor* create(const Color4B& color, float width, float height);
    bool init() override;
    virtual bool initWithColor(const Color4B& color);
    virtual bool initWithColor(const Color4B& color, float width, float height);

    void draw(Renderer& renderer, const AffineTransform& toWorld) override;
};

}  // namespace engine
