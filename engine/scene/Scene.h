#pragma once
// The root of a running tree, optionally with a physics world.

#include "engine/scene/Node.h"

namespace engine {

class PhysicsWorld;

class Scene : public Node {
public:
    Scene();
    ~Scene() override;
    static Scene* create();
    // Gravity (0, -98) points per second squared, speed 1.
    static Scene* createWithPhysics();
    bool init() override;
    bool initWithPhysics();

    // Null for a scene without physics.
    PhysicsWorld* getPhysicsWorld() const { return _physicsWorld; }

private:
    // Made and dropped through the stage: physics sits above the tree.
    PhysicsWorld* _physicsWorld = nullptr;
};

}  // namespace engine
