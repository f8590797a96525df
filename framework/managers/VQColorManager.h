#pragma once
// The game's palette: every tint is looked up by a colour id.

#include "engine/base/Color.h"

// An integer id, so callers can compute ids (VQCOLOR_SCOOP_0 + n).
using VQColor = int;
enum : int {
    // Follow the current hero, lightest to darkest.
    VQCOLOR_HERO_0 = 0, VQCOLOR_HERO_1 = 1, VQCOLOR_HERO_2 = 2, VQCOLOR_HERO_3 = 3,
    VQCOLOR_UI_0 = 4, VQCOLOR_UI_1 = 5, VQCOLOR_UI_2 = 6, VQCOLOR_UI_3 = 7, VQCOLOR_UI_4 = 8,
    VQCOLOR_SCOOP_0 = 101,
    VQCOLOR_FROYO_0 = 150,
    VQCOLOR_POPCORN_TOPPING_0 = 170,
    VQCOLOR_POPCORN_0 = 190,
    VQCOLOR_COTTONCANDY_0 = 210,
    VQCOLOR_BUTTON_0 = 500, VQCOLOR_BUTTON_1 = 501, VQCOLOR_BUTTON_2 = 502, VQCOLOR_BUTTON_3 = 503,
    VQCOLOR_BUTTON_4 = 504,
    VQCOLOR_TIMER_0 = 521, VQCOLOR_TIMER_1 = 522, VQCOLOR_TIMER_2 = 523, VQCOLOR_TIMER_3 = 524,
    VQCOLOR_TIMER_4 = 525,
    VQCOLOR_SKIN_0 = 600,
    VQCOLOR_EYES_0 = 610,
    VQCOLOR_HAIR_0 = 620,
};

class VQColorManager {
public:
    // Opaque; ids outside the palette are black. Nothing is cached, so a
    // hero change shows at the next lookup.
    static engine::Color4B getColor4B(VQColor id);
    static engine::Color3B getColor3B(VQColor id);
};
