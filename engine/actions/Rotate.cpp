/*
 * Turns a node to an angle or by an angle, in both cases from the rotation it has at the start.
 */
#include "engine/actions/Rotate.h"

#include <cmath>

#include "engine/scene/Node.h"

namespace engine {

RotateTo* RotateTo::create(float duration, float degrees) {
    return createWithSetup<RotateTo>([&](RotateTo& a) { a.initWithDuration(duration); a._end = degrees; });
}

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _start = target->getRotation();
    // The short way round, landing on the exact value asked for.
    _delta = std::fmod(_end - _start, 360.f);
    // From 350 to 10 the difference is -340, which becomes +20; from 10 to 350 it is 340 and
    // becomes -20. A half turn keeps its sign.
    if (_delta > 180.f) _delta -= 360.f;
    if (_delta < -180.f) _delta += 360.f;
}

void RotateTo::update(float t) {
    if (!_target) return;
    // Going from 350 to 10 nears 370 on the way, so the last write puts back the 10 asked for.
    _target->setRotation(t == 1.f ? _end : _start + _delta * t);
}

RotateTo* RotateTo::clone() const { return create(_duration, _end); }

RotateBy* RotateBy::create(float duration, float deltaDegrees) {
    return createWithSetup<RotateBy>([&](RotateBy& a) { a.initWithDuration(duration); a._delta = deltaDegrees; });
}

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _start = target->getRotation();
}

void RotateBy::update(float t) {
    // Nothing is wrapped here: 720 makes two full turns.
    if (_target) _target->setRotation(_start + _delta * t);
}

RotateBy* RotateBy::clone() const { return create(_duration, _delta); }

}  // namespace engine
