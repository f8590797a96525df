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

}  // namespace engine
