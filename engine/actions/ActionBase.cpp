/*
 * Starting an action records its target and bumps a counter; intervals also rewind their clock,
 * while instants apply their whole effect at once.
 */
#include "engine/actions/ActionBase.h"

#include <algorithm>

#include "engine/scene/Node.h"

namespace engine {

Action::~Action() = default;

void Action::startWithTarget(Node* target) {
    _target = target;
    ++_starts;
}

void Action::stop() { _target = nullptr; }

void ActionInterval::initWithDuration(float duration) { _duration = std::max(0.f, duration); }

void ActionInterval::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    _elapsed = 0.f;
    _firstTick = true;
}

void ActionInstant::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    _done = false;
    // A callback in update() may restart this action; the count then differs and _done stays as
    // the nested start left it.
    const unsigned starts = _starts;
    update(1.f);
    if (_starts == starts) _done = true;
}

void ActionInstant::step(float) {
    if (_done || !_target) return;
    _done = true;
    update(1.f);
}

}  // namespace engine
