#pragma once
// Base of every button: whether it may be pressed now, and its press.

#include "engine/scene/Layer.h"

class VQButton : public engine::Layer {
public:
    VQButton();
    ~VQButton() override;

    // Enabled by the owner and not in the middle of its own press animation.
    bool canTap() const { return enabled && tappable; }
    void enable() { enabled = true; }
    void disable() { enabled = false; }
    // The press animation and click of the kind; the owner runs the action.
    virtual void tap() {}

protected:
    // Cleared by the press animations while they run.
    bool tappable = true;
    bool enabled = true;
};
