#include "engine/scene/Layer.h"

#include "engine/app/Director.h"

namespace engine {

Layer::Layer() {
    _ignoreAnchorPointForPosition = true;
    _anchorPoint = Vec2::ANCHOR_MIDDLE;
    _contentSize = Director::getInstance().getVisibleSize();
}

Layer* Layer::create() { return createWithInit<Layer>(); }

bool Layer::init() { return Node::init(); }

}  // namespace engine
