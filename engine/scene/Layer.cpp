/*
 * Sets a node up as a layer; the visible size is read once, at construction, and not followed
 * afterwards.
 */
#include "engine/scene/Layer.h"

#include "engine/scene/Stage.h"

namespace engine {

Layer::Layer() {
    _ignoreAnchorPointForPosition = true;
    _anchorPoint = Vec2::ANCHOR_MIDDLE;
    _contentSize = Stage::measures().visibleSize;
}

Layer* Layer::create() { return createWithInit<Layer>(); }

bool Layer::init() { return Node::init(); }

}  // namespace engine
