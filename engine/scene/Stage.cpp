/*
 * Gives nodes a services object to call even when none is installed. The fallback drops each call
 * and logs an error, but only once, so a node calling every frame does not flood the log.
 */
#include "engine/scene/Stage.h"

#include "engine/base/Log.h"

namespace engine {
namespace {

class NoServices final : public StageServices {
public:
    void addAction(Action*, Node*, bool) override { missing(); }
    void removeAction(Action*, Node*) override { missing(); }
    void removeAllActionsFromTarget(Node*) override { missing(); }
    void removeMoveActionsFromTarget(Node*) override { missing(); }
    // Zero is a true answer when no action can run, so this one logs nothing.
    size_t getNumberOfRunningActionsInTarget(const Node*) override { return 0; }
    void pauseTarget(Node*) override { missing(); }
    void resumeTarget(Node*) override { missing(); }
    void scheduleUpdate(Node*) override { missing(); }
    void unscheduleUpdate(Node*) override { missing(); }
    void removeEventListenersForTarget(Node*) override { missing(); }
    void setPhysicsBody(Node*, PhysicsBody*) override { missing(); }
    void bodyEntered(Node*) override { missing(); }
    void bodyLeft(Node*) override { missing(); }
    void dropPhysicsBody(Node*) override { missing(); }
    PhysicsWorld* makePhysicsWorld(Scene*) override {
        missing();
        // Null is the interface's own answer for a world that cannot be made.
        return nullptr;
    }
    void dropPhysicsWorld(PhysicsWorld*) override { missing(); }

private:
    void missing() {
        if (!_said) logError("Stage: no frame services installed; a node's call is dropped");
        _said = true;
    }
    bool _said = false;
};

}  // namespace

// Looked up on each call, so setting the services back to null brings the fallback back.
StageServices& Stage::services() {
    static NoServices none;
    return _services ? *_services : none;
}

}  // namespace engine
