#include "engine/scene/ClippingNode.h"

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
    if (_stencil) _stencil->onExit();
    Node::onExit();
}

void ClippingNode::cleanup() {
    if (_stencil) _stencil->cleanup();
    Node::cleanup();
}

void ClippingNode::visit(Renderer& renderer, const AffineTransform& parentToWorld) {
    if (!isVisible()) return;
    if (!_stencil) {
        Node::visit(renderer, parentToWorld);
        return;
    }
    renderer.beginStencil(_inverted, _alphaThreshold);
    _stencil->visit(renderer, getNodeToParentTransform().concat(parentToWorld));
    renderer.beginClippedContent();
    Node::visit(renderer, parentToWorld);
    renderer.endClip();
}

}  // namespace engine
