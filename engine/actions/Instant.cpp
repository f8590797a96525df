/*
 * Each action does its one job in update() and ignores the time it is given. Settings are fixed at
 * creation, and clone() passes them to create() again.
 */
#include "engine/actions/Instant.h"

#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"

namespace engine {

CallFunc* CallFunc::create(std::function<void()> function) {
    return createWithSetup<CallFunc>([&](CallFunc& a) { a._function = std::move(function); });
}

void CallFunc::update(float) {
    // Calling an empty std::function would throw, so an action without one does nothing.
    if (!_function) return;
    // The call may release this action; run a copy.
    std::function<void()> function = _function;
    function();
}

// The copy has its own function object, but pointers and references captured in it still lead to
// the same things.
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

FlipX* FlipX::create(bool flipped) {
    // The state to set, not a toggle: running FlipX with true twice leaves the sprite flipped.
    return createWithSetup<FlipX>([&](FlipX& a) { a._flipped = flipped; });
}

void FlipX::update(float) {
    if (auto* sprite = dynamic_cast<Sprite*>(_target)) sprite->setFlippedX(_flipped);
}

FlipX* FlipX::clone() const { return create(_flipped); }

FlipY* FlipY::create(bool flipped) {
    return createWithSetup<FlipY>([&](FlipY& a) { a._flipped = flipped; });
}

void FlipY::update(float) {
    if (auto* sprite = dynamic_cast<Sprite*>(_target)) sprite->setFlippedY(_flipped);
}

FlipY* FlipY::clone() const { return create(_flipped); }

}  // namespace engine
