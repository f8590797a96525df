#pragma once
// Runs every node's actions once per frame; the Director holds the one.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/actions/ActionBase.h"

namespace engine {

class ActionManager {
public:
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
    // One per node with actions, in the order the nodes got their first one,
    // side by side in one array the frame walks front to back. A node finds
    // its entry by the index it keeps. Slots and entries are only emptied
    // while the manager may be inside a step; sweep() drops them once no
    // step is running. Entries move when the array grows, so they are
    // reached by index across anything that may run a callback.
    struct Entry {
        static constexpr uint32_t kInline = 3;
        Node* target = nullptr;
        // Most nodes run one to three actions: those sit in the entry itself.
        Action* inlineSlots[kInline] = {};
        std::vector<Action*> moreSlots;
        uint32_t size = 0;
        bool paused = false;
        bool dead = false;

        Action*& slot(size_t i) { return i < kInline ? inlineSlots[i] : moreSlots[i - kInline]; }
        Action* slot(size_t i) const { return i < kInline ? inlineSlots[i] : moreSlots[i - kInline]; }
        void push(Action* action);
        // Drops the emptied slots, keeping the others in order.
        void compact();
    };

    Entry* entryOf(const Node* target);
    uint32_t entryFor(Node* target);
    void startSlot(uint32_t entry, uint32_t index);
    void removeSlot(uint32_t entry, uint32_t index);
    void sweep();
    void releaseRemoved();
    int _updating = 0;
    bool _dirty = false;
    std::vector<Entry> _entries;
    std::vector<Action*> _releaseAfterStep;
};

}  // namespace engine
