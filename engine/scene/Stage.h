#pragma once
// What the node tree reads of the engine above it. The tree sits below the
// modules that run the frame (actions, input, physics, app): the Director
// writes the screen's measures here and installs the frame's services, and
// a node reaches them only through this.

#include <cstddef>

#include "engine/base/Geometry.h"

namespace engine {

class Action;
class Node;
class PhysicsBody;
class PhysicsWorld;
class Scene;

// The screen in design points and the running scene; the Director writes it
// whenever one of them changes.
struct StageMeasures {
    Size visibleSize;
    Vec2 visibleOrigin;
    float contentScaleFactor = 1.f;
    Scene* runningScene = nullptr;
};

// The frame's services a node uses: its actions, its per-frame update, its
// touch listeners and its physics body.
class StageServices {
public:
    virtual ~StageServices() = default;

    virtual void addAction(Action* action, Node* target, bool paused) = 0;
    // Only when the action runs on target.
    virtual void removeAction(Action* action, Node* target) = 0;
    virtual void removeAllActionsFromTarget(Node* target) = 0;
    virtual void removeMoveActionsFromTarget(Node* target) = 0;
    virtual size_t getNumberOfRunningActionsInTarget(const Node* target) = 0;
    virtual void pauseTarget(Node* target) = 0;
    virtual void resumeTarget(Node* target) = 0;

    virtual void scheduleUpdate(Node* target) = 0;
    virtual void unscheduleUpdate(Node* target) = 0;

    virtual void removeEventListenersForTarget(Node* target) = 0;

    // A body joins and leaves the world of the node's scene with the node;
    // setting one replaces (and lets go) the node's old body.
    virtual void setPhysicsBody(Node* node, PhysicsBody* body) = 0;
    virtual void bodyEntered(Node* node) = 0;
    virtual void bodyLeft(Node* node) = 0;
    virtual void dropPhysicsBody(Node* node) = 0;
    // Null when it cannot be made.
    virtual PhysicsWorld* makePhysicsWorld(Scene* scene) = 0;
    virtual void dropPhysicsWorld(PhysicsWorld* world) = 0;
};

class Stage {
public:
    static const StageMeasures& measures() { return _measures; }
    static void setMeasures(const StageMeasures& measures) { _measures = measures; }
    // Before the Director installs its own, a node's calls are logged and
    // dropped.
    static StageServices& services();
    static void setServices(StageServices* services) { _services = services; }

private:
    static inline StageMeasures _measures;
    static inline StageServices* _services = nullptr;
};

}  // namespace engine
