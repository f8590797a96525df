#pragma once
// A two-tone picture (fill in the hero's colour, outline in its outline
// colour) that rises while swaying: the sleep Z and the music note.

#include <string>

#include "engine/scene/Sprite.h"
#include "people/hero/idle/HeroIdleEffect.h"

class HeroIdleRisingEffect : public HeroIdleEffect {
public:
    engine::Layer* getHolder() const { return holder; }
    engine::Sprite* getEffectBg() const { return effectBg; }
    engine::Sprite* getEffectBorder() const { return effectBorder; }

protected:
    HeroIdleRisingEffect();
    bool initWithPictures(const std::string& bgFrame, const std::string& borderFrame);

private:
    engine::Layer* holder = nullptr;
    engine::Sprite* effectBg = nullptr;
    engine::Sprite* effectBorder = nullptr;
};
