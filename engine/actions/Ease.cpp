/*
 * Bends time for an inner interval. The ease runs on its own clock, as long as the inner action's,
 * and hands the curved t to the inner update() instead of stepping it.
 */
#include "engine/actions/Ease.h"

#include "engine/scene/Node.h"

namespace engine {

namespace {
constexpr float kBackOvershoot = 1.70158f;
}

bool EaseAction::initWithAction(ActionInterval* action) {
    // On null nothing is set up and the caller is told by false.
    if (!action) return false;
    _inner.reset(action);
    initWithDuration(action->getDuration());
    return true;
}

void EaseAction::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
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
    // The ends are passed on exactly, because actions test for t == 1 to land on their end value.
    if (t == 0.f || t == 1.f) {
        _inner->update(t);
        return;
    }
    // Dips below 0 first: t = 0.5 gives about -0.088.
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
    // The mirrored curve passes 1 before settling: t = 0.5 gives about 1.088.
    _inner->update(t * t * ((kBackOvershoot + 1.f) * t + kBackOvershoot) + 1.f);
}

EaseBackOut* EaseBackOut::clone() const { return create(static_cast<ActionInterval*>(_inner->clone())); }

}  // namespace engine
