/*
 * Tracks a touch's points; each move turns the current location into the previous one.
 */
#include "engine/input/Touch.h"

namespace engine {

void Touch::setTouchInfo(int id, const Vec2& location) {
    _id = id;
    _location = _previous = _start = location;
}

void Touch::moveTo(const Vec2& location) {
    _previous = _location;
    _location = location;
}

}  // namespace engine
