#pragma once
// The truck's striped awning: equal stripes side by side, neighbours swapping
// the two theme colours. Stripes of n parts span -15 to 30n - 15 across and
// 0 down to -51 in the awning's space. It never changes after creation.

#include "engine/scene/Layer.h"

class Marqueese : public engine::Layer {
public:
    static Marqueese* createWithMarqueeseNumber(int count);
    bool initWithMarqueeseNumber(int count);

    // The parts' summed width and their height; 0 for an empty awning.
    float getWidth() const { return awningWidth; }
    float getHeight() const { return awningHeight; }

private:
    float awningWidth = 0.f;
    float awningHeight = 0.f;
};
