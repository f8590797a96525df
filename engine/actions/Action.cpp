/*
 * Runs timed and instant changes on a node. For intervals, step() adds up time and turns it into a
 * fraction t, and update(t) applies the change. Sequences, repeats and eases drive the actions
 * inside them and hold a reference to each. A callback may stop or restart the action that is
 * running it, so these containers remember _starts and ask interrupted() after running a child.
 * Starting values are read in startWithTarget(), so an action continues from wherever the node is
 * by then.
 */
#include "engine/actions/Action.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Node.h"

namespace engine {
namespace {

// Instants, and zero-length wholes of instants, are over as they start.
bool overAtStart(const FiniteTimeAction* action) {
    // A zero-length move is not over here, since isDone() waits for its first step. A sequence
    // made up of instants is, because it ran them all while starting.
    return action->isInstant() || (action->getDuration() <= 0.f && action->isDone());
}


constexpr float kBackOvershoot = 1.70158f;

}  // namespace

// --- base ------------------------------------------------------------------

Action::~Action() = default;

void Action::startWithTarget(Node* target) {
    _target = target;
    // Counts starts so that code further up the call stack can tell that the action was started
    // anew in the meantime.
    ++_starts;
}

void Action::stop() { _target = nullptr; }

// A negative duration becomes 0, which step() treats as finished at once.
void ActionInterval::initWithDuration(float duration) { _duration = std::max(0.f, duration); }

void ActionInterval::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    _elapsed = 0.f;
    _firstTick = true;
}

void ActionInterval::step(float dt) {
    _firstTick = false;
    _elapsed += dt;
    // A zero duration would divide by zero, so it goes straight to t = 1. Clamping makes the last
    // update exactly 1, a value the subclasses compare against.
    update(_duration > 0.f ? std::clamp(_elapsed / _duration, 0.f, 1.f) : 1.f);
}

// Without _firstTick a zero-length action would be done before its first step, and its change
// would never be applied.
bool ActionInterval::isDone() const { return !_firstTick && _elapsed >= _duration; }

void ActionInstant::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    _done = false;
    // update() may run a callback that starts this same action again. The count then differs, and
    // _done is left as the inner start set it.
    const unsigned starts = _starts;
    update(1.f);
    if (_starts == starts) _done = true;
}

void ActionInstant::step(float) {
    // The work is normally done at the start, so a later step does nothing. _done is set before
    // update() to keep a nested step from running it twice.
    if (_done || !_target) return;
    _done = true;
    update(1.f);
}

// --- moves -----------------------------------------------------------------

MoveBy* MoveBy::create(float duration, const Vec2& delta) {
    return createWithSetup<MoveBy>([&](MoveBy& a) { a.initWithDuration(duration); a._delta = delta; });
}

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Both are equal at first, so the first update finds no outside movement.
    _startPosition = _previousPosition = target->getPosition();
}

void MoveBy::update(float t) {
    if (!_target) return;
    // Whatever moved the node since this move last wrote is carried along.
    _startPosition += _target->getPosition() - _previousPosition;
    // Example on one axis: from 0 by 10, t = 0.5 writes 5. If something else then moves the node
    // to 8, the start becomes 3 and t = 0.6 writes 3 + 6 = 9.
    _target->setPosition(_startPosition + _delta * t);
    // Read back rather than assumed, so a node that adjusts its position is not taken for one
    // moved from outside.
    _previousPosition = _target->getPosition();
}

MoveBy* MoveBy::clone() const { return create(_duration, _delta); }

MoveTo* MoveTo::create(float duration, const Vec2& position) {
    return createWithSetup<MoveTo>([&](MoveTo& a) { a.initWithDuration(duration); a._endPosition = position; });
}

void MoveTo::startWithTarget(Node* target) {
    // Worked out at the start, not in create(), so the move heads for the end point from wherever
    // the node then stands.
    _delta = _endPosition - target->getPosition();
    MoveBy::startWithTarget(target);
    _originalStart = _startPosition;
}

void MoveTo::update(float t) {
    MoveBy::update(t);
    // Snaps to the exact end to remove rounding error, but only if nothing shifted the node on the
    // way; otherwise the carried shift would be lost.
    if (t == 1.f && _target && _startPosition == _originalStart) {
        _target->setPosition(_endPosition);
        _previousPosition = _target->getPosition();
    }
}

MoveTo* MoveTo::clone() const { return create(_duration, _endPosition); }

// --- scale, rotate, fade ---------------------------------------------------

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
    // Taken at the start, so in a sequence the scaling goes on from what earlier parts left.
    _startX = target->getScaleX();
    _startY = target->getScaleY();
    _deltaX = _endX - _startX;
    _deltaY = _endY - _startY;
}

void ScaleTo::update(float t) {
    if (!_target) return;
    // Writes the exact end value, free of the rounding in start + delta.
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
    // The end must be known before ScaleTo::startWithTarget() derives the deltas from it. A factor
    // of 2 on a scale of 1.5 ends at 3, and a second run would end at 6.
    _endX = target->getScaleX() * _factorX;
    _endY = target->getScaleY() * _factorY;
    ScaleTo::startWithTarget(target);
}

// Copies the factors, not the end scale that an earlier start worked out.
ScaleBy* ScaleBy::clone() const { return create(_duration, _factorX, _factorY); }

RotateTo* RotateTo::create(float duration, float degrees) {
    return createWithSetup<RotateTo>([&](RotateTo& a) { a.initWithDuration(duration); a._end = degrees; });
}

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _start = target->getRotation();
    // The short way round, landing on the exact value asked for.
    _delta = std::fmod(_end - _start, 360.f);
    // From 350 to 10 the difference is -340, which becomes +20: the node turns through 370 and the
    // last update writes 10. A half turn of exactly 180 keeps its sign.
    if (_delta > 180.f) _delta -= 360.f;
    if (_delta < -180.f) _delta += 360.f;
}

void RotateTo::update(float t) {
    if (!_target) return;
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
    // The delta is not shortened, so 720 makes two full turns. The angle is set from the start
    // value, so unlike MoveBy, turns made by others meanwhile are overwritten.
    if (_target) _target->setRotation(_start + _delta * t);
}

RotateBy* RotateBy::clone() const { return create(_duration, _delta); }

FadeTo* FadeTo::create(float duration, int opacity) {
    // Keeps the low eight bits: 255 stays 255, but 256 becomes 0.
    return createWithSetup<FadeTo>([&](FadeTo& a) { a.initWithDuration(duration); a._to = float(opacity & 0xFF); });
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // The fade runs from the present opacity, so FadeIn shows nothing on a node that is already
    // opaque.
    _from = float(target->getOpacity());
}

void FadeTo::update(float t) {
    if (!_target) return;
    // An overshooting ease must not wrap the 8-bit value.
    float value = std::clamp(_from + (_to - _from) * t, 0.f, 255.f);
    _target->setOpacity(t == 1.f ? int(_to) : int(value));
}

FadeTo* FadeTo::clone() const { return create(_duration, int(_to)); }

FadeIn* FadeIn::create(float duration) {
    return createWithSetup<FadeIn>([&](FadeIn& a) { a.initWithDuration(duration); a._to = 255.f; });
}

FadeIn* FadeIn::clone() const { return create(_duration); }

FadeOut* FadeOut::create(float duration) {
    return createWithSetup<FadeOut>([&](FadeOut& a) { a.initWithDuration(duration); a._to = 0.f; });
}

FadeOut* FadeOut::clone() const { return create(_duration); }

DelayTime* DelayTime::create(float duration) {
    return createWithSetup<DelayTime>([&](DelayTime& a) { a.initWithDuration(duration); });
}

DelayTime* DelayTime::clone() const { return create(_duration); }

// --- sequence --------------------------------------------------------------

Sequence* Sequence::create(std::initializer_list<FiniteTimeAction*> actions) {
    return create(std::vector<FiniteTimeAction*>(actions));
}

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) {
    return createWithSetup<Sequence>([&](Sequence& a) {
        float duration = 0.f;
        for (FiniteTimeAction* action : actions) {
            // Null entries are skipped, so an action that could not be made shortens the sequence
            // instead of breaking it.
            if (!action) continue;
            // One reference per entry, given back in the destructor.
            action->retain();
            a._actions.push_back(action);
            duration += action->getDuration();
        }
        a.initWithDuration(duration);
    });
}

Sequence::~Sequence() {
    for (FiniteTimeAction* action : _actions) action->release();
}

bool Sequence::startCurrent() {
    const unsigned starts = _starts;
    // Set before the start, so that a callback which stops the sequence also stops this child.
    _currentStarted = true;
    _actions[_current]->startWithTarget(_target);
    // False tells the caller to return at once: the indices may now belong to a newer run.
    return !interrupted(starts);
}

void Sequence::finishCurrent() {
    FiniteTimeAction* action = _actions[_current];
    action->stop();
    // Adds up the planned durations, which gives update() the point in time where the next child
    // begins.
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
        // The first child that takes time is left started but not stepped; its time comes with
        // step().
        if (!overAtStart(_actions[_current])) break;
        finishCurrent();
    }
    _finished = _current >= _actions.size();
}

void Sequence::step(float dt) {
    _firstTick = false;
    _elapsed += dt;
    // Elapsed time is counted even after the last part, but no child is touched again.
    if (_finished || !_target) return;
    const unsigned starts = _starts;
    // Time left over from one child goes to the next in the same frame. With a 0.2 s delay, a call
    // and a move, a step of 0.25 ends the delay, makes the call and gives the move 0.05.
    float remaining = dt;
    while (_current < _actions.size()) {
        if (!_currentStarted && !startCurrent()) return;
        if (overAtStart(_actions[_current])) {
            finishCurrent();
            continue;
        }
        // Instants were handled above, so what remains must be an ActionInterval for the cast to
        // hold.
        auto* interval = static_cast<ActionInterval*>(_actions[_current]);
        // With no time left the child waits for the next frame. A zero-length one goes on, because
        // it needs a step to apply its change.
        if (remaining <= 0.f && interval->getDuration() > 0.f) break;
        interval->step(remaining);
        if (interrupted(starts)) return;
        if (!interval->isDone()) break;
        // Read before finishCurrent() moves on; the child's elapsed time is not clamped, so it
        // shows how far the step went past the end.
        remaining = std::max(0.f, interval->getElapsed() - interval->getDuration());
        finishCurrent();
    }
    _finished = _current >= _actions.size();
}

// Driven by an ease: t may leave 0..1; finished parts are not rewound.
void Sequence::update(float t) {
    if (!_target) return;
    // Maps t onto the children. With parts of 1 s and 3 s, t = 0.5 is second 2: the first part
    // gets update(1) and is finished, the second gets (2 - 1) / 3.
    const float time = t * _duration;
    const unsigned starts = _starts;
    while (_current < _actions.size()) {
        if (!_currentStarted && !startCurrent()) return;
        FiniteTimeAction* action = _actions[_current];
        if (overAtStart(action)) {
            finishCurrent();
            continue;
        }
        const bool last = _current + 1 == _actions.size();
        const float duration = action->getDuration();
        const float local = duration > 0.f ? (time - _currentStart) / duration : 1.f;
        // A part that is not the last ends at exactly 1. The last one takes local as it is, so an
        // ease can swing it past its end and back.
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
    // Only a child that was started is stopped; one still waiting has no target to let go.
    if (_currentStarted && _current < _actions.size()) _actions[_current]->stop();
    _currentStarted = false;
    ActionInterval::stop();
}

// Depends on the parts having run, not on elapsed time, so trailing instants are not skipped.
bool Sequence::isDone() const { return _finished; }

Sequence* Sequence::clone() const {
    std::vector<FiniteTimeAction*> copies;
    // Each child is cloned too, since a child holds running state that two sequences must not
    // share.
    for (FiniteTimeAction* action : _actions) copies.push_back(action->clone());
    return create(copies);
}

bool Sequence::movesTarget() const {
    return std::any_of(_actions.begin(), _actions.end(), [](const Action* a) { return a->movesTarget(); });
}

// --- repeat ----------------------------------------------------------------

RepeatForever* RepeatForever::create(ActionInterval* action) {
    // Refusing null here lets the other methods use _inner without a check.
    if (!action) return nullptr;
    return createWithSetup<RepeatForever>([&](RepeatForever& a) { action->retain(); a._inner = action; });
}

RepeatForever::~RepeatForever() {
    if (_inner) _inner->release();
}

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    _inner->startWithTarget(target);
}

void RepeatForever::step(float dt) {
    if (!_target) return;
    const unsigned starts = _starts;
    _inner->step(dt);
    if (interrupted(starts)) return;
    // Time past the end of one round goes into the next, so the loop keeps
    // its rhythm; a zero-length round runs once per frame.
    for (int rounds = 0; _inner->isDone() && rounds < 1000; ++rounds) {
        // Taken before the restart, which sets the elapsed time back to 0.
        const float over = std::max(0.f, _inner->getElapsed() - _inner->getDuration());
        _inner->stop();
        _inner->startWithTarget(_target);
        if (interrupted(starts)) return;
        // Stops here when no time is left over; a zero-length round would otherwise repeat within
        // one frame.
        if (over <= 0.f || _inner->getDuration() <= 0.f) break;
        _inner->step(over);
        if (interrupted(starts)) return;
    }
}

void RepeatForever::stop() {
    // The inner action is stopped first, while this one still has its target.
    _inner->stop();
    Action::stop();
}

RepeatForever* RepeatForever::clone() const { return create(static_cast<ActionInterval*>(_inner->clone())); }

bool RepeatForever::movesTarget() const { return _inner->movesTarget(); }

// --- instants --------------------------------------------------------------

CallFunc* CallFunc::create(std::function<void()> function) {
    return createWithSetup<CallFunc>([&](CallFunc& a) { a._function = std::move(function); });
}

void CallFunc::update(float) {
    if (!_function) return;
    // The call may release this action; run a copy.
    std::function<void()> function = _function;
    function();
}

CallFunc* CallFunc::clone() const { return create(_function); }

Show* Show::create() {
    return createWithSetup<Show>([](const Show&) {});
}

void Show::update(float) {
    if (_target) _target->setVisible(true);
}

Show* Show::clone() const { return create(); }

Hide* Hide::create() {
    return createWithSetup<Hide>([](const Hide&) {});
}

void Hide::update(float) {
    if (_target) _target->setVisible(false);
}

Hide* Hide::clone() const { return create(); }

// --- eases -----------------------------------------------------------------

EaseAction::~EaseAction() {
    if (_inner) _inner->release();
}

bool EaseAction::initWithAction(ActionInterval* action) {
    if (!action) return false;
    // The ease holds its own reference and takes the inner duration. It never steps the inner
    // action, only calls its update() with a bent t.
    action->retain();
    _inner = action;
    initWithDuration(action->getDuration());
    return true;
}

void EaseAction::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // The inner action needs its own start, because that is where it reads the values it begins
    // from.
    _inner->startWithTarget(target);
}

void EaseAction::stop() {
    _inner->stop();
    ActionInterval::stop();
}

bool EaseAction::movesTarget() const { return _inner->movesTarget(); }

EaseBackIn* EaseBackIn::create(ActionInterval* action) {
    return createWith<EaseBackIn>(&EaseBackIn::initWithAction, action);
}

void EaseBackIn::update(float t) {
    // The ends are passed on unchanged, since inner actions test for exactly 1 to land on their
    // end value.
    if (t == 0.f || t == 1.f) {
        _inner->update(t);
        return;
    }
    // Goes below 0 first: t = 0.5 gives 0.25 * (1.35079 - 1.70158), about -0.088, so a move backs
    // away before it sets off.
    _inner->update(t * t * ((kBackOvershoot + 1.f) * t - kBackOvershoot));
}

EaseBackIn* EaseBackIn::clone() const { return create(static_cast<ActionInterval*>(_inner->clone())); }

EaseBackOut* EaseBackOut::create(ActionInterval* action) {
    return createWith<EaseBackOut>(&EaseBackOut::initWithAction, action);
}

void EaseBackOut::update(float t) {
    if (t == 0.f || t == 1.f) {
        _inner->update(t);
        return;
    }
    t -= 1.f;
    // The mirror image of EaseBackIn: t = 0.5 becomes -0.5 and gives about 1.088, so the target is
    // passed early and then approached from beyond.
    _inner->update(t * t * ((kBackOvershoot + 1.f) * t + kBackOvershoot) + 1.f);
}

EaseBackOut* EaseBackOut::clone() const { return create(static_cast<ActionInterval*>(_inner->clone())); }

}  // namespace engine
