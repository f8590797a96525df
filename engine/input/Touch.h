#pragma once
// One finger (or the mouse), located in design points with y up.

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace engine {

class Touch : public Ref {
public:
    Touch() = default;
    int getId() const { return _id; }
    Vec2 getLocation() const { return _location; }
    Vec2 getPreviousLocation() const { return _previous; }
    Vec2 getStartLocation() const { return _start; }
    Vec2 getDelta() const { return _location - _previous; }

    void setTouchInfo(int id, const Vec2& location);
    void moveTo(const Vec2& location);

private:
    int _id = 0;
    Vec2 _location, _previous, _start;
};

}  // namespace engine
