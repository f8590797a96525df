/*
 * Scales each axis in a straight line from its value at the start. ScaleBy turns its factors into
 * end values and leaves the rest to ScaleTo.
 */
#include "engine/actions/Scale.h"

#include "engine/scene/Node.h"

namespace engine {

ScaleTo* ScaleTo::create(float duration, float scale) { return create(duration, scale, scale); }

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
    return createWithSetup<ScaleTo>([&](ScaleTo& a) {
        a.initWithDuration(duration);
        a._endX = scaleX;
        a._endY = scaleY;
    });
}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _startX = target->getScaleX();
    _startY = target->getScaleY();
    _deltaX = _endX - _startX;
    _deltaY = _endY - _startY;
}

void ScaleTo::update(float t) {
    if (!_target) return;
    // The end is written as given, free of rounding from start plus delta.
    if (t == 1.f) _target->setScale(_endX, _endY);
    else _target->setScale(_startX + _deltaX * t, _startY + _deltaY * t);
}

ScaleTo* ScaleTo::clone() const { return create(_duration, _endX, _endY); }

ScaleBy* ScaleBy::create(float duration, float scale) { return create(duration, scale, scale); }

ScaleBy* ScaleBy::create(float duration, float scaleX, float scaleY) {
    return createWithSetup<ScaleBy>([&](ScaleBy& a) {
        a.initWithDuration(duration);
        a._factorX = scaleX;
        a._factorY = scaleY;
    });
}

void ScaleBy::startWithTarget(Node* target) {
    // Must come before the base start, which derives the deltas from the end values. Scale 2 with
    // factor 1.5 ends at 3; a second run starts from 3 and ends at 4.5.
    _endX = target->getScaleX() * _factorX;
    _endY = target->getScaleY() * _factorY;
    ScaleTo::startWithTarget(target);
}

// Copies the factors, as the end values belong to one target and run.
ScaleBy* ScaleBy::clone() const { return create(_duration, _factorX, _factorY); }

}  // namespace engine
