#pragma once
// The palette and small recurring shapes of our look: flat colours, a warm
// dark outline, a soft white shine.

#include "Frames.h"

namespace art {

namespace pal {
extern const Rgb cream, pink, mint, choc, caramel, strawberry, lemon, sky, blue, red, green, orange, purple,
    wood, woodDark, metal, metalDark, paper, grass, soil, skin;
}

inline void add(std::vector<FrameSpec>& out, std::string name, double w, double h, std::string use,
                std::function<void(Painter&)> draw) {
    out.push_back({std::move(name), w, h, std::move(use), std::move(draw)});
}

// Left half of a rounded rectangle centred on the origin, closed a little
// beyond the centre line, where the canvas or leftHalfOnly cuts it.
void roundedHalf(Painter& p, double halfW, double halfH, double r);
// A shine stroke on the upper left of a shape.
void shine(Painter& p, double cx, double cy, double rx, double ry);
// Hero colours that are drawn into pictures (skin, hair, shirt), by hero.
struct HeroLook {
    Rgb skin, hair, shirt, shirtDark, apron, accent;
};
const HeroLook& heroLook(int hero);

}  // namespace art
