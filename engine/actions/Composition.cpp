/*
 * Runs actions one after another, or one action round after round. A Sequence tracks its current
 * part and whether that part has started. Time comes in through step(), or through update() when
 * an ease drives the whole, and what a finished part leaves over goes to the next. Parts can run
 * outside code that stops or restarts the whole, so _starts is read beforehand and interrupted()
 * is asked afterwards; if it says yes, the method returns without touching the state again.
 */
#include "engine/actions/Composition.h"

#include <algorithm>

#include "engine/scene/Node.h"

namespace engine {

namespace {

// Instants, and zero-length wholes of instants, are over as they start.
bool overAtStart(const FiniteTimeAction* action) {
    // Ask only after the action was started: finished() speaks of the current run. The three
    // callers start the part first.
    if (action->getDuration() > 0.f) return false;
    return action->isInstant() || action->finished();
}

}  // namespace

Sequence* Sequence::create(std::initializer_list<FiniteTimeAction*> actions) {
    return create(std::vector<FiniteTimeAction*>(actions));
}

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) {
    return createWithSetup<Sequence>([&](Sequence& a) {
        // Parts of 0.5, 0 and 1.5 s give a duration of 2.
        float duration = 0.f;
        for (FiniteTimeAction* action : actions) {
            if (!action) continue;
            a._actions.emplace_back(action);
            duration += action->getDuration();
        }
        a.initWithDuration(duration);
    });
}

bool Sequence::startCurrent() {
    const unsigned starts = _starts;
    // Marked as started before the call, so a stop() coming from inside the part's own start still
    // reaches that part. On false the caller must return at once.
    _currentStarted = true;
    _part = _actions[_current].get();
    _part->startWithTarget(_target);
    return !interrupted(starts);
}

void Sequence::finishCurrent() {
    FiniteTimeAction* action = _actions[_current].get();
    action->stop();
    // Adds up the lengths of finished parts, which update() subtracts to get a part's local time.
    _currentStart += action->getDuration();
    ++_current;
    _currentStarted = false;
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _current = 0;
    _currentStarted = false;
    _currentStart = 0.f;
    _finished = false;
    // Leading instants happen at time 0; the first interval only starts.
    while (_current < _actions.size()) {
        if (!startCurrent()) return;
        if (!overAtStart(_actions[_current].get())) break;
        finishCurrent();
    }
    // An empty sequence, or one of instants only, is finished here, before any step.
    _finished = _current >= _actions.size();
}

void Sequence::stepParts(float remaining, unsigned starts) {
    while (_current < _actions.size()) {
        if (!_currentStarted && !startCurrent()) return;
        if (overAtStart(_actions[_current].get())) {
            finishCurrent();
            continue;
        }
        auto* interval = static_cast<ActionInterval*>(_actions[_current].get());
        // With no time left, a part that has a length waits for the next frame, already started; a
        // zero-length one still gets its advance.
        if (remaining <= 0.f && interval->getDuration() > 0.f) break;
        interval->advance(remaining);
        // Returns rather than breaks, so the _finished of a newer run is not overwritten.
        if (interrupted(starts)) return;
        if (!interval->finished()) break;
        // A 0.5 s part whose elapsed time reads 0.7 leaves 0.2 s for the next.
        remaining = std::max(0.f, interval->getElapsed() - interval->getDuration());
        finishCurrent();
    }
    _finished = _current >= _actions.size();
}

// Driven by an ease: t may leave 0..1; finished parts are not rewound.
void Sequence::update(float t) {
    if (!_target) return;
    const float time = t * _duration;
    const unsigned starts = _starts;
    while (_current < _actions.size()) {
        if (!_currentStarted && !startCurrent()) return;
        FiniteTimeAction* action = _actions[_current].get();
        if (overAtStart(action)) {
            finishCurrent();
            continue;
        }
        const bool last = _current + 1 == _actions.size();
        const float duration = action->getDuration();
        // Parts of 0.5 and 1.5 s at t = 0.4: time is 0.8, the first part is at 1.6 and ends, the
        // second gets (0.8 - 0.5) / 1.5 = 0.2.
        const float local = duration > 0.f ? (time - _currentStart) / duration : 1.f;
        // The last part is never ended here and takes values past 1, so an ease's overshoot shows.
        if (local >= 1.f && !last) {
            action->update(1.f);
            if (interrupted(starts)) return;
            finishCurrent();
            continue;
        }
        action->update(local);
        return;
    }
}

void Sequence::stop() {
    // Earlier parts were stopped in finishCurrent(); later ones never started.
    if (_currentStarted && _current < _actions.size()) _actions[_current]->stop();
    _currentStarted = false;
    ActionInterval::stop();
}

Sequence* Sequence::clone() const {
    std::vector<FiniteTimeAction*> copies;
    for (const auto& action : _actions) copies.push_back(action->clone());
    return create(copies);
}

bool Sequence::movesTarget() const {
    return std::any_of(_actions.begin(), _actions.end(), [](const RefPtr<FiniteTimeAction>& a) { return a->movesTarget(); });
}

RepeatForever* RepeatForever::create(ActionInterval* action) {
    if (!action) return nullptr;
    return createWithSetup<RepeatForever>([&](RepeatForever& a) {
        a._inner.reset(action);
        // The same object under its own type, null for other intervals; _inner holds the
        // reference.
        a._sequence = dynamic_cast<Sequence*>(action);
    });
}

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    _inner->startWithTarget(target);
}

void RepeatForever::nextRounds(unsigned starts) {
    // Time past the end of one round goes into the next, so the loop keeps
    // its rhythm; a zero-length round runs once per frame.
    for (int rounds = 0; innerFinished() && rounds < 1000; ++rounds) {
        // Read before the restart begins a new round.
        const float over = std::max(0.f, _inner->getElapsed() - _inner->getDuration());
        _inner->stop();
        _inner->startWithTarget(_target);
        if (interrupted(starts)) return;
        if (over <= 0.f || _inner->getDuration() <= 0.f) break;
        advanceInner(over);
        if (interrupted(starts)) return;
    }
}

void RepeatForever::stop() {
    _inner->stop();
    Action::stop();
}

RepeatForever* RepeatForever::clone() const { return create(static_cast<ActionInterval*>(_inner->clone())); }

bool RepeatForever::movesTarget() const { return _inner->movesTarget(); }

}  // namespace engine
