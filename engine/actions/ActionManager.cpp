#include "engine/actions/ActionManager.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/scene/Node.h"

namespace engine {

ActionManager& ActionManager::getInstance() {
    static ActionManager manager;
    return manager;
}

ActionManager::Entry* ActionManager::entryFor(Node* target, bool create) {
    auto it = _byTarget.find(target);
    if (it != _byTarget.end()) return it->second;
    if (!create) return nullptr;
    Entry* entry = nullptr;
    if (!_freeEntries.empty()) {
        entry = _freeEntries.back();
        _freeEntries.pop_back();
    } else {
        entry = &_entryPool.emplace_back();
    }
    entry->target = target;
    _entries.push_back(entry);
    _byTarget[target] = entry;
    return entry;
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) return;
    if (action->_managedTarget) {
        log("ActionManager: refused an action that is already running");
        return;
    }
    Entry* entry = entryFor(target, true);
    entry->paused = paused;
    action->retain();
    action->_managedTarget = target;
    entry->slots.push_back({action, false});
    if (!paused) startSlot(entry, entry->slots.size() - 1);
}

void ActionManager::startSlot(Entry* entry, size_t index) {
    Action* action = entry->slots[index].action;
    Node* target = entry->target;
    entry->slots[index].started = true;
    // A leading call may remove the node or stop this very action.
    target->retain();
    action->retain();
    action->startWithTarget(target);
    if (!entry->dead && index < entry->slots.size() && entry->slots[index].action == action && action->isDone())
        removeSlot(entry, index);
    action->release();
    target->release();
}

void ActionManager::removeSlot(Entry* entry, size_t index) {
    Action* action = entry->slots[index].action;
    if (!action) return;
    entry->slots[index].action = nullptr;
    _dirty = true;
    action->_managedTarget = nullptr;
    action->stop();
    // Inside a step the action may be running this very call: it lives on
    // until the step is over.
    if (_updating > 0) _releaseAfterStep.push_back(action);
    else action->release();
}

void ActionManager::removeAction(Action* action) {
    if (!action || !action->_managedTarget) return;
    Entry* entry = entryFor(action->_managedTarget, false);
    if (!entry) return;
    for (size_t i = 0; i < entry->slots.size(); ++i) {
        if (entry->slots[i].action == action) {
            removeSlot(entry, i);
            return;
        }
    }
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    Entry* entry = entryFor(target, false);
    if (!entry) return;
    _byTarget.erase(target);
    entry->dead = true;
    _dirty = true;
    for (size_t i = 0; i < entry->slots.size(); ++i) removeSlot(entry, i);
}

void ActionManager::removeMoveActionsFromTarget(Node* target) {
    Entry* entry = entryFor(target, false);
    if (!entry) return;
    for (size_t i = 0; i < entry->slots.size(); ++i) {
        Action* action = entry->slots[i].action;
        if (action && action->movesTarget()) removeSlot(entry, i);
    }
}

size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    auto it = _byTarget.find(target);
    if (it == _byTarget.end()) return 0;
    const Entry::Slots& slots = it->second->slots;
    size_t running = 0;
    for (size_t i = 0; i < slots.size(); ++i) running += slots[i].action ? 1 : 0;
    return running;
}

void ActionManager::resumeTarget(Node* target) {
    Entry* entry = entryFor(target, false);
    if (!entry) return;
    entry->paused = false;
    for (size_t i = 0; i < entry->slots.size() && !entry->dead && !entry->paused; ++i)
        if (entry->slots[i].action && !entry->slots[i].started) startSlot(entry, i);
}

void ActionManager::pauseTarget(Node* target) {
    if (Entry* entry = entryFor(target, false)) entry->paused = true;
}

void ActionManager::update(float dt) {
    ++_updating;
    // Targets and actions added during this step wait for the next frame.
    // Nothing is freed before the step ends: entries are swept and removed
    // actions released afterwards, and a node deleted by a callback first
    // removes (and so stops) its actions. No reference traffic per frame.
    const size_t entryCount = _entries.size();
    constexpr size_t kAhead = 4;
    for (size_t e = 0; e < entryCount; ++e) {
        Entry* entry = _entries[e];
        // The loop waits on memory, not on work: ask for the entries and
        // actions of the next targets early.
        if (e + 2 * kAhead < entryCount) __builtin_prefetch(_entries[e + 2 * kAhead]);
        if (e + kAhead < entryCount) {
            const Entry* ahead = _entries[e + kAhead];
            if (!ahead->slots.empty()) __builtin_prefetch(ahead->slots[0].action);
        }
        if (entry->dead || entry->paused) continue;
        const size_t count = entry->slots.size();
        _current = entry;
        for (size_t i = 0; i < count && !entry->dead && !entry->paused; ++i) {
            Entry::Slot& slot = entry->slots[i];
            Action* action = slot.action;
            if (!action || !slot.started) continue;
            action->advance(dt);
            // The slot vector may have grown (and moved) during the step.
            if (entry->slots[i].action == action && action->finished()) removeSlot(entry, i);
        }
        _current = nullptr;
    }
    --_updating;
    if (_updating == 0) {
        if (_dirty) sweep();
        releaseRemoved();
    }
}

void ActionManager::releaseRemoved() {
    // Releasing may delete nodes whose actions are then removed: loop.
    while (!_releaseAfterStep.empty()) {
        std::vector<Action*> actions;
        actions.swap(_releaseAfterStep);
        for (Action* action : actions) action->release();
    }
}

void ActionManager::sweep() {
    _dirty = false;
    std::vector<Entry*> kept;
    kept.reserve(_entries.size());
    for (Entry* entry : _entries) {
        entry->slots.compact();
        if (!entry->dead && entry->slots.empty()) {
            _byTarget.erase(entry->target);
            entry->dead = true;
        }
        if (entry->dead) {
            // Back to the pool, which keeps entries side by side in memory.
            *entry = Entry();
            _freeEntries.push_back(entry);
        } else {
            kept.push_back(entry);
        }
    }
    _entries.swap(kept);
}

void ActionManager::removeAll() {
    for (Entry* entry : _entries) {
        if (!entry->dead) _byTarget.erase(entry->target);
        entry->dead = true;
        for (size_t i = 0; i < entry->slots.size(); ++i) removeSlot(entry, i);
    }
    _byTarget.clear();
    if (_updating == 0) {
        sweep();
        releaseRemoved();
    }
}

}  // namespace engine
