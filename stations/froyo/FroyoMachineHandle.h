#pragma once
// A pull handle of the frozen-yoghurt machine, with its pull animation and a
// guard against taps while the animation runs.

#include "engine/scene/Sprite.h"

class FroyoMachineHandle : public engine::Sprite {
public:
    FroyoMachineHandle() = default;
    ~FroyoMachineHandle() override = default;
    static FroyoMachineHandle* create();
    bool init() override;

    bool canTap() const { return tapEnabled; }
    void tap();
    void animDown();

private:
    bool tapEnabled = true;
};
