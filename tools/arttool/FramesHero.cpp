// The four heroes: head parts (game portrait and start menu), the start
// menu bodies, the pointer hands, their emblems and notes, and the props
// and effects of the idle shows.

#include <cmath>
#include <string>

#include "Style.h"

namespace art {

namespace {

// Hero 0 with "hero_" and "_face.png" gives "hero_b_face.png". The index goes straight into
// kHeroTags, so it must be 0 to 3.
std::string heroName(const char* prefix, int hero, const std::string& rest) {
    return prefix + std::string(kHeroTags[hero]) + rest;
}

// Eye shape half-widths: hero 2's pupils rest further in, so its eyes are wider.
double eyeRx(int hero) { return hero == 2 ? 6.2 : hero == 1 ? 5.2 : 4.8; }
double eyeCx(int hero) { return hero == 2 ? 1.4 : hero == 1 ? 0.6 : 0; }

// The white, the outline and the lids share this path, which keeps them aligned when they are laid
// over each other. The caller fills, strokes or clips it.
void eyePath(Painter& p, int hero) { p.ellipse(eyeCx(hero), 0, eyeRx(hero), 5.6); }

// Works in the head's space, with y growing upwards. Except for hero 1 the shape is a crescent
// over the crown: hero 0's runs from y 10.5 to 27 in the middle, while the face ends at 23.
void backHair(Painter& p, int hero, const HeroLook& look) {
    switch (hero) {
    case 0:
        p.moveTo(-27, 0);
        p.curveTo(-30, 36, 30, 36, 27, 0);
        p.curveTo(20, 14, -20, 14, -27, 0);
        break;
    case 1:  // long hair falling behind the shoulders
        p.moveTo(-28, -40);
        p.curveTo(-36, 0, -32, 34, 0, 34);
        p.curveTo(32, 34, 36, 0, 28, -40);
        p.close();
        break;
    case 2:
        p.moveTo(-28, 2);
        p.curveTo(-31, 38, 31, 38, 28, 2);
        p.curveTo(20, 16, -20, 16, -28, 2);
        break;
    default:
        p.moveTo(-27, -2);
        p.curveTo(-29, 34, 29, 34, 27, -2);
        p.curveTo(20, 12, -20, 12, -27, -2);
    }
    p.fillStroke(look.hair, kInk, 1.4);
}

void heroFace(Painter& p, int hero) {
    const HeroLook& look = heroLook(hero);
    p.translate(0, 3);  // draw in the head's space; the canvas centre is (0, -3)
    // The long hair must be painted before the ears and the face, which then cover its middle. The
    // other heroes' crescents are painted after the face, because they lie on top of it.
    if (hero == 1) backHair(p, hero, look);
    p.ellipse(-26, -6, 5, 7);
    p.ellipse(26, -6, 5, 7);
    p.fillStroke(look.skin, kInk, 1.4);
    p.ellipse(0, -4, 26, 27);
    p.fillStroke(look.skin, kInk, 1.5);
    if (hero != 1) backHair(p, hero, look);
    else {
        // Hero 1's face has just covered the crown of the long hair, so a band in front restores
        // the hairline. At the centre it runs from y 17.5 to 23.5 and hides the top edge of the
        // face at 23.
        p.moveTo(-25, 4);
        p.curveTo(-26, 30, 26, 30, 25, 4);
        p.curveTo(16, 22, -16, 22, -25, 4);
        p.fillStroke(look.hair, kInk, 1.3);
    }
    p.ellipse(-15, -12, 4.5, 2.6);
    p.ellipse(15, -12, 4.5, 2.6);
    p.fill(hex(0xff7a8a, 0.4));
    p.ellipse(0, -8, 3, 2.4);
    p.fill(shade(look.skin, -0.15));
    if (hero == 3) {
        // Three dots on each cheek, with the middle one raised by 1 through i % 2.
        for (int i = 0; i < 3; ++i) {
            p.circle(-16 + i * 2.5, -9 + (i % 2), 0.7);
            p.circle(12 + i * 2.5, -9 + (i % 2), 0.7);
        }
        p.fill(hex(0xb0703a));
    }
}

// Each translation moves the piece's anchor onto a corner of its own canvas, whose size is in
// hairSize in addHeroFrames. For hero 0 the anchor (18, 10) plus (2, -22) is (20, -12), the bottom
// right corner of a 40 by 24 canvas. Change a size and its translation together.
void heroHairPiece(Painter& p, int hero) {
    const HeroLook& look = heroLook(hero);
    switch (hero) {
    case 0:  // fringe swept to the left; anchor bottom right at (18, 10)
        p.translate(2, -22);
        p.moveTo(18, 10);
        p.curveTo(14, 24, 0, 34, -18, 30);
        p.curveTo(-22, 26, -22, 18, -20, 12);
        p.curveTo(-14, 20, -6, 14, -2, 20);
        p.curveTo(2, 12, 10, 14, 18, 10);
        p.close();
        break;
    case 1:  // fringe; anchor top left at (-20.5, 26.5)
        p.translate(-1.5, -14.5);
        p.moveTo(-20, 26);
        p.curveTo(-8, 28, 14, 28, 23, 24);
        p.curveTo(22, 16, 18, 10, 14, 8);
        p.curveTo(10, 14, 4, 14, 0, 11);
        p.curveTo(-6, 16, -14, 15, -20, 9);
        p.close();
        break;
    case 2:  // one puff; the other is its mirror
        // Six circles of radius 4.8 sit on a ring of radius 4, so the puff reaches 8.8 from the
        // centre, within the 10 that its 20 by 20 canvas allows.
        for (int i = 0; i < 6; ++i) {
            double a = i * M_PI / 3;
            p.circle(4 * std::cos(a), 4 * std::sin(a), 4.8);
        }
        p.circle(0, 0, 6);
        break;
    default:  // quiff; anchor top left at (-2.5, 30.5)
        p.translate(-9.5, -22.5);
        p.moveTo(-2, 16);
        p.curveTo(0, 30, 10, 32, 20, 28);
        p.curveTo(14, 26, 12, 22, 14, 16);
        p.curveTo(8, 20, 4, 18, -2, 16);
        p.close();
    }
    p.fillStroke(look.hair, kInk, 1.3);
    // The highlight has to follow the common fill, which would otherwise cover it.
    if (hero == 2) {
        p.circle(-1.5, 1.5, 2);
        p.fill(shade(look.hair, 0.25));
    }
}

// Hero mouths in the head's space: the canvas centre is (0, -3).
void heroMouth(Painter& p, int mood) {
    // The same shift as in heroFace(), so a mouth laid centre on centre over the face falls into
    // place.
    p.translate(0, 3);
    double y = -16;
    // The moods run from unhappy to happy. As y grows upwards, mood 0 is a frown, with its ends at
    // y - 2 and its middle at y + 1.75. Mood 3 turns the curve round, and from 4 on the smile is
    // open and shows teeth.
    switch (mood) {
    case 0:
        p.moveTo(-6, y - 2);
        p.curveTo(-2, y + 3, 2, y + 3, 6, y - 2);
        p.stroke(kInk, 1.7);
        break;
    case 1:
        p.moveTo(-5, y - 1);
        p.curveTo(-2, y + 1, 2, y + 1, 5, y - 1);
        p.stroke(kInk, 1.6);
        break;
    case 2:
        p.ellipse(0, y, 2.2, 1.6);
        p.fillStroke(hex(0x8a2e2e), kInk, 1.2);
        break;
    case 3:
        p.moveTo(-6, y + 1.5);
        p.curveTo(-2, y - 2.5, 2, y - 2.5, 6, y + 1.5);
        p.stroke(kInk, 1.7);
        break;
    case 4:
        p.moveTo(-7, y + 2);
        p.curveTo(-4, y - 6, 4, y - 6, 7, y + 2);
        p.close();
        p.fillStroke(hex(0x8a2e2e), kInk, 1.3);
        p.rect(-5.5, y, 11, 1.6);
        p.fill(kWhite);
        break;
    default:
        p.moveTo(-9, y + 2.5);
        p.curveTo(-6, y - 9, 6, y - 9, 9, y + 2.5);
        p.close();
        p.fillStroke(hex(0x8a2e2e), kInk, 1.4);
        // The tongue and then the teeth are painted over the dark mouth, so this order matters.
        p.ellipse(0, y - 4.5, 4, 2);
        p.fill(hex(0xff8a8a));
        p.rect(-7, y + 0.3, 14, 2);
        p.fill(kWhite);
    }
}

void heroBlow(Painter& p, int frame) {
    // 0 is the tight whistle, 4 the widest round mouth.
    p.translate(0, 3);
    // The radius grows from 1.6 at frame 0 to 4.4 at frame 4. The height factor makes the small
    // mouths slightly taller than wide and evens out towards the largest.
    double r = 1.6 + frame * 0.7;
    p.ellipse(0, -16, r, r * 0.9 + 0.4);
    p.fillStroke(hex(0x8a2e2e), kInk, 1.3);
    // The two tightest frames get an extra ring around the mouth, for the puckered lips.
    if (frame < 2) {
        p.ellipse(0, -16, r + 2, r + 1.6);
        p.stroke(hex(0xe06a6a), 1.1);
    }
}

void body(Painter& p, int hero) {
    const HeroLook& look = heroLook(hero);
    // Where the waving hand belongs for each hero. elbow() has the same table, and the two must
    // agree, or the raised arm and the resting arm may end up on the same side.
    static const double handX[4] = {33, -28, -36, -42};
    static const double headLift[4] = {33, 23, 23, 23};
    // The canvas is 90 high, so this shift puts y 0 on its bottom edge, where the frame is
    // anchored.
    p.translate(0, -45);  // y 0 is the feet
    // Legs and shoes.
    p.box(-8, 14, 11, 28, 3);
    p.box(8, 14, 11, 28, 3);
    p.fillStroke(hero == 1 ? hex(0x6d7fd8) : hex(0x4a5a8a), kInk, 1.4);
    p.ellipse(-9, 2.5, 8, 3.5);
    p.ellipse(9, 2.5, 8, 3.5);
    p.fillStroke(hex(0x5a3a2a), kInk, 1.3);
    // Resting arm on the side away from the waving hand.
    double side = handX[hero] > 0 ? -1 : 1;
    p.box(side * 22, 56, 9, 30, 4.5);
    p.fillStroke(look.shirt, kInk, 1.4);
    p.circle(side * 22, 40, 5);
    p.fillStroke(look.skin, kInk, 1.3);
    // Neck, up to the chin.
    double chin = 90 + headLift[hero] - 33 - 2;
    p.rect(-6, 80, 12, std::max(2.0, chin - 80));
    p.fillStroke(look.skin, kInk, 1.3);
    // Torso with apron.
    p.moveTo(-19, 32);
    p.lineTo(-20, 72);
    p.curveTo(-20, 82, -12, 86, 0, 86);
    p.curveTo(12, 86, 20, 82, 20, 72);
    p.lineTo(19, 32);
    p.close();
    p.fillStroke(look.shirt, kInk, 1.5);
    p.moveTo(-13, 30);
    p.lineTo(-13, 66);
    p.lineTo(13, 66);
    p.lineTo(13, 30);
    p.close();
    p.fillStroke(look.apron, kInk, 1.3);
    p.moveTo(-10, 66);
    p.lineTo(-6, 84);
    p.moveTo(10, 66);
    p.lineTo(6, 84);
    p.stroke(kInk, 1.2);
    p.box(0, 48, 12, 7, 2);
    p.stroke(shade(look.shirt, -0.1), 1.1);
    p.moveTo(-6, 86);
    p.lineTo(0, 80);
    p.lineTo(6, 86);
    p.stroke(look.shirtDark, 1.6);
}

// Uses the body's canvas size and shift, so the two frames line up when drawn at the same place.
void elbow(Painter& p, int hero) {
    const HeroLook& look = heroLook(hero);
    static const double handX[4] = {33, -28, -36, -42};
    static const double handLift[4] = {-11, -8, -3, -14};
    p.translate(0, -45);
    // The arm runs from the shoulder at height 76 to the hand: for hero 0 from (16, 76) to (33,
    // 79), for hero 3 from (-16, 76) to (-42, 76).
    double sx = handX[hero] > 0 ? 16 : -16, ex = handX[hero], ey = 90 + handLift[hero];
    p.moveTo(sx, 76);
    p.lineTo(ex, ey);
    // The wide dark line goes first and the narrower shirt line over it, which leaves a rim of (11
    // - 8.2) / 2 = 1.4 on each side.
    p.stroke(kInk, 11);
    p.moveTo(sx, 76);
    p.lineTo(ex, ey);
    p.stroke(look.shirt, 8.2);
}

void waveHand(Painter& p, int hero) {
    const HeroLook& look = heroLook(hero);
    // Pivot at 5 % of the height (y = -16.2 here): sleeve, wrist, open palm.
    p.box(0, -10, 8, 14, 3.5);
    p.fillStroke(look.shirt, kInk, 1.3);
    p.box(0, -1.5, 6, 7, 2);
    p.fillStroke(look.skin, kInk, 1.2);
    // Each row is a finger's x, its length and its turn in degrees. The turns run from 12 to -12,
    // so the fingers fan out from the palm.
    const double fingers[4][3] = {{-4.2, 7.5, 12}, {-1.4, 8.5, 4}, {1.4, 8.2, -4}, {4.2, 7, -12}};
    for (const auto& f : fingers) {
        p.save();
        p.translate(f[0], 8);
        p.rotate(f[2]);
        p.box(0, f[1] / 2 + 1, 3, f[1], 1.5);
        p.fillStroke(look.skin, kInk, 1);
        p.restore();
    }
    p.save();
    p.translate(-5.5, 3.5);
    p.rotate(50);
    p.box(0, 2.5, 3, 6, 1.5);
    p.fillStroke(look.skin, kInk, 1);
    p.restore();
    // The palm is painted after the fingers and the thumb to hide their roots: the fingers start
    // near y 9 and the palm reaches up to 10.5.
    p.box(0, 5.5, 11, 10, 4);
    p.fillStroke(look.skin, kInk, 1.3);
    p.moveTo(-2.5, 4);
    p.curveTo(-1, 2.8, 1, 2.8, 2.5, 4);
    p.stroke(shade(look.skin, -0.25), 0.8);
}

// Pointer hand frames 0..6 (right hand, fingers up).
void pointerHand(Painter& p, int hero, int frame) {
    const HeroLook& look = heroLook(hero);
    p.box(2, -16, 16, 12, 4);
    p.fillStroke(look.shirt, kInk, 1.4);
    p.box(2, -10, 17, 3, 1.5);
    p.fillStroke(look.apron, kInk, 1.1);
    // Palm.
    p.box(2, -1, 18, 17, 6);
    p.fillStroke(look.skin, kInk, 1.4);
    // The root stays at y 5.5 whatever the length, overlapping the palm, which ends at 7.5. Only
    // the tip moves: a length of 11 ends at 19.5.
    auto finger = [&](double x, double len) {
        p.box(x, 7 + len / 2, 4.4, len + 3, 2.2);
        p.fillStroke(look.skin, kInk, 1.2);
    };
    switch (frame) {
    case 1:  // pointing
    case 2:
    case 3: {
        // The pointing finger shortens from 15 to 11 to 8 over frames 1 to 3, while the other
        // three fingers stay folded as knuckles.
        double len = frame == 1 ? 15 : frame == 2 ? 11 : 8;
        finger(-3.5, len);
        for (int i = 0; i < 3; ++i) {
            p.circle(1.5 + i * 4, 6.5, 2.4);
        }
        p.fillStroke(look.skin, kInk, 1.1);
        break;
    }
    case 5:  // half closed
        for (int i = 0; i < 4; ++i) finger(-4 + i * 4.2, 4.5);
        break;
    case 6:  // closed
        for (int i = 0; i < 4; ++i) p.circle(-4 + i * 4.2, 6.5, 2.5);
        p.fillStroke(look.skin, kInk, 1.1);
        break;
    // Frames 0 and 4 come out as the same picture, with the two middle fingers longer than the
    // outer ones. Frames 4, 5 and 6 together close the hand.
    default:  // 0 and 4: open
        for (int i = 0; i < 4; ++i) finger(-4.2 + i * 4.3, i == 1 || i == 2 ? 11 : 9);
    }
    // Thumb.
    p.save();
    p.translate(-8, -2);
    // The thumb folds in along with the fingers: 25 degrees when open or pointing, 45 when half
    // closed, 70 when closed.
    p.rotate(frame == 6 ? 70 : frame == 5 ? 45 : 25);
    p.box(0, 4, 4.6, 10, 2.3);
    p.fillStroke(look.skin, kInk, 1.2);
    p.restore();
}

// The cases only build the path; the shared call after the switch paints it white, so that a tint
// can colour it.
void emblem(Painter& p, int hero) {
    switch (hero) {
    case 0: p.star(0, 0, 10.5, 4.8, 5); break;
    case 1: p.heart(0, 0, 11); break;
    case 2:
        for (int i = 0; i < 5; ++i) {
            // Five petals 72 degrees apart, the first pointing straight up.
            double a = (90 + i * 72) * M_PI / 180;
            p.circle(5.5 * std::cos(a), 5.5 * std::sin(a), 4.6);
        }
        p.circle(0, 0, 4);
        break;
    default:
        p.star(0, 0, 10.5, 7.5, 10);
    }
    p.fillStroke(kWhite, kTintLine, 1.2);
    // Heroes 2 and 3 get a disc in the middle, painted last so that it lies on the petals or the
    // points.
    if (hero >= 2) {
        p.circle(0, 0, 3.4);
        p.fillStroke(hex(0xe8e8e8), kTintLine, 1);
    }
}

void noteText(Painter& p, int hero) {
    static const char* words[4] = {"Open!", "Smile!", "Fresh!", "Yum!"};
    p.save();
    p.rotate(-6);
    p.text(words[hero], 0, 8, 11, 0.5);
    p.fill(hex(0x3b5bab));
    for (int i = 0; i < 3; ++i) {
        // Each line of scribble goes from x -15 to 15 in six steps of 5, swinging 1 above and
        // below its height: -4, -11 and -18.
        p.moveTo(-15, -4 - i * 7);
        for (int k = 1; k <= 6; ++k) p.lineTo(-15 + k * 5, -4 - i * 7 + (k % 2 ? 1 : -1));
    }
    p.stroke(hex(0x6a6a8a), 0.9);
    p.restore();
    // The emblem is drawn outside the tilt of the text and after it, so it stands upright and
    // covers the end of the lowest line. At scale 0.4 a star of radius 10.5 shrinks to 4.2.
    p.save();
    p.translate(12, -18);
    p.scale(0.4, 0.4);
    emblem(p, hero);
    p.restore();
}

// Pieces 1 to 9 share one canvas and one set of measures, so they fit together when stacked. Apart
// from the band and its stripe they are drawn at negative x only, and the mirrored frame gives the
// other side.
void headphones(Painter& p, bool small, int piece) {
    double cupX = small ? 29 : 31, cupRx = small ? 6 : 8, cupRy = small ? 8.5 : 11;
    switch (piece) {
    case 1:  // cushion behind the cup
        p.ellipse(-cupX + 3, -2, cupRx - 1, cupRy - 1);
        p.fill(hex(0x3a3a44));
        break;
    case 2:  // cup shell
        p.ellipse(-cupX, -2, cupRx, cupRy);
        p.fillStroke(hex(0xe6e6e6), kInk, 1.4);
        break;
    case 3:  // cup cap
        p.ellipse(-cupX - 1.5, -2, cupRx * 0.55, cupRy * 0.6);
        p.fill(kWhite);
        break;
    case 4:  // slider
        p.rect(-cupX - 1.5, 7, 3, 10);
        p.fill(hex(0x9a9aa4));
        break;
    case 5:  // slider collar
        p.box(-cupX, 8, 7, 3.5, 1.5);
        p.fillStroke(hex(0xe6e6e6), kInk, 1.1);
        break;
    case 6:  // light on the cap
        p.circle(-cupX - 1.5, -2, 1.6);
        p.fill(kWhite);
        break;
    case 7:  // headband
        // The band's radius equals cupX and its centre is at x 0, so its ends stand right above
        // the cup centres. Both sizes keep a dark rim of 1.25: (8 - 5.5) / 2 and (6.5 - 4) / 2.
        p.arc(0, 8, cupX, 180, 0);
        p.stroke(kInk, small ? 6.5 : 8);
        p.arc(0, 8, cupX, 180, 0);
        p.stroke(hex(0xe6e6e6), small ? 4 : 5.5);
        break;
    case 8:  // headband stripe
        // Stops 20 degrees short of the band at both ends.
        p.arc(0, 8, cupX, 160, 20);
        p.stroke(kWhite, small ? 1.6 : 2.2);
        break;
    default:  // glare
        p.ellipse(-cupX - 3, 2, 1.3, 3);
        p.fill(hex(0xffffff, 0.8));
    }
}

void newspaper(Painter& p, int frame) {
    // Left page on a newspaper-centred canvas; the turning frames show the
    // right page (drawn mirrored) folding over to the left.
    auto page = [&](double x0, double x1, bool print) {
        p.moveTo(x0, -19);
        p.lineTo(x1, -20);
        p.lineTo(x1, 20);
        p.lineTo(x0, 19);
        p.close();
        p.fillStroke(hex(0xf4f1e8), kInk, 1.2);
        if (!print) return;
        // Positive because the printed page extends to the left, from 0.5 to -30, so w is 30.5.
        // The columns below are fractions of it, counted from the outer edge x1. A page drawn to
        // the right would need another calculation.
        double w = x0 - x1;
        p.rect(x1 + w * 0.1, 12, w * 0.8, 4);
        p.fill(hex(0x555555));
        // The third bar is only 0.4 of the width, which leaves room for the picture starting at
        // 0.55. The picture also covers part of the fourth bar, so it is filled after the bars.
        for (int i = 0; i < 5; ++i) {
            p.rect(x1 + w * 0.1, 6 - i * 4.5, w * (i == 2 ? 0.4 : 0.8), 1.4);
        }
        p.fill(hex(0xa0a0a0));
        p.rect(x1 + w * 0.55, -8, w * 0.35, 8);
        p.fill(hex(0x9fc8dc));
    };
    // The page narrows from 30 to 3 on the left and in the last frame stands out to the right of
    // the fold. The turning frames are left blank.
    switch (frame) {
    case 0: page(0.5, -30, true); break;
    case 1: page(0.5, -22, false); break;
    case 2: page(0.5, -12, false); break;
    case 3: page(0.5, -3, false); break;
    default: page(0, 14, false);
    }
}

}  // namespace

// The drawing functions take their loop variables by value, because they can be called after the
// loops have ended. A reference would then point to a variable that no longer exists.
void addHeroFrames(std::vector<FrameSpec>& out) {
    for (int h = 0; h < 4; ++h) {
        add(out, heroName("hero_", h, "_face.png"), 72, 80, "hero head: face, ears and back hair",
            [h](Painter& p) { heroFace(p, h); });
        add(out, heroName("hero_", h, "_brow.png"), 12, 6, "hero brow, anchored at its inner bottom corner",
            [h](Painter& p) {
                p.moveTo(5, -1);
                p.curveTo(2, 1.6, -2, 1.6, -5, -1);
                p.stroke(shade(heroLook(h).hair, -0.35), 2);
            });
        add(out, heroName("hero_", h, "_eye.png"), 6, 6, "hero pupil", [](Painter& p) {
            p.circle(0, 0, 2.6);
            p.fill(hex(0x2a1a14));
            p.circle(-0.9, 0.9, 0.8);
            p.fill(kWhite);
        });
        add(out, heroName("hero_", h, "_eye_bg.png"), 16, 14, "hero eye white; also its stencil",
            [h](Painter& p) {
                eyePath(p, h);
                p.fill(kWhite);
            });
        add(out, heroName("hero_", h, "_eye_border.png"), 16, 14, "hero eye outline", [h](Painter& p) {
            eyePath(p, h);
            p.stroke(kInk, 1.2);
            // A heavier upper lid line. Its radius 5.6 equals the eye's half height, so it touches
            // the outline at the top.
            p.arc(eyeCx(h), 0, 5.6, 40, 140);
            p.stroke(kInk, 1.8);
        });
        for (int k = 0; k < 3; ++k)
            add(out, heroName("hero_", h, "_eye_lid_" + std::to_string(k) + ".png"), 16, 14,
                k == 0 ? "hero eyelid open (nothing)" : k == 1 ? "hero eyelid half closed" : "hero eyelid closed",
                [h, k](Painter& p) {
                    // The open lid draws nothing, but its frame is still added, so that the name
                    // exists for each of the three lid states.
                    if (k == 0) return;
                    // The clip keeps the skin colour inside the eye. It has to be undone before
                    // the outline is stroked, as half of that line lies outside the path.
                    p.save();
                    eyePath(p, h);
                    p.clip();
                    double edge = k == 1 ? 0 : -6;
                    p.rect(-8, edge, 16, 8);
                    p.fill(heroLook(h).skin);
                    p.restore();
                    eyePath(p, h);
                    p.stroke(kInk, 1.2);
                    // The line along the lid's edge joins the two ends of the eye: almost flat
                    // when half closed, sagging to y -2.5 in the middle when closed.
                    p.moveTo(eyeCx(h) - eyeRx(h), k == 1 ? 0 : -1);
                    p.curveTo(eyeCx(h) - 2, k == 1 ? 0.5 : -3, eyeCx(h) + 2, k == 1 ? 0.5 : -3,
                              eyeCx(h) + eyeRx(h), k == 1 ? 0 : -1);
                    p.stroke(kInk, 1.5);
                });
        // These sizes belong to the translations in heroHairPiece(), which put the anchors on the
        // canvas corners.
        static const double hairSize[4][2] = {{40, 24}, {44, 24}, {20, 20}, {24, 16}};
        add(out, heroName("hero_", h, "_hair.png"), hairSize[h][0], hairSize[h][1], "hero hair piece over the face",
            [h](Painter& p) { heroHairPiece(p, h); });
        for (int m = 0; m < 6; ++m)
            add(out, heroName("hero_", h, "_mouth_" + std::to_string(m) + ".png"), 28, 34,
                "hero mouth of mood " + std::to_string(m), [m](Painter& p) { heroMouth(p, m); });
        for (int b = 0; b < 5; ++b)
            add(out, heroName("hero_", h, "_blow_" + std::to_string(b) + ".png"), 28, 34,
                "hero blowing / whistling mouth", [b](Painter& p) { heroBlow(p, b); });
        add(out, heroName("ss_", h, "_body.png"), 96, 90, "start menu hero body, anchored at its feet",
            [h](Painter& p) { body(p, h); });
        add(out, heroName("ss_", h, "_elbow.png"), 96, 90, "start menu hero upper arm, on the body's canvas",
            [h](Painter& p) { elbow(p, h); });
        add(out, heroName("ss_", h, "_hand.png"), 18, 36, "start menu waving forearm, pivot near its bottom",
            [h](Painter& p) { waveHand(p, h); });
        // Seven frames, matching the cases 0 to 6 of pointerHand().
        for (int f = 0; f < 7; ++f)
            add(out, heroName("hand_", h, "_" + std::to_string(f) + ".png"), 40, 46, "pointer hand frame",
                [h, f](Painter& p) { pointerHand(p, h, f); });
        add(out, heroName("decor_", h, ".png"), 24, 24, "hero emblem on the awning and napkin, tinted",
            [h](Painter& p) { emblem(p, h); });
        add(out, heroName("note_text_", h, ".png"), 46, 56, "writing on the cork board's note",
            [h](Painter& p) { noteText(p, h); });
    }
    add(out, "hero_idle_0_stick_bg.png", 16, 56, "bubble wand fill, tinted", [](Painter& p) {
        p.box(0, -8, 3, 38, 1.5);
        p.fill(kWhite);
        // Two circles in one path under the even-odd rule paint only the ring between radius 5 and
        // 7.5 and leave the hole clear. The handle is filled beforehand, because in the same path
        // its overlap with the ring would be cut out.
        p.circle(0, 18, 7.5);
        p.circle(0, 18, 5);
        cairo_set_fill_rule(p.cr(), CAIRO_FILL_RULE_EVEN_ODD);
        p.fill(kWhite);
        // Cairo keeps the fill rule until it is changed, so it is put back for whatever is drawn
        // next with this context.
        cairo_set_fill_rule(p.cr(), CAIRO_FILL_RULE_WINDING);
    });
    add(out, "hero_idle_0_stick_border.png", 16, 56, "bubble wand outline, tinted", [](Painter& p) {
        p.box(0, -8, 3, 38, 1.5);
        p.stroke(kWhite, 1.3);
        p.circle(0, 18, 7.5);
        p.stroke(kWhite, 1.3);
        p.circle(0, 18, 5);
        p.stroke(kWhite, 1.3);
    });
    for (int b = 0; b < 4; ++b)
        add(out, "hero_idle_0_bubble_" + std::to_string(b) + ".png", 12, 12, "soap bubble", [b](Painter& p) {
            // One tint per bubble frame. The loop's limit and this table must stay the same
            // length.
            static const uint32_t tints[] = {0xbfe8ff, 0xffd0ec, 0xd8ffd0, 0xfff2c0};
            p.circle(0, 0, 5);
            p.fillStroke(hex(tints[b], 0.3), hex(tints[b], 0.95), 0.9);
            p.arc(0, 0, 3.6, 100, 160);
            p.stroke(hex(0xffffff, 0.95), 1);
        });
    // The fill and the outline make the same text call, so that the two frames coincide and can be
    // tinted separately.
    add(out, "hero_idle_1_z_bg.png", 16, 18, "sleep Z fill, tinted", [](Painter& p) {
        p.text("Z", 0, -6, 17, 0.5);
        p.fill(kWhite);
    });
    add(out, "hero_idle_1_z_border.png", 16, 18, "sleep Z outline, tinted", [](Painter& p) {
        p.text("Z", 0, -6, 17, 0.5);
        p.stroke(kWhite, 1.4);
    });
    // The head, the stem and the flag of the note, kept as one path so that its fill and outline
    // frames match.
    auto notePath = [](Painter& p) {
        p.ellipse(-2.5, -5, 3.6, 2.8);
        p.rect(0.2, -5, 2, 12);
        p.moveTo(2.2, 7);
        p.curveTo(6, 5, 6, 2, 4.5, 0);
        p.lineTo(2.2, 3);
        p.close();
    };
    add(out, "hero_idle_2_note_bg.png", 14, 18, "music note fill, tinted", [notePath](Painter& p) {
        notePath(p);
        p.fill(kWhite);
    });
    add(out, "hero_idle_2_note_border.png", 14, 18, "music note outline, tinted", [notePath](Painter& p) {
        notePath(p);
        p.stroke(kWhite, 1.3);
    });
    for (int f = 0; f < 5; ++f)
        add(out, "hero_idle_3_" + std::to_string(f) + ".png", 64, 44,
            f == 0 ? "newspaper left page (flat)" : "newspaper page turning", [f](Painter& p) { newspaper(p, f); });
    // Set 0 gives the large headphones under "gb" and set 1 the small ones under "ft". The pieces
    // count from 1, as in the switch of headphones(), where 9 falls to the default case.
    for (int set = 0; set < 2; ++set)
        for (int piece = 1; piece <= 9; ++piece)
            add(out, std::string("hero_idle_4_") + (set ? "ft" : "gb") + "_" + std::to_string(piece) + ".png", 90,
                80, "headphones piece " + std::to_string(piece) + (piece == 7 || piece == 8 ? " (centred)" : " (left half)"),
                [set, piece](Painter& p) { headphones(p, set == 1, piece); });
}

}  // namespace art
