/*
 * Sets up a tree's root with the stage's visible size, and borrows an optional physics world from
 * the stage's services, returning it on destruction.
 */
#include "engine/scene/Scene.h"

#include <utility>

#include "engine/scene/Stage.h"

namespace engine {

Scene::Scene() {
    _ignoreAnchorPointForPosition = true;
    _anchorPoint = Vec2::ANCHOR_MIDDLE;
    _contentSize = Stage::measures().visibleSize;
}

Scene::~Scene() {
    // Children leave before the world they may have bodies in.
    removeAllChildrenWithCleanup(true);
    // The member is cleared before the call, so getPhysicsWorld already gives null during it.
    if (_physicsWorld) Stage::services().dropPhysicsWorld(std::exchange(_physicsWorld, nullptr));
}

Scene* Scene::create() { return createWithInit<Scene>(); }

Scene* Scene::createWithPhysics() { return createWith<Scene>(&Scene::initWithPhysics); }

bool Scene::init() { return Node::init(); }

bool Scene::initWithPhysics() {
    if (!init()) return false;
    _physicsWorld = Stage::services().makePhysicsWorld(this);
    // Without a world the whole init fails.
    return _physicsWorld != nullptr;
}

}  // namespace engine
