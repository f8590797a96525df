/*
 * Interpolates between the position at the start and a fixed end, ignoring where the node is in
 * between.
 */
#include "engine/actions/ReplacingMoveTo.h"

#include "engine/scene/Node.h"

namespace engine {

ReplacingMoveTo* ReplacingMoveTo::create(float duration, const Vec2& position) {
    return createWithSetup<ReplacingMoveTo>([&](ReplacingMoveTo& a) {
        a.initWithDuration(duration);
        a._endPosition = position;
    });
}

void ReplacingMoveTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _startPosition = target->getPosition();
}

void ReplacingMoveTo::update(float t) {
    if (!_target) return;
    // From x = 10 to 110, t = 0.25 writes 35. Values of t past 1 hold the end; negative ones reach
    // back behind the start.
    _target->setPosition(t >= 1.f ? _endPosition : _startPosition + (_endPosition - _startPosition) * t);
}

ReplacingMoveTo* ReplacingMoveTo::clone() const { return create(_duration, _endPosition); }

}  // namespace engine
