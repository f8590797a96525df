#pragma once
// One-by-one touch listeners. Began answers whether the listener claims the
// touch; only a claimed touch gets moved, ended and cancelled.

#include <functional>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/input/Touch.h"

namespace engine {

class Node;

class TouchListener : public Ref {
public:
    static TouchListener* create();
    std::function<bool(Touch*)> onTouchBegan;
    std::function<void(Touch*)> onTouchMoved;
    std::function<void(Touch*)> onTouchEnded;
    std::function<void(Touch*)> onTouchCancelled;
    // A claimed touch is not offered to listeners behind this one.
    void setSwallowTouches(bool swallow) { _swallow = swallow; }
    bool isSwallowTouches() const { return _swallow; }
    void setEnabled(bool enabled) { _enabled = enabled; }
    bool isEnabled() const { return _enabled; }

private:
    friend class EventDispatcher;
    bool _swallow = false;
    bool _enabled = true;
    bool _engineOwned = false;
    bool _removed = false;
    Node* _node = nullptr;
    int _fixedPriority = 0;
    unsigned _order = 0;
    std::vector<int> _claimed;
};

class EventDispatcher {
public:
    static EventDispatcher& getInstance();
    // Front-most node first: the listener of the node drawn last is asked
    // first. Only listeners whose node is in the running scene are asked.
    void addEventListenerWithSceneGraphPriority(TouchListener* listener, Node* node);
    // Lower priorities first, before scene-graph listeners for priority < 0.
    void addEventListenerWithFixedPriority(TouchListener* listener, int priority);
    // For the engine's own listeners, which removeAllEventListeners spares.
    void addEngineListener(TouchListener* listener, int priority);
    void removeEventListener(TouchListener* listener);
    void removeEventListenersForTarget(Node* node);
    // Spares the engine's own listeners.
    void removeAllEventListeners();
    size_t getListenerCount() const;

    // Called by the host and the test harness; locations in design points.
    void touchBegan(int id, const Vec2& location);
    void touchMoved(int id, const Vec2& location);
    void touchEnded(int id, const Vec2& location);
    void touchCancelled(int id, const Vec2& location);

private:
    std::vector<TouchListener*> orderedListeners() const;
    void finishTouch(int id, const Vec2& location, bool cancelled);
    std::vector<TouchListener*> _listeners;
    std::vector<RefPtr<Touch>> _touches;
    unsigned _nextOrder = 0;
    int _dispatching = 0;
};

}  // namespace engine
