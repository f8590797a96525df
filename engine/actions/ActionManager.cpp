#include "engine/actions/ActionManager.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/scene/Node.h"

namespace engine {

// Slots and entries are only emptied while the manager may be inside a
// step; they are freed by sweep() once no step is running.
struct ActionManager::Entry {
    struct Slot {
        Action* action = nullptr;
        bool started = false;
    };
    Node* target = nullptr;
    std::vector<Slot> slots;
    bool paused = false;
    bool dead = false;
};

ActionManager& ActionManager::getInstance() {
    static ActionManager manager;
    return manager;
}

ActionManager::Entry* ActionManager::entryFor(Node* target, bool create) {
    auto it = _byTarget.find(target);
    if (it != _byTarget.end()) return it->second;
    if (!create) return nullptr;
    auto* entry = new Entry();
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
    action->release();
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
    return size_t(std::count_if(it->second->slots.begin(), it->second->slots.end(),
                                [](const Entry::Slot& s) { return s.action != nullptr; }));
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
    const std::vector<Entry*> entries = _entries;
    for (Entry* entry : entries) {
        if (entry->dead || entry->paused) continue;
        const size_t count = entry->slots.size();
        Node* target = entry->target;
        target->retain();
        _current = entry;
        for (size_t i = 0; i < count && !entry->dead && !entry->paused; ++i) {
            Action* action = entry->slots[i].action;
            if (!action || !entry->slots[i].started) continue;
            action->retain();
            action->step(dt);
            if (entry->slots[i].action == action && action->isDone()) removeSlot(entry, i);
            action->release();
        }
        _current = nullptr;
        target->release();
    }
    --_updating;
    if (_updating == 0 && _dirty) sweep();
}

void ActionManager::sweep() {
    _dirty = false;
    std::vector<Entry*> kept;
    kept.reserve(_entries.size());
    for (Entry* entry : _entries) {
        auto& slots = entry->slots;
        slots.erase(std::remove_if(slots.begin(), slots.end(), [](const Entry::Slot& s) { return !s.action; }),
                    slots.end());
        if (!entry->dead && slots.empty()) {
            _byTarget.erase(entry->target);
            entry->dead = true;
        }
        if (entry->dead) delete entry;
        else kept.push_back(entry);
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
    if (_updating == 0) sweep();
}

}  // namespace engine
