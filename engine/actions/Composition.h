#pragma once
// Actions made of actions: one after another, or one round after another.

#include <initializer_list>
#include <vector>

#include "engine/actions/ActionBase.h"

namespace engine {

class Sequence final : public ActionInterval {
public:
    // Its own step and end: not a plain interval.
    Sequence() { _plainInterval = false; }
    // Null entries are skipped; an empty list makes a zero-length sequence.
    static Sequence* create(std::initializer_list<FiniteTimeAction*> actions);
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    void update(float t) override;
    void stop() override;
    bool isDone() const override { return _finished; }
    Sequence* clone() const override;
    bool movesTarget() const override;

private:
    bool startCurrent();
    void finishCurrent();
    // The parts from the current one on, with `remaining` seconds to give.
    void stepParts(float remaining, unsigned starts);
    // What a frame reads first, next to the interval's own fields.
    bool _currentStarted = false;
    bool _finished = false;
    // The part under way: _actions[_current] while _currentStarted.
    FiniteTimeAction* _part = nullptr;
    std::vector<RefPtr<FiniteTimeAction>> _actions;
    size_t _current = 0;
    float _currentStart = 0.f;
};

class RepeatForever : public Action {
public:
    RepeatForever() { _repeatsForever = true; }
    static RepeatForever* create(ActionInterval* action);
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    void stop() override;
    bool isDone() const override { return false; }
    RepeatForever* clone() const override;
    bool movesTarget() const override;

private:
    void advanceInner(float dt) {
        if (_sequence) _sequence->Sequence::step(dt);
        else _inner->advance(dt);
    }
    bool innerFinished() const { return _sequence ? _sequence->Sequence::isDone() : _inner->finished(); }
    // The round ended: the next ones start, with the time left over.
    void nextRounds(unsigned starts);
    RefPtr<ActionInterval> _inner;
    // The inner action when it is a sequence, stepped without a virtual call.
    Sequence* _sequence = nullptr;
};

// The steps of a frame, inline so the frame loop runs a repeat around a
// sequence around a move in one call.

inline void Sequence::step(float dt) {
    _firstTick = false;
    _elapsed += dt;
    if (_finished || !_target) return;
    const unsigned starts = _starts;
    float remaining = dt;
    // Most frames only advance the part under way.
    if (_currentStarted && _part->getDuration() > 0.f) {
        if (remaining <= 0.f) return;
        auto* interval = static_cast<ActionInterval*>(_part);
        interval->advance(remaining);
        if (interrupted(starts) || !interval->finished()) return;
        remaining = std::max(0.f, interval->getElapsed() - interval->getDuration());
        finishCurrent();
    }
    stepParts(remaining, starts);
}

inline void RepeatForever::step(float dt) {
    if (!_target) return;
    const unsigned starts = _starts;
    advanceInner(dt);
    if (!interrupted(starts) && innerFinished()) nextRounds(starts);
}

}  // namespace engine
