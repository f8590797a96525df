#pragma once
// The hero's pair of eyes; every call goes to the left eye, then the right.

#include "engine/scene/Layer.h"
#include "framework/managers/ManagerHeroes.h"
#include "people/hero/HeroEye.h"

class HeroEyes : public engine::Layer {
public:
    static HeroEyes* createWithHeroType(HERO hero);
    bool init() override;
    bool initWithHeroType(HERO hero);

    void look(EYES_LOOK direction);
    void shut();
    void open();
    void read();

    HeroEye* getLeftEye() const { return leftEye; }
    HeroEye* getRightEye() const { return rightEye; }

private:
    HeroEye* leftEye = nullptr;
    HeroEye* rightEye = nullptr;
};
