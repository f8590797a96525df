/*
 * Draws a node's children clipped by a separate stencil subtree, which it owns by reference and
 * takes through enter, exit and cleanup itself. visit first records the stencil's quads in a
 * StencilCapture, then picks the cheaper quad mask or the general stencil pass. The stencil is
 * never added as a child, so Node's own traversal does not reach it.
 */
#include "engine/scene/ClippingNode.h"

#include <algorithm>
#include <vector>

#include "engine/scene/Renderer.h"

namespace engine {

ClippingNode::ClippingNode() = default;

ClippingNode::~ClippingNode() {
    if (_stencil) _stencil->release();
}

ClippingNode* ClippingNode::create() { return createWith<ClippingNode>(&ClippingNode::init); }

ClippingNode* ClippingNode::create(Node* stencil) {
    return createWith<ClippingNode>(&ClippingNode::initWithStencil, stencil);
}

bool ClippingNode::init() { return Node::init(); }

bool ClippingNode::initWithStencil(Node* stencil) {
    if (!init()) return false;
    setStencil(stencil);
    return true;
}

void ClippingNode::setStencil(Node* stencil) {
    if (stencil == _stencil) return;
    // The new stencil is retained before the old one is released, in case the old one holds the
    // last other reference to it. A running clipper also exits the old stencil before letting go
    // of it.
    if (stencil) stencil->retain();
    if (_stencil) {
        if (isRunning()) _stencil->onExit();
        _stencil->release();
    }
    _stencil = stencil;
    if (_stencil && isRunning()) _stencil->onEnter();
}

void ClippingNode::onEnter() {
    Node::onEnter();
    if (_stencil) _stencil->onEnter();
}

void ClippingNode::onExit() {
    // Reverse of onEnter: the stencil leaves before the node and its children do.
    if (_stencil) _stencil->onExit();
    Node::onExit();
}

void ClippingNode::cleanup() {
    if (_stencil) _stencil->cleanup();
    Node::cleanup();
}

namespace {

// Collects what a stencil subtree draws, to see whether it is one quad.
class StencilCapture : public Renderer {
public:
    struct Quad {
        const Texture2D* texture;
        QuadVertex corners[4];
        Color4B color;
    };
    void drawQuad(const Texture2D* texture, const QuadVertex corners[4], const Color4B& color) override {
        // The corners are copied because the caller's array need not outlive the call.
        Quad quad{texture, {corners[0], corners[1], corners[2], corners[3]}, color};
        quads.push_back(quad);
    }
    void beginStencil(bool, float) override { nested = true; }
    void beginClippedContent() override { nested = true; }
    void endClip() override { nested = true; }
    std::vector<Quad> quads;
    bool nested = false;
};

}  // namespace

void ClippingNode::visit(Renderer& renderer, const AffineTransform& parentToWorld) {
    if (!isVisible()) return;
    if (!_stencil) {
        Node::visit(renderer, parentToWorld);
        return;
    }
    // Node::visit applies this node's transform itself and so gets parentToWorld; the stencil is
    // visited directly and needs the product.
    const AffineTransform stencilParent = getNodeToParentTransform().concat(parentToWorld);
    StencilCapture capture;
    _stencil->visit(capture, stencilParent);
    // One textured quad as the stencil (an eye's white, a glass): the
    // renderer may clip by it in its batch, without the stencil buffer.
    if (!capture.nested && !_inverted && capture.quads.size() == 1 && capture.quads[0].texture) {
        const StencilCapture::Quad& quad = capture.quads[0];
        QuadMask mask;
        mask.texture = quad.texture;
        std::copy(quad.corners, quad.corners + 4, mask.corners);
        mask.opacity = quad.color.a;
        mask.alphaThreshold = _alphaThreshold;
        // On false nothing has been drawn yet, and the stencil pass below takes over.
        if (renderer.beginMask(mask)) {
            Node::visit(renderer, parentToWorld);
            renderer.endMask();
            return;
        }
    }
    renderer.beginStencil(_inverted, _alphaThreshold);
    // A flat stencil is replayed from the recorded quads. A nested one is visited again, as the
    // capture notes that clipping happened but not where among the quads.
    if (capture.nested) {
        _stencil->visit(renderer, stencilParent);
    } else {
        for (const StencilCapture::Quad& quad : capture.quads) renderer.drawQuad(quad.texture, quad.corners, quad.color);
    }
    renderer.beginClippedContent();
    Node::visit(renderer, parentToWorld);
    renderer.endClip();
}

}  // namespace engine
