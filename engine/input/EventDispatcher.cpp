/*
 * Keeps the registered touch listeners and the touches now down, and routes each touch event
 * between them. touchBegan offers a new touch to listeners in the order orderedListeners computes,
 * and records the touch id in each listener that claims it. Later moves and the final end or
 * cancel go only to listeners holding that id. Handlers may add or remove listeners while an event
 * is being delivered, so delivery runs over a retained snapshot and checks _removed before each
 * call.
 */
#include "engine/input/EventDispatcher.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Stage.h"

namespace engine {
namespace {

// Positions of the running tree's nodes in draw order.
void collectDrawOrder(Node* node, std::vector<Node*>& out) {
    // Children with negative z are drawn before their parent, the rest after it. The split into
    // two loops relies on the children being sorted by local z order.
    const auto& children = node->getChildren();
    size_t i = 0;
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) collectDrawOrder(children[i], out);
    out.push_back(node);
    for (; i < children.size(); ++i) collectDrawOrder(children[i], out);
}

}  // namespace

void EventDispatcher::addEventListenerWithSceneGraphPriority(TouchListener* listener, Node* node) {
    if (!listener || !node || std::find(_listeners.begin(), _listeners.end(), listener) != _listeners.end()) return;
    // _listeners holds raw pointers, so this reference is what keeps the listener alive;
    // removeEventListener gives it back.
    listener->retain();
    listener->_node = node;
    listener->_fixedPriority = 0;
    listener->_removed = false;
    listener->_order = _nextOrder++;
    _listeners.push_back(listener);
}

void EventDispatcher::addEventListenerWithFixedPriority(TouchListener* listener, int priority) {
    if (!listener || std::find(_listeners.begin(), _listeners.end(), listener) != _listeners.end()) return;
    listener->retain();
    listener->_node = nullptr;
    // Zero is the scene graph's own band.
    listener->_fixedPriority = priority == 0 ? 1 : priority;
    listener->_removed = false;
    listener->_order = _nextOrder++;
    _listeners.push_back(listener);
}

void EventDispatcher::addEngineListener(TouchListener* listener, int priority) {
    if (!listener) return;
    listener->_engineOwned = true;
    addEventListenerWithFixedPriority(listener, priority);
}

void EventDispatcher::removeEventListener(TouchListener* listener) {
    auto it = std::find(_listeners.begin(), _listeners.end(), listener);
    if (it == _listeners.end()) return;
    _listeners.erase(it);
    // The mark matters to a delivery in progress, whose snapshot still holds the listener and must
    // skip it.
    listener->_removed = true;
    listener->_node = nullptr;
    listener->_claimed.clear();
    // Comes last because it may delete the listener.
    listener->release();
}

void EventDispatcher::removeEventListenersForTarget(Node* node) {
    if (!node) return;
    // Gathered first, because removeEventListener erases from _listeners and would invalidate the
    // iteration.
    std::vector<TouchListener*> doomed;
    for (TouchListener* l : _listeners)
        if (l->_node == node) doomed.push_back(l);
    for (TouchListener* l : doomed) removeEventListener(l);
}

void EventDispatcher::removeAllEventListeners() {
    std::vector<TouchListener*> doomed;
    for (TouchListener* l : _listeners)
        if (!l->_engineOwned) doomed.push_back(l);
    for (TouchListener* l : doomed) removeEventListener(l);
}

size_t EventDispatcher::getListenerCount() const { return _listeners.size(); }

// Builds the asking order afresh on each call: negative priorities, then scene-graph listeners,
// then positive priorities. Equal priorities keep the order of adding. A listener whose node is
// not in the running scene's tree is left out.
std::vector<TouchListener*> EventDispatcher::orderedListeners() const {
    std::vector<TouchListener*> before, graph, after;
    for (TouchListener* l : _listeners) {
        if (l->_node) graph.push_back(l);
        else if (l->_fixedPriority < 0) before.push_back(l);
        else after.push_back(l);
    }
    auto byPriority = [](const TouchListener* a, const TouchListener* b) {
        if (a->_fixedPriority != b->_fixedPriority) return a->_fixedPriority < b->_fixedPriority;
        return a->_order < b->_order;
    };
    std::sort(before.begin(), before.end(), byPriority);
    std::sort(after.begin(), after.end(), byPriority);

    std::vector<TouchListener*> out = before;
    if (!graph.empty()) {
        Scene* scene = Stage::measures().runningScene;
        std::vector<Node*> drawOrder;
        if (scene) collectDrawOrder(scene, drawOrder);
        // Front-most (drawn last) first; a node's listeners in the order added.
        for (auto node = drawOrder.rbegin(); node != drawOrder.rend(); ++node)
            for (TouchListener* l : graph)
                if (l->_node == *node) out.push_back(l);
    }
    out.insert(out.end(), after.begin(), after.end());
    return out;
}

void EventDispatcher::touchBegan(int id, const Vec2& location) {
    RefPtr<Touch> touch(new (std::nothrow) Touch());
    if (!touch) return;
    touch->release();  // the RefPtr holds the only reference
    touch->setTouchInfo(id, location);
    _touches.erase(std::remove_if(_touches.begin(), _touches.end(), [id](const RefPtr<Touch>& t) { return t->getId() == id; }),
                   _touches.end());
    _touches.push_back(touch);
    std::vector<RefPtr<TouchListener>> listeners;
    // Listeners added by a handler are not in this snapshot, so they are first offered the next
    // touch.
    for (TouchListener* l : orderedListeners()) listeners.emplace_back(l);
    for (auto& listener : listeners) {
        TouchListener* l = listener.get();
        if (l->_removed || !l->_enabled || !l->onTouchBegan) continue;
        if (l->_node && !l->_node->isRunning()) continue;
        // Calls a copy, so a handler that replaces its own onTouchBegan does not destroy the
        // function being run.
        auto began = l->onTouchBegan;
        if (!began(touch.get())) continue;
        // A listener that removed itself while answering gets no claim and swallows nothing.
        if (l->_removed) continue;
        l->_claimed.push_back(id);
        if (l->_swallow) break;
    }
}

void EventDispatcher::touchMoved(int id, const Vec2& location) {
    for (auto& touch : _touches)
        if (touch->getId() == id) {
            touch->moveTo(location);
            std::vector<RefPtr<TouchListener>> listeners;
            for (TouchListener* l : orderedListeners())
                if (std::find(l->_claimed.begin(), l->_claimed.end(), id) != l->_claimed.end()) listeners.emplace_back(l);
            // `touch` refers into _touches, which a handler may change by starting or ending
            // touches. The copy keeps the object alive, and the return below leaves the loop
            // before its iterators are used again.
            RefPtr<Touch> keep = touch;
            for (auto& listener : listeners) {
                TouchListener* l = listener.get();
                if (l->_removed || !l->onTouchMoved || (l->_node && !l->_node->isRunning())) continue;
                auto moved = l->onTouchMoved;
                moved(keep.get());
            }
            return;
        }
}

void EventDispatcher::touchEnded(int id, const Vec2& location) { finishTouch(id, location, false); }

void EventDispatcher::touchCancelled(int id, const Vec2& location) { finishTouch(id, location, true); }

void EventDispatcher::finishTouch(int id, const Vec2& location, bool cancelled) {
    RefPtr<Touch> touch;
    for (auto it = _touches.begin(); it != _touches.end(); ++it)
        if ((*it)->getId() == id) {
            // Taken off the list before any handler runs, so a nested end for the same id finds
            // nothing.
            touch = *it;
            _touches.erase(it);
            break;
        }
    if (!touch) return;
    // Ending in place keeps the previous point: after a move from (0,0) to (5,0), an end at (5,0)
    // still reports a delta of (5,0).
    if (touch->getLocation() != location) touch->moveTo(location);
    std::vector<RefPtr<TouchListener>> listeners;
    for (TouchListener* l : orderedListeners()) {
        auto claim = std::find(l->_claimed.begin(), l->_claimed.end(), id);
        if (claim == l->_claimed.end()) continue;
        // The claims are dropped before the first handler runs. Disabling a listener after it
        // claimed does not stop its ended or cancelled call.
        l->_claimed.erase(claim);
        listeners.emplace_back(l);
    }
    for (auto& listener : listeners) {
        TouchListener* l = listener.get();
        if (l->_removed || (l->_node && !l->_node->isRunning())) continue;
        auto handler = cancelled ? l->onTouchCancelled : l->onTouchEnded;
        if (handler) handler(touch.get());
    }
}

}  // namespace engine
