/*
 * RotateTo works out its delta at each start, while RotateBy is given it at creation and may turn
 * further than half a circle.
 */
#pragma once
// Rotation to an angle or by an angle.

#include "engine/actions/ActionBase.h"

namespace engine {

class RotateTo : public ActionInterval {
public:
    static RotateTo* create(float duration, float degrees);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    RotateTo* clone() const override;

private:
    // Only _end survives a restart; the other two are computed again.
    float _start = 0, _end = 0, _delta = 0;
};

class RotateBy : public ActionInterval {
public:
    static RotateBy* create(float duration, float deltaDegrees);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    RotateBy* clone() const override;

private:
    float _start = 0, _delta = 0;
};

}  // namespace engine
