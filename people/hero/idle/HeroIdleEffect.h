#pragma once
// What the hero's floating effects share: a random drift every frame and
// the test for having left the screen.

#include "engine/scene/Layer.h"

class HeroIdleEffect : public engine::Layer {
public:
    // Left the screen through the top or the bottom.
    virtual bool shoudBeRemoved() const;
    // One drift step: a 1 s move by a random offset, added to the moves of
    // the frames before.
    void update(float dt) override;

protected:
    struct Drift {
        int maxDx;
        int maxDy;
        bool sinks;  // dy may point down as well as up
    };
    explicit HeroIdleEffect(const Drift& drift);

    float heightLimit = 0;

private:
    Drift drift;
};
