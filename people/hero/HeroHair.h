#pragma once
// The hero's hair: one piece, or two mirrored ones for hero 2, that swing.

#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "framework/managers/ManagerHeroes.h"

class HeroHair : public engine::Layer {
public:
    static HeroHair* createWithHeroType(HERO hero);
    bool init() override;
    bool initWithHeroType(HERO hero);

    // One swing by the current hero's angle, whatever hero the hair shows.
    void move();

    engine::Sprite* getHairMain() const { return hairMain; }
    engine::Sprite* getHairSecond() const { return hairSecond; }

private:
    engine::Sprite* hairMain = nullptr;
    engine::Sprite* hairSecond = nullptr;
};
