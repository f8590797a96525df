#pragma once
// Draws its children only where its stencil subtree is drawn.

#include "engine/scene/Node.h"

namespace engine {

class ClippingNode : public Node {
public:
    ClippingNode();
    ~ClippingNode() override;
    static ClippingNode* create();
    static ClippingNode* create(Node* stencil);
    bool init() override;
    bool initWithStencil(Node* stencil);

    // The stencil is retained, entered and exited with the clipper, and may
    // be moved, rotated, flipped or change its frame.
    void setStencil(Node* stencil);
    Node* getStencil() const { return _stencil; }
    void setInverted(bool inverted) { _inverted = inverted; }
    bool isInverted() const { return _inverted; }
    // Children are drawn only where the stencil's alpha is above this; at 1
    // (the default) the stencil's whole quads count, transparent or not.
    void setAlphaThreshold(float threshold) { _alphaThreshold = threshold; }
    float getAlphaThreshold() const { return _alphaThreshold; }

    void onEnter() override;
    void onExit() override;
    void cleanup() override;
    void visit(Renderer& renderer, const AffineTransform& parentToWorld) override;

private:
    Node* _stencil = nullptr;
    bool _inverted = false;
    float _alphaThreshold = 1.f;
};

}  // namespace engine
