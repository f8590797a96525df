#pragma once
// A number rising from a paid customer: the price in yellow, or the tip's
// "x2" / "x3" in green; it drifts up with a wobble until it leaves the top.

#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"

class FlyingInfo : public engine::Layer {
public:
    FlyingInfo();
    ~FlyingInfo() override;
    static FlyingInfo* createFIMoney(int amount);
    static FlyingInfo* createFITip(int multiplier);
    bool init() override;
    bool initFIMoney(int amount);
    bool initFITip(int multiplier);
    // A new short move up by 2 with a random sideways offset, every frame.
    void update(float dt) override;
    // Above the visible height + 20.
    bool shoudBeRemoved() const;

    engine::Label* getInfoLabel() const { return infoLabel; }

private:
    engine::Label* infoLabel = nullptr;
    float removalHeight = 0;
};
