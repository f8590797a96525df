#pragma once
// Runs every node's actions once per frame.

#include <cstddef>
#include <deque>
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
    // Slots and entries are only emptied while the manager may be inside a
    // step; they are freed by sweep() once no step is running.
    struct Entry {
        struct Slot {
            Action* action = nullptr;
            bool started = false;
        };
        // Most nodes run one to three actions: those sit in the entry itself,
        // so the frame loop reads them without another jump through memory.
        class Slots {
        public:
            size_t size() const { return _size; }
            bool empty() const { return _size == 0; }
            Slot& operator[](size_t i) { return i < kInline ? _inline[i] : _more[i - kInline]; }
            const Slot& operator[](size_t i) const { return i < kInline ? _inline[i] : _more[i - kInline]; }
            void push_back(const Slot& slot) {
                if (_size < kInline) _inline[_size] = slot;
                else _more.push_back(slot);
                ++_size;
            }
            // Drops the emptied slots, keeping the others in order.
            void compact() {
                size_t kept = 0;
                for (size_t i = 0; i < _size; ++i)
                    if ((*this)[i].action) (*this)[kept++] = (*this)[i];
                _size = kept;
                _more.resize(kept > kInline ? kept - kInline : 0);
            }

        private:
            static constexpr size_t kInline = 3;
            Slot _inline[kInline];
            std::vector<Slot> _more;
            size_t _size = 0;
        };
        Node* target = nullptr;
        Slots slots;
        bool paused = false;
        bool dead = false;
    };

    Entry* entryFor(Node* target, bool create);
    void startSlot(Entry* entry, size_t index);
    void removeSlot(Entry* entry, size_t index);
    void sweep();
    void releaseRemoved();
    int _updating = 0;
    bool _dirty = false;
    std::vector<Entry*> _entries;
    std::deque<Entry> _entryPool;
    std::vector<Entry*> _freeEntries;
    std::map<const Node*, Entry*> _byTarget;
    Entry* _current = nullptr;
    std::vector<Action*> _releaseAfterStep;
};

}  // namespace engine
