/*
 * Defines the shared colours, two small drawing helpers and the colour set of each hero.
 * roundedHalf only lays down a path, leaving fill and stroke to its caller, whereas shine fills
 * its ellipse at once.
 */
#include "Style.h"

namespace art {

namespace pal {
const Rgb cream = hex(0xfff3d6), pink = hex(0xff9cc0), mint = hex(0x9fe6c8), choc = hex(0x7b4a30),
          caramel = hex(0xe7a450), strawberry = hex(0xf2607a), lemon = hex(0xffe36b), sky = hex(0x86d6f7),
          blue = hex(0x3d8fdc), red = hex(0xe8504a), green = hex(0x62c45c), orange = hex(0xffa040),
          purple = hex(0xa873d8), wood = hex(0xcf9256), woodDark = hex(0xa86c38), metal = hex(0xd3dbe3),
          metalDark = hex(0x8d9aa6), paper = hex(0xfffaf0), grass = hex(0x7ccd4e), soil = hex(0xb07a4a),
          skin = hex(0xffd7b5);
}

// Runs from the top edge round the left side to the bottom. The closing edge lies at x = 4, so a
// cut at x = 0 removes it. r should not exceed halfW or halfH, or the corners overlap.
void roundedHalf(Painter& p, double halfW, double halfH, double r) {
    p.moveTo(4, -halfH);
    p.lineTo(-halfW + r, -halfH);
    p.arc(-halfW + r, -halfH + r, r, 270, 180);
    p.lineTo(-halfW, halfH - r);
    p.arc(-halfW + r, halfH - r, r, 180, 90);
    p.lineTo(4, halfH);
    p.close();
}

void shine(Painter& p, double cx, double cy, double rx, double ry) {
    p.ellipse(cx, cy, rx, ry);
    p.fill(kShine);
}

const HeroLook& heroLook(int hero) {
    static const HeroLook looks[4] = {
        {hex(0xffd6b8), hex(0x8a5a34), hex(0x3f9fe8), hex(0x2a78b8), hex(0xffffff), hex(0x62ddfa)},
        {hex(0xffe0c8), hex(0xf0b44a), hex(0xff86be), hex(0xd85f98), hex(0xffffff), hex(0xffdfee)},
        {hex(0xb97a52), hex(0x3a2418), hex(0x7fc83a), hex(0x5b9a1e), hex(0xffffff), hex(0xff7300)},
        {hex(0xf3c49c), hex(0xc4561e), hex(0xfab214), hex(0xc98a0a), hex(0xffffff), hex(0x6a3a05)},
    };
    // The mask wraps the number into the four rows, so 5 gives row 1.
    return looks[hero & 3];
}

}  // namespace art
