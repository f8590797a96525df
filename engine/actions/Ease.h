/*
 * The base passes start, stop and the movesTarget() question to the inner action; a subclass adds
 * its curve in update().
 */
#pragma once
// Eases: an inner interval driven along a curve.

#include "engine/actions/ActionBase.h"

namespace engine {

class EaseAction : public ActionInterval {
public:
    void startWithTarget(Node* target) override;
    void stop() override;
    bool movesTarget() const override;
    // Borrowed: the ease keeps its reference.
    ActionInterval* getInner() const { return _inner.get(); }

protected:
    // Has to succeed before the ease is started, as the other methods use _inner unchecked.
    bool initWithAction(ActionInterval* action);
    RefPtr<ActionInterval> _inner;
};

class EaseBackIn : public EaseAction {
public:
    static EaseBackIn* create(ActionInterval* action);
    void update(float t) override;
    EaseBackIn* clone() const override;
};

class EaseBackOut : public EaseAction {
public:
    static EaseBackOut* create(ActionInterval* action);
    void update(float t) override;
    EaseBackOut* clone() const override;
};

}  // namespace engine
