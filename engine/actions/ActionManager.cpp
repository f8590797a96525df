#include "engine/actions/ActionManager.h"

#include <algorithm>

#include "engine/actions/Composition.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"

namespace engine {

namespace {
constexpr int kNoEntry = -1;
}

void ActionManager::Entry::push(Action* action) {
    if (size < kInline) inlineSlots[size] = action;
    else moreSlots.push_back(action);
    ++size;
}

void ActionManager::Entry::compact() {
    uint32_t kept = 0;
    for (uint32_t i = 0; i < size; ++i)
        if (Action* action = slot(i)) slot(kept++) = action;
    for (uint32_t i = kept; i < kInline; ++i) inlineSlots[i] = nullptr;
    moreSlots.resize(kept > kInline ? kept - kInline : 0);
    size = kept;
}

uint32_t ActionManager::entryFor(Node* target) {
    if (target->_actionEntry != kNoEntry) return uint32_t(target->_actionEntry);
    _entries.emplace_back();
    _entries.back().target = target;
    target->_actionEntry = int(_entries.size() - 1);
    return uint32_t(target->_actionEntry);
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) return;
    if (action->_managedTarget) {
        log("ActionManager: refused an action that is already running");
        return;
    }
    const uint32_t e = entryFor(target);
    Entry& entry = _entries[e];
    entry.paused = paused;
    action->retain();
    action->_managedTarget = target;
    action->_managedStarted = false;
    entry.push(action);
    if (!paused) startSlot(e, entry.size - 1);
}

void ActionManager::startSlot(uint32_t e, uint32_t index) {
    Action* action = _entries[e].slot(index);
    Node* target = _entries[e].target;
    action->_managedStarted = true;
    // A leading call may remove the node, stop this very action or add
    // entries (which moves them).
    target->retain();
    action->retain();
    action->startWithTarget(target);
    if (e < _entries.size()) {
        const Entry& entry = _entries[e];
        if (!entry.dead && index < entry.size && entry.slot(index) == action && action->isDone()) removeSlot(e, index);
    }
    action->release();
    target->release();
}

void ActionManager::removeSlot(uint32_t e, uint32_t index) {
    Action*& slot = _entries[e].slot(index);
    Action* action = slot;
    if (!action) return;
    slot = nullptr;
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
    const int e = action->_managedTarget->_actionEntry;
    if (e == kNoEntry) return;
    const Entry& entry = _entries[size_t(e)];
    for (uint32_t i = 0; i < entry.size; ++i) {
        if (entry.slot(i) == action) {
            removeSlot(uint32_t(e), i);
            return;
        }
    }
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    const int e = target->_actionEntry;
    if (e == kNoEntry) return;
    target->_actionEntry = kNoEntry;
    _entries[size_t(e)].dead = true;
    _dirty = true;
    // Releasing an action may free nodes and so reach back in here.
    for (uint32_t i = 0; i < _entries[size_t(e)].size; ++i) removeSlot(uint32_t(e), i);
}

void ActionManager::removeMoveActionsFromTarget(Node* target) {
    const int e = target->_actionEntry;
    if (e == kNoEntry) return;
    for (uint32_t i = 0; i < _entries[size_t(e)].size; ++i) {
        Action* action = _entries[size_t(e)].slot(i);
        if (action && action->movesTarget()) removeSlot(uint32_t(e), i);
    }
}

size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    if (!target || target->_actionEntry == kNoEntry) return 0;
    const Entry& entry = _entries[size_t(target->_actionEntry)];
    size_t running = 0;
    for (uint32_t i = 0; i < entry.size; ++i) running += entry.slot(i) ? 1 : 0;
    return running;
}

void ActionManager::resumeTarget(Node* target) {
    const int e = target->_actionEntry;
    if (e == kNoEntry) return;
    _entries[size_t(e)].paused = false;
    for (uint32_t i = 0; i < _entries[size_t(e)].size; ++i) {
        const Entry& entry = _entries[size_t(e)];
        if (entry.dead || entry.paused) break;
        Action* action = entry.slot(i);
        if (action && !action->_managedStarted) startSlot(uint32_t(e), i);
    }
}

void ActionManager::pauseTarget(Node* target) {
    if (target->_actionEntry != kNoEntry) _entries[size_t(target->_actionEntry)].paused = true;
}

void ActionManager::update(float dt) {
    ++_updating;
    // Targets added during this step wait for the next frame; those added
    // to later entries before their turn run in it. Nothing is freed before
    // the step ends: entries are swept and removed actions released
    // afterwards, and a node deleted by a callback first removes (and so
    // stops) its actions. No reference traffic per frame.
    const uint32_t entryCount = uint32_t(_entries.size());
    constexpr uint32_t kAhead = 4;
    for (uint32_t e = 0; e < entryCount; ++e) {
        // The entries stream in; ask early for what they point at.
        if (e + kAhead < entryCount) {
            const Entry& ahead = _entries[e + kAhead];
            __builtin_prefetch(ahead.inlineSlots[0]);
            __builtin_prefetch(ahead.target);
        }
        // Slots added during this entry's turn wait for the next frame.
        const uint32_t count = _entries[e].size;
        for (uint32_t i = 0; i < count; ++i) {
            const Entry* entry = &_entries[e];
            if (entry->dead || entry->paused) break;
            Action* action = entry->slot(i);
            if (!action || !action->_managedStarted) continue;
            if (action->_repeatsForever) {
                static_cast<RepeatForever*>(action)->RepeatForever::step(dt);
                continue;
            }
            action->advance(dt);
            entry = &_entries[e];
            if (entry->slot(i) == action && action->finished()) removeSlot(e, i);
        }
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
    size_t kept = 0;
    for (size_t e = 0; e < _entries.size(); ++e) {
        Entry& entry = _entries[e];
        entry.compact();
        if (!entry.dead && entry.size == 0) {
            entry.target->_actionEntry = kNoEntry;
            entry.dead = true;
        }
        if (entry.dead) continue;
        if (kept != e) _entries[kept] = std::move(entry);
        _entries[kept].target->_actionEntry = int(kept);
        ++kept;
    }
    _entries.resize(kept);
}

void ActionManager::removeAll() {
    for (uint32_t e = 0; e < _entries.size(); ++e) {
        if (!_entries[e].dead) _entries[e].target->_actionEntry = kNoEntry;
        _entries[e].dead = true;
        for (uint32_t i = 0; i < _entries[e].size; ++i) removeSlot(e, i);
    }
    if (_updating == 0) {
        sweep();
        releaseRemoved();
    }
}

}  // namespace engine
