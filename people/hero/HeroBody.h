#pragma once
// The start menu's full figure of a hero: body, elbow, a hand that waves
// for ever, and the head. The layer's origin is the middle of the feet.

#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "framework/managers/ManagerHeroes.h"
#include "people/hero/Hero.h"

class HeroBody : public engine::Layer {
public:
    static HeroBody* createWithHeroType(HERO hero);
    virtual bool initWithHeroType(HERO hero);

    engine::Sprite* getBodySprite() const { return bodySprite; }
    engine::Sprite* getElbowSprite() const { return elbowSprite; }
    engine::Sprite* getHandSprite() const { return handSprite; }
    Hero* getHead() const { return head; }
    // Seconds of the wave's quarter: the hand turns +5, -10, +5 degrees in
    // d, 2d and d.
    float getWaveQuarter() const { return waveQuarter; }

private:
    engine::Sprite* bodySprite = nullptr;
    engine::Sprite* elbowSprite = nullptr;
    engine::Sprite* handSprite = nullptr;
    Hero* head = nullptr;
    float waveQuarter = 0;
};
