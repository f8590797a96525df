#pragma once
// A layer filled with one colour.

#include "engine/base/Color.h"
#include "engine/scene/Layer.h"

namespace engine {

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
