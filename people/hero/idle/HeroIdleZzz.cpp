/*
 * Supplies the fill and outline pictures of the Z to the shared setup.
 */
#include "people/hero/idle/HeroIdleZzz.h"

HeroIdleZzz* HeroIdleZzz::create() { return engine::createWithInit<HeroIdleZzz>(); }

bool HeroIdleZzz::init() {
    return initWithPictures("hero_idle_1_z_bg.png", "hero_idle_1_z_border.png");
}
