#pragma once
// Moves, relative and absolute.

#include "engine/actions/ActionBase.h"
#include "engine/base/Geometry.h"

namespace engine {

class MoveBy : public ActionInterval {
public:
    static MoveBy* create(float duration, const Vec2& delta);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    MoveBy* clone() const override;
    bool movesTarget() const override { return true; }

protected:
    Vec2 _delta;
    Vec2 _startPosition;
    Vec2 _previousPosition;
};

class MoveTo : public MoveBy {
public:
    static MoveTo* create(float duration, const Vec2& position);
    // The displacement is measured from the position at the start.
    void startWithTarget(Node* target) override;
    // Alone, it ends on the target exactly, whatever the rounding.
    void update(float t) override;
    MoveTo* clone() const override;

private:
    Vec2 _endPosition;
    Vec2 _originalStart;
};

}  // namespace engine
