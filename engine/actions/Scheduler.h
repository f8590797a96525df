#pragma once
// Per-node per-frame updates, called in the order nodes asked for them; the
// Director holds the one.

#include <vector>

namespace engine {

class Node;

class Scheduler {
public:
    void scheduleUpdate(Node* node);
    // Safe from inside an update, also for nodes still to be updated.
    void unscheduleUpdate(Node* node);
    bool isScheduled(const Node* node) const;
    // Only nodes in the running scene (isRunning) are updated.
    void update(float dt);
    void removeAll();

private:
    std::vector<Node*> _nodes;
    bool _updating = false;
    bool _dirty = false;
};

}  // namespace engine
