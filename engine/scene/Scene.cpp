#include "engine/scene/Scene.h"

#include "engine/app/Director.h"
#include "engine/physics/Physics.h"

namespace engine {

Scene::Scene() {
    _ignoreAnchorPointForPosition = true;
    _anchorPoint = Vec2::ANCHOR_MIDDLE;
    _contentSize = Director::getInstance().getVisibleSize();
}

Scene::~Scene() {
    // Children leave before the world they may have bodies in.
    removeAllChildrenWithCleanup(true);
    _physicsWorld.reset();
}

Scene* Scene::create() { return createWithInit<Scene>(); }

Scene* Scene::createWithPhysics() { return createWith<Scene>(&Scene::initWithPhysics); }

bool Scene::init() { return Node::init(); }

bool Scene::initWithPhysics() {
    if (!init()) return false;
    _physicsWorld.reset(new (std::nothrow) PhysicsWorld(this));
    return _physicsWorld != nullptr;
}

}  // namespace engine
