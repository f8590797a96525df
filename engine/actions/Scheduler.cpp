/*
 * Calls update() on nodes in the order they were added. While a pass runs, entries are blanked
 * instead of erased, so indexes stay valid, and the gaps are closed afterwards.
 */
#include "engine/actions/Scheduler.h"

#include <algorithm>

#include "engine/scene/Node.h"

namespace engine {

void Scheduler::scheduleUpdate(Node* node) {
    if (!node || isScheduled(node)) return;
    // Stored without a reference, so the entry must be gone before the node is destroyed.
    _nodes.push_back(node);
}

void Scheduler::unscheduleUpdate(Node* node) {
    auto it = std::find(_nodes.begin(), _nodes.end(), node);
    if (it == _nodes.end()) return;
    if (_updating) {
        *it = nullptr;
        _dirty = true;
    } else {
        _nodes.erase(it);
    }
}

bool Scheduler::isScheduled(const Node* node) const {
    return node && std::find(_nodes.begin(), _nodes.end(), node) != _nodes.end();
}

void Scheduler::update(float dt) {
    _updating = true;
    // Nodes that ask during this pass are updated from the next frame on.
    const size_t count = _nodes.size();
    // Walks by index because an update may add nodes and make the vector reallocate.
    for (size_t i = 0; i < count; ++i) {
        Node* node = _nodes[i];
        if (!node || !node->isRunning()) continue;
        // Keeps the node alive if its own update drops the last other reference.
        node->retain();
        node->update(dt);
        node->release();
    }
    _updating = false;
    if (_dirty) {
        _nodes.erase(std::remove(_nodes.begin(), _nodes.end(), nullptr), _nodes.end());
        _dirty = false;
    }
}

void Scheduler::removeAll() {
    if (_updating) {
        std::fill(_nodes.begin(), _nodes.end(), nullptr);
        _dirty = true;
    } else {
        _nodes.clear();
    }
}

}  // namespace engine
