/*
 * Fades a node in a straight line from the opacity it has at the start to a fixed end. FadeIn and
 * FadeOut only preset that end.
 */
#include "engine/actions/Fade.h"

#include <algorithm>

#include "engine/scene/Node.h"

namespace engine {

FadeTo* FadeTo::create(float duration, int opacity) {
    // 300 becomes 44.
    return createWithSetup<FadeTo>([&](FadeTo& a) { a.initWithDuration(duration); a._to = float(opacity & 0xFF); });
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Read at the start, not at creation, so a fade inside a sequence continues from what earlier
    // parts left.
    _from = float(target->getOpacity());
}

void FadeTo::update(float t) {
    if (!_target) return;
    // An overshooting ease must not wrap the 8-bit value.
    float value = std::clamp(_from + (_to - _from) * t, 0.f, 255.f);
    // int() cuts off the fraction: 0 to 255 at t = 0.5 writes 127.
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

}  // namespace engine
