/*
 * Moves a floating effect by small random steps and reports when it has passed the vertical
 * limits. It does not remove the effect itself; the owner has to ask.
 */
#include "people/hero/idle/HeroIdleEffect.h"

#include "engine/actions/Move.h"
#include "engine/app/Director.h"
#include "engine/base/Random.h"

namespace {
int randomSign() { return engine::randomMinus1To1() > 0 ? -1 : 1; }
}  // namespace

HeroIdleEffect::HeroIdleEffect(const Drift& d) : drift(d) {
    heightLimit = engine::Director::getInstance().getVisibleSize().height + 5;
}

bool HeroIdleEffect::shoudBeRemoved() const {
    const float y = getPositionY();
    return y > heightLimit || y < -5;
}

void HeroIdleEffect::update(float) {
    // The sign is drawn apart from the distance: with maxDx 10, dx runs from -10 to 10. A drift
    // that does not sink keeps dy at 0 or above.
    const int sx = randomSign();
    const float dx = float(sx * engine::randomInt(0, drift.maxDx));
    const int sy = drift.sinks ? randomSign() : 1;
    const float dy = float(sy * engine::randomInt(0, drift.maxDy));
    runAction(engine::MoveTo::create(1.f, getPosition() + engine::Vec2(dx, dy)));
}
