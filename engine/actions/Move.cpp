/*
 * Moves a node by a displacement while letting other changes of its position add up with it.
 * MoveTo turns its end point into such a displacement at the start and uses the same update.
 */
#include "engine/actions/Move.h"

#include "engine/scene/Node.h"

namespace engine {

MoveBy* MoveBy::create(float duration, const Vec2& delta) {
    return createWithSetup<MoveBy>([&](MoveBy& a) { a.initWithDuration(duration); a._delta = delta; });
}

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Both start equal, so the first update() sees no outside shift.
    _startPosition = _previousPosition = target->getPosition();
}

void MoveBy::update(float t) {
    if (!_target) return;
    // Whatever moved the node since this move last wrote is carried along.
    _startPosition += _target->getPosition() - _previousPosition;
    // From x = 10 by 100, t = 0.5 writes 60. If something else then adds 5, the start becomes 15
    // and t = 0.6 writes 75.
    _target->setPosition(_startPosition + _delta * t);
    _previousPosition = _target->getPosition();
}

MoveBy* MoveBy::clone() const { return create(_duration, _delta); }

MoveTo* MoveTo::create(float duration, const Vec2& position) {
    return createWithSetup<MoveTo>([&](MoveTo& a) { a.initWithDuration(duration); a._endPosition = position; });
}

void MoveTo::startWithTarget(Node* target) {
    _delta = _endPosition - target->getPosition();
    MoveBy::startWithTarget(target);
    _originalStart = _startPosition;
}

void MoveTo::update(float t) {
    MoveBy::update(t);
    // A changed start means another shift was carried along, and snapping to the end would wipe it
    // out.
    if (t == 1.f && _target && _startPosition == _originalStart) {
        _target->setPosition(_endPosition);
        _previousPosition = _target->getPosition();
    }
}

MoveTo* MoveTo::clone() const { return create(_duration, _endPosition); }

}  // namespace engine
