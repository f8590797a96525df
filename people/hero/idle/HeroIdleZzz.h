#pragma once
// A sleep Z rising from the sleeping hero.

#include "people/hero/idle/HeroIdleRisingEffect.h"

class HeroIdleZzz : public HeroIdleRisingEffect {
public:
    static HeroIdleZzz* create();
    bool init() override;
};
