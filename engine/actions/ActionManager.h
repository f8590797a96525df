#pragma once
// Runs every node's actions once per frame.

#include <map>
#include <vector>

#include "engine/actions/ActionBase.h"

namespace engine {

class ActionManager {
public:
    static ActionManager& getInstance();
    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    void removeAllActionsFromTarget(Node* target);
    void removeMoveActionsFromTarget(Node* target);
    size_t getNumberOfRunningActionsInTarget(const Node* target) const;
    // Actions of nodes outside the running scene wait until they enter.
    void resumeTarget(Node* target);
    void pauseTarget(Node* target);
    void update(float dt);
    // Drops everything (a new test, a scene switch that released its tree).
    void removeAll();

private:
    struct Entry;
    Entry* entryFor(Node* target, bool create);
    void startSlot(Entry* entry, size_t index);
    void removeSlot(Entry* entry, size_t index);
    void sweep();
    int _updating = 0;
    bool _dirty = false;
    std::vector<Entry*> _entries;
    std::map<const Node*, Entry*> _byTarget;
    Entry* _current = nullptr;
};

}  // namespace engine
