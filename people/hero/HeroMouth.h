#pragma once
// The hero's mouth: mood pictures, a blow and the whistling loop.

#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "framework/managers/ManagerHeroes.h"

class HeroMouth : public engine::Layer {
public:
    static HeroMouth* createWithHeroType(HERO hero);
    bool init() override;
    bool initWithHeroType(HERO hero);

    // 0 to 4 show their own picture, any other value the widest smile (5).
    // Running animations go on and may replace the picture.
    void setMood(int mood);
    // One blow, ending on the neutral mouth.
    void blow();
    void whistle(bool on);
    // One whistle cycle with a tail of 1 to 4 frames, then the next cycle.
    void animWhistle(int tail);

    engine::Sprite* getMouthSprite() const { return mouthSprite; }

private:
    std::string picture(const std::string& suffix) const;

    engine::Sprite* mouthSprite = nullptr;
    HERO heroType{};
};
