#pragma once
// The action bases: what the manager steps, what sequences and eases hold.
// Moves are additive: each running move adds its own displacement on top of
// whatever else moves the node.

#include <algorithm>

#include "engine/base/Ref.h"

namespace engine {

class Node;

class Action : public Ref {
public:
    ~Action() override;
    // Called when the action is run on `target`; applies the state at time 0.
    virtual void startWithTarget(Node* target);
    virtual void stop();
    // Advances by dt seconds.
    virtual void step(float dt) = 0;
    virtual bool isDone() const = 0;
    // A fresh copy that can run on another node.
    virtual Action* clone() const = 0;
    // True when this action (or one it holds) moves its target.
    virtual bool movesTarget() const { return false; }

    Node* getTarget() const { return _target; }
    void setTag(int tag) { _tag = tag; }
    int getTag() const { return _tag; }

    // step() and isDone() as the frame loop calls them: without a virtual
    // call for the plain intervals that most actions are.
    inline void advance(float dt);
    inline bool finished() const;

protected:
    // True when the action stopped or restarted since `starts` was read:
    // a callback inside it did so, and the caller must not go on.
    bool interrupted(unsigned starts) const { return !_target || _starts != starts; }

    // Laid out so the fields a frame reads sit in the object's first bytes.
    int _tag = -1;
    Node* _target = nullptr;
    unsigned _starts = 0;
    // Set by intervals whose step and end are ActionInterval's own.
    bool _plainInterval = false;
    // Set by RepeatForever, which never ends: the frame loop steps it
    // without a call and does not ask whether it is done.
    bool _repeatsForever = false;

private:
    friend class ActionManager;
    // Started by the manager (it waits while its node is outside the scene).
    bool _managedStarted = false;
    // The node whose action list holds this action, or null.
    Node* _managedTarget = nullptr;
};

// An action with a duration; sequences and eases are made of these.
class FiniteTimeAction : public Action {
public:
    float getDuration() const { return _duration; }
    // Progress in 0..1 for interval actions; instant actions run at 1.
    virtual void update(float t) = 0;
    FiniteTimeAction* clone() const override = 0;
    // Instants complete the moment they start.
    virtual bool isInstant() const { return false; }

protected:
    float _duration = 0.f;
};

class ActionInterval : public FiniteTimeAction {
public:
    ActionInterval() { _plainInterval = true; }
    void startWithTarget(Node* target) override;
    void step(float dt) override { stepInterval(dt); }
    bool isDone() const override { return intervalDone(); }
    float getElapsed() const { return _elapsed; }

    void stepInterval(float dt) {
        _firstTick = false;
        _elapsed += dt;
        update(_duration > 0.f ? std::clamp(_elapsed / _duration, 0.f, 1.f) : 1.f);
    }
    bool intervalDone() const { return !_firstTick && _elapsed >= _duration; }

protected:
    void initWithDuration(float duration);
    float _elapsed = 0.f;
    // Until the first step: a zero-length action is not done before it ran.
    bool _firstTick = true;
};

class ActionInstant : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return _done; }
    bool isInstant() const override { return true; }

protected:
    bool _done = false;
};

void Action::advance(float dt) {
    if (_plainInterval) static_cast<ActionInterval*>(this)->stepInterval(dt);
    else step(dt);
}

bool Action::finished() const {
    return _plainInterval ? static_cast<const ActionInterval*>(this)->intervalDone() : isDone();
}

}  // namespace engine
