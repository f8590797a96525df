#pragma once
// Hands touches to the listeners, front-most node first; the Director holds
// the one (Director::getInstance().getEventDispatcher()).

#include <functional>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchListener.h"

namespace engine {

class Node;

class EventDispatcher {
public:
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
};

}  // namespace engine
