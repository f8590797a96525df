#pragma once
// A soap bubble from the hero's wand, wandering in every direction.

#include "engine/scene/Sprite.h"
#include "people/hero/idle/HeroIdleEffect.h"

class HeroIdleBubble : public HeroIdleEffect {
public:
    HeroIdleBubble();
    static HeroIdleBubble* create();
    bool init() override;
    // Left the screen on any side.
    bool shoudBeRemoved() const override;

    engine::Sprite* getBubbleSprite() const { return bubbleSprite; }

private:
    float widthLimit = 0;
    engine::Sprite* bubbleSprite = nullptr;
};
