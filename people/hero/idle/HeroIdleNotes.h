#pragma once
// A music note rising from the whistling hero.

#include "people/hero/idle/HeroIdleRisingEffect.h"

class HeroIdleNotes : public HeroIdleRisingEffect {
public:
    static HeroIdleNotes* create();
    bool init() override;
};
