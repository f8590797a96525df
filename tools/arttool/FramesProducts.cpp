// Products: ice creams, scoops, candies, frozen yoghurt, popcorn, cotton candy.

#include <cmath>
#include <string>

#include "Style.h"

namespace art {

namespace {

// Collects the drawings of the sweets and snacks: addProductFrames hands add a name, a canvas
// size, a note and a painter for each picture, and the painters call helpers such as candy or
// iceCream. Loop numbers are copied into the painters, so each one keeps its own kind and variant.
// Drawing is centred on the canvas with y upwards, and later shapes cover earlier ones. Painting
// uses up the path, so an outline needed for both paint and clip is laid down twice. Numbered
// names come from this helper: index 2 with the suffix _spice.png after pc_corn_ gives
// pc_corn_2_spice.png.
std::string n(const char* prefix, int i, const char* suffix = ".png") {
    return prefix + std::to_string(i) + suffix;
}

// Shared by the candies, the sprinkles on the dipped bar and the scoop sprinkles. Their indices
// are taken modulo 12, so a change in the number of entries has to be carried into each of those
// places, and a change of order recolours all three.
const uint32_t kCandyColours[] = {0xff5c7a, 0xffb03a, 0xffe04a, 0x7ed957, 0x4cc3f0, 0xa877e0, 0xff8fd0, 0xffffff,
                                  0x7b4a30, 0x3fd1b0, 0xff6f3a, 0xc0e86a};

// One candy piece: 24 kinds, each a shape and a colour; variants differ a little.
void candy(Painter& p, int kind, int variant) {
    // The key holds both kind and variant, so the five variants of a kind get separate dice while
    // shape and colour stay the same.
    Dice d("cn" + std::to_string(kind) + "_" + std::to_string(variant));
    // Colour repeats after 12 kinds and shape after 8, so the pair first repeats after 24. Kinds
    // 0, 8 and 16 are all round drops, with colours 0, 8 and 4.
    Rgb c = hex(kCandyColours[kind % 12]);
    // Only the wrapped sweet uses this second colour, for its paper ends. The formula never lands
    // on the index of the main colour: kind 9 has main colour 9 and paper colour 48 % 12 = 0.
    Rgb c2 = hex(kCandyColours[(kind * 5 + 3) % 12]);
    // The turn and the scale are set before any shape is drawn, so the outline and its highlights
    // tilt and grow as one piece. The size ends up between 0.92 and 1.08 of the coordinates below.
    p.rotate(d.real(-25, 25));
    double s = 1 + d.real(-0.08, 0.08);
    p.scale(s, s);
    switch (kind % 8) {
    case 0:  // round drop
        p.circle(0, 0, 3.6);
        p.fillStroke(c, kInk, 0.8);
        shine(p, -1.2, 1.3, 1.1, 0.7);
        break;
    case 1:  // wrapped sweet
        // The paper ends go first because the sweet has to cover their inner tips: these reach x =
        // 2.4 on either side and the ellipse extends to 2.8.
        p.poly({{-4.4, 2}, {-2.4, 0}, {-4.4, -2}});
        p.poly({{4.4, 2}, {2.4, 0}, {4.4, -2}});
        p.fillStroke(c2, kInk, 0.6);
        p.ellipse(0, 0, 2.8, 2.3);
        p.fillStroke(c, kInk, 0.7);
        break;
    case 2:  // jelly bean
        p.moveTo(-3.6, 0.8);
        p.curveTo(-3.6, 3.6, 3.6, 3.6, 3.6, 0.8);
        p.curveTo(3.6, -2.8, 0.5, -1.6, 0, -1.2);
        p.curveTo(-0.5, -1.6, -3.6, -2.8, -3.6, 0.8);
        p.fillStroke(c, kInk, 0.7);
        shine(p, -1, 1.6, 1.1, 0.6);
        break;
    case 3:  // star
        p.star(0, 0, 4.2, 2, 5);
        p.fillStroke(c, kInk, 0.7);
        break;
    case 4:  // heart
        p.heart(0, 0, 4.4);
        p.fillStroke(c, kInk, 0.7);
        break;
    case 5:  // striped mint
        p.circle(0, 0, 3.8);
        p.fillStroke(kWhite, kInk, 0.7);
        for (int i = 0; i < 3; ++i) {
            // Rotations add up, so each stripe starts from the saved state. Without the restore
            // the third stripe would stand at 0 + 60 + 120 = 180 degrees and fall on top of the
            // first.
            p.save();
            p.rotate(i * 60);
            p.ellipse(0, 0, 3.6, 0.8);
            p.fill(c);
            p.restore();
        }
        break;
    case 6:  // gummy cube
        p.box(0, 0, 6.4, 6.4, 1.6);
        p.fillStroke(c, kInk, 0.7);
        p.box(-0.6, 0.6, 3.4, 3.4, 1);
        p.fill(withAlpha(kWhite, 0.45));
        break;
    default:  // sugared ring
        p.circle(0, 0, 3.8);
        p.circle(0, 0, 1.5);
        // With the even-odd rule the inner circle becomes a hole instead of being filled along
        // with the outer one. The rule stays set on the cairo context, so it is put back before
        // the sugar specks are filled; otherwise specks that overlap would cut holes in each
        // other.
        cairo_set_fill_rule(p.cr(), CAIRO_FILL_RULE_EVEN_ODD);
        p.fillStroke(c, kInk, 0.7);
        cairo_set_fill_rule(p.cr(), CAIRO_FILL_RULE_WINDING);
        for (int i = 0; i < 5; ++i) p.circle(d.real(-2.5, 2.5), d.real(-2.5, 2.5), 0.35);
        p.fill(kWhite);
    }
}

// One entry for each of the 18 topping kinds. The shape follows from kind % 6, so entries six
// apart share a shape: 0, 6 and 12 colour the three berries.
const uint32_t kToppingColours[] = {0xe8304a, 0x6b3a1e, 0xffd2e0, 0xb98a52, 0x7fcf5a, 0xc8102e, 0x5fd18a, 0xff9f1c,
                                    0xfffaf0, 0xf5f0e0, 0x9b5de5, 0xa0683a, 0xfff3a0, 0xffc640, 0x3f5fd0, 0xe04070,
                                    0x4a2a16, 0xd4902a};

void topping(Painter& p, int kind, int variant) {
    Dice d("ft" + std::to_string(kind) + "_" + std::to_string(variant));
    Rgb c = hex(kToppingColours[kind % 18]);
    // Toppings may lie at any angle, unlike the candies, which only tilt by up to 25 degrees. The
    // highlight is drawn after the turn and so moves round with the piece.
    p.rotate(d.real(0, 360));
    switch (kind % 6) {
    case 0:  // berry
        p.circle(0, 0, 3.4);
        p.fillStroke(c, kInk, 0.7);
        shine(p, -1, 1.2, 0.9, 0.6);
        break;
    case 1:  // chip
        p.poly({{-3.2, -2.4}, {3.2, -2.4}, {0, 3.4}});
        p.fillStroke(c, kInk, 0.7);
        break;
    case 2:  // round pearl pair
        p.circle(-1.6, 0, 2.2);
        p.circle(1.8, 0.8, 2);
        p.fillStroke(c, kInk, 0.6);
        break;
    case 3:  // nut or crumb
        p.moveTo(-3.4, 0);
        p.curveTo(-3, 3, 2, 3.6, 3.4, 0.6);
        p.curveTo(3.8, -2.6, -2.8, -3.4, -3.4, 0);
        p.fillStroke(c, kInk, 0.7);
        p.moveTo(-1.5, 0.3);
        p.lineTo(1.8, 0.8);
        p.stroke(shade(c, -0.3), 0.5);
        break;
    case 4:  // slice
        p.circle(0, 0, 3.6);
        p.fillStroke(c, kInk, 0.7);
        // The slice is built from the outside in: rind, lighter flesh, then a darker core. Each
        // smaller disc covers the middle of the one before, so the order matters.
        p.circle(0, 0, 2.4);
        p.fill(shade(c, 0.45));
        p.circle(0, 0, 0.8);
        p.fill(shade(c, -0.2));
        break;
    default:  // cube
        p.box(0, 0, 5.2, 5.2, 1.2);
        p.fillStroke(c, kInk, 0.7);
        p.box(-0.8, 0.8, 2.2, 2.2, 0.6);
        p.fill(withAlpha(kWhite, 0.5));
    }
}

// A popped kernel of one of five shapes, as a path.
void kernelPath(Painter& p, int shape) {
    // Indexed by shape, then by circle, each circle being x, y and radius. The shape is not
    // checked here and must be 0 to 4. The same outline serves the kernel and the clip of its
    // sauce, so a changed number moves both together.
    static const double lobes[5][4][3] = {
        {{-1.6, 1.2, 2.4}, {1.6, 1.4, 2.3}, {0, -1.5, 2.5}, {0, 0, 2.4}},
        {{-2, 0, 2.2}, {1.6, 1.8, 2.1}, {1.4, -1.7, 2.2}, {0, 0, 2.2}},
        {{0, 2, 2.2}, {-2, -0.8, 2.2}, {2, -0.8, 2.2}, {0, 0, 2.3}},
        {{-1.2, 1.6, 2.6}, {1.8, 0.4, 2.2}, {-0.8, -1.8, 2.1}, {0, 0, 2.2}},
        {{-2.2, 1, 2}, {0.4, 2, 2.1}, {2.2, 0, 2}, {-0.2, -1.6, 2.4}},
    };
    for (const auto& l : lobes[shape]) p.circle(l[0], l[1], l[2]);
}

void popcornKernel(Painter& p, int shape) {
    kernelPath(p, shape);
    // The stroke runs round each of the four circles, also where they overlap. The second pass
    // fills the same circles without a stroke, which hides the inner arcs and the inner half of
    // the outer line, so about 0.35 of the 0.7 width remains as the outline of the whole kernel.
    p.fillStroke(hex(0xfff6da), hex(0xb48a4a), 0.7);
    kernelPath(p, shape);
    p.fill(hex(0xfff6da));
    // Position of the yellow hull for each shape, in the order of the rows in kernelPath. It is
    // painted after the second fill, which would otherwise cover it.
    static const double base[5][2] = {{0, -2.6}, {-2.4, -0.6}, {0, -2.6}, {2, -1.6}, {-1.8, -2}};
    p.circle(base[shape][0], base[shape][1], 1.2);
    p.fillStroke(hex(0xf2b535), hex(0xb48a4a), 0.5);
}

void sauceOnKernel(Painter& p, int shape, int variant) {
    p.save();
    // The clip is set before the rotation, so it stays aligned with the unturned kernel while only
    // the splash inside it turns. With the order reversed, sauce would stick out over the edge of
    // the kernel picture below.
    kernelPath(p, shape);
    p.clip();
    // Shape and variant are joined without a separator, which stays unambiguous while both are
    // single digits, as they are for the 5 shapes and 3 variants in use.
    Dice d("sos" + std::to_string(shape) + std::to_string(variant));
    double a = d.real(0, 360);
    p.rotate(a);
    p.moveTo(-5, 0.5);
    // Draws the ragged lower edge of the sauce through x = -5, -3, -1, 1, 3 and 5, with heights
    // switching between 0.2 and 2.2, each shifted by up to 0.5. The next two points close the area
    // above it at y = 5, and the clip trims what lies outside the kernel.
    for (int i = 0; i <= 5; ++i) p.lineTo(-5 + i * 2, (i % 2 ? 2.2 : 0.2) + d.real(-0.5, 0.5));
    p.lineTo(5, 5);
    p.lineTo(-5, 5);
    p.close();
    p.circle(d.real(-1.5, 1.5), -1, 0.9);
    p.fill(hex(0xf4f4f4));
    p.restore();
}

void iceCream(Painter& p, int i) {
    // Twenty kinds: five shapes, each in four colourings.
    static const uint32_t colours[20][2] = {
        {0xff9cc0, 0xffffff}, {0xfff3d6, 0xff5c7a}, {0x8b5a3c, 0xfff3d6}, {0x9fe6c8, 0x7b4a30}, {0xffe36b, 0xff6f3a},
        {0xb58ae0, 0xfff36b}, {0xff7a5c, 0xfff3d6}, {0xfff3d6, 0x7b4a30}, {0x9fe6c8, 0xff9cc0}, {0x7fd3f7, 0xffffff},
        {0xffb03a, 0xffe36b}, {0x9fe6c8, 0x62c45c}, {0xff9cc0, 0x7b4a30}, {0xffffff, 0xff5c7a}, {0xc3e88a, 0xff7a5c},
        {0x7fd3f7, 0x3d8fdc}, {0xf9c07a, 0xfff3d6}, {0xff9cc0, 0xa877e0}, {0xfff3d6, 0x3fd1b0}, {0xff6f3a, 0xffe36b}};
    // The index must be 0 to 19. It picks the colour pair directly and the shape by i % 5, so kind
    // 13 takes row 13 and is a dipped bar.
    Rgb f = hex(colours[i][0]);
    Rgb g = hex(colours[i][1]);
    switch (i % 5) {
    case 0:  // popsicle
    case 3:  // dipped bar
        p.box(0, -21, 5, 16, 2);
        p.fillStroke(pal::wood, kInk, 1);
        p.moveTo(-12, -12);
        p.lineTo(-12, 16);
        // Runs from 180 down to 0 degrees, over the top, so it joins the left side at (-12, 16) to
        // the right side at (12, 16) as a dome.
        p.arc(0, 16, 12, 180, 0);
        p.lineTo(12, -12);
        p.close();
        p.fillStroke(f, kInk, 1.3);
        if (i % 5 == 3) {
            p.save();
            // The chocolate follows the same sides and dome as the bar, so the two outlines
            // coincide. Only the lower edge is new: two curves run back from right to left around
            // y = 4 as a dripping border.
            p.moveTo(-12, 4);
            p.lineTo(-12, 16);
            p.arc(0, 16, 12, 180, 0);
            p.lineTo(12, 4);
            p.curveTo(8, 0, 4, 7, 0, 3);
            p.curveTo(-4, 0, -8, 7, -12, 4);
            p.fillStroke(pal::choc, kInk, 1.1);
            p.restore();
            for (int k = 0; k < 5; ++k) {
                // Five sprinkles in two rows: x goes from -7 to 7 in steps of 3.5 and y switches
                // between 14 and 19. Each is filled separately because its colour changes,
                // starting at a palette entry that depends on the kind.
                p.box(-7 + k * 3.5, 14 + (k % 2) * 5, 1.2, 3, 0.6);
                p.fill(hex(kCandyColours[(i + k) % 12]));
            }
        } else {
            p.rect(-12, -2, 24, 6);
            p.fill(g);
        }
        shine(p, -6.5, 12, 2, 6);
        break;
    case 1: {  // cone with a scoop
        p.poly({{-11, 4}, {11, 4}, {0, -27}});
        p.fillStroke(pal::caramel, kInk, 1.3);
        p.save();
        // The cone outline is laid down again as a clip for the lattice. Cairo clips can only
        // shrink, so the save and restore around it are what lets the scoop be drawn outside the
        // cone afterwards.
        p.poly({{-11, 4}, {11, 4}, {0, -27}});
        p.clip();
        // Each step adds one line in either direction, and one stroke paints them all. The lines
        // run from y = 6 to -28, past the cone's own 4 to -27, so they reach its edges before the
        // clip cuts them.
        for (int k = -4; k <= 4; ++k) {
            p.moveTo(k * 5 - 10, 6);
            p.lineTo(k * 5 + 10, -28);
            p.moveTo(k * 5 + 10, 6);
            p.lineTo(k * 5 - 10, -28);
        }
        p.stroke(shade(pal::caramel, -0.25), 0.9);
        p.restore();
        p.circle(0, 13, 12);
        p.fillStroke(f, kInk, 1.3);
        p.moveTo(-12.5, 6);
        // Going from 180 to 360 degrees passes the lowest point, so the bumps hang down over the
        // cone. Centres lie 5 apart with radius 2.5, so each arc ends where the next begins: -12.5
        // to -7.5, then on to 12.5.
        for (int k = 0; k < 5; ++k) p.arc(-10 + k * 5, 5, 2.5, 180, 360);
        p.lineTo(12.5, 8);
        p.fillStroke(f, kInk, 1.1);
        p.circle(3, 23.5, 3);
        p.fillStroke(pal::red, kInk, 1);
        shine(p, -5, 17, 3, 2);
        break;
    }
    case 2: {  // sandwich
        p.box(0, -2, 26, 34, 5);
        p.fillStroke(pal::choc, kInk, 1.3);
        p.box(0, -2, 30, 16, 4);
        p.fillStroke(f, kInk, 1.2);
        for (int k = 0; k < 3; ++k)
            for (int j = 0; j < 2; ++j) {
                p.circle(-7 + k * 7, 11 + j * 0, 1);
                p.circle(-7 + k * 7, -15, 1);
            }
        p.fill(shade(pal::choc, -0.3));
        shine(p, -8, 4, 4, 1.5);
        break;
    }
    default: {  // twin rocket
        p.box(-4, -22, 4, 14, 2);
        p.box(4, -22, 4, 14, 2);
        p.fillStroke(pal::wood, kInk, 1);
        p.moveTo(-13, -14);
        p.lineTo(13, -14);
        p.lineTo(9, 18);
        p.lineTo(0, 27);
        p.lineTo(-9, 18);
        p.close();
        p.fillStroke(f, kInk, 1.3);
        // The coloured band ends on the slanted sides of the body, which narrow from 13 at y = -14
        // to 9 at y = 18. A change to the body's slope calls for new x values here.
        p.moveTo(-11.2, -2);
        p.lineTo(11.2, -2);
        p.lineTo(10, 8);
        p.lineTo(-10, 8);
        p.close();
        p.fill(g);
        p.moveTo(-9, 18);
        p.lineTo(0, 27);
        p.lineTo(9, 18);
        p.close();
        p.fill(pal::red);
        shine(p, -6, 6, 1.8, 7);
    }
    }
}

}  // namespace

// Appends to the list and leaves what is already in it alone. The file names are built from the
// loop counters, so a new bound adds or removes pictures by name.
void addProductFrames(std::vector<FrameSpec>& out) {
    for (int i = 0; i < 20; ++i)
        add(out, n("ic_", i), 34, 56, "ready ice cream kind " + std::to_string(i) + " (cages, orders, catalogue)",
            [i](Painter& p) { iceCream(p, i); });
    for (int w = 0; w < 2; ++w)
        add(out, n("sc_waffle_", w), 30, 44, "waffle cone, anchored at its top centre", [w](Painter& p) {
            p.poly({{-13, 20}, {13, 20}, {0, -21}});
            Rgb c = w ? hex(0xd08a3c) : pal::caramel;
            p.fillStroke(c, kInk, 1.3);
            p.save();
            // Second copy of the cone, this time to keep the lattice inside. The rim bar is drawn
            // after the restore because it is 28 wide, 2 more than the cone's top, and would lose
            // its ends to the clip.
            p.poly({{-13, 20}, {13, 20}, {0, -21}});
            p.clip();
            for (int k = -5; k <= 5; ++k) {
                p.moveTo(k * 5 - 12, 22);
                p.lineTo(k * 5 + 12, -22);
                p.moveTo(k * 5 + 12, 22);
                p.lineTo(k * 5 - 12, -22);
            }
            p.stroke(shade(c, -0.25), 0.9);
            p.restore();
            p.box(0, 18.5, 28, 4.5, 2);
            p.fillStroke(w ? pal::choc : shade(pal::caramel, 0.15), kInk, 1.1);
        });
    add(out, "sc_scoop.png", 28, 24, "scoop ball, tinted with the flavour", [](Painter& p) {
        // A round ball with the scoop's rippled lip around its bottom.
        p.moveTo(-12.5, -3);
        // The two control points at y = 15 pull the top of the ball up only to (-3 + 45 + 45 - 3)
        // / 8 = 10.5, which leaves room for the outline within the 24-high canvas.
        p.curveTo(-13.5, 15, 13.5, 15, 12.5, -3);
        p.curveTo(12.5, -5, 11.5, -6.5, 10, -6.5);
        for (int k = 0; k < 4; ++k) {
            double x = 10 - k * 5;
            // Each ripple starts where the last one ended and moves 5 to the left, with its
            // control points lower at -9.5. The starts are x = 10, 5, 0 and -5, so the last ripple
            // ends at -10, where the curve back up to the left side begins.
            p.curveTo(x - 1, -9.5, x - 4, -9.5, x - 5, -7);
        }
        p.curveTo(-11.5, -6.5, -12.5, -5, -12.5, -3);
        p.close();
        p.fillStroke(kWhite, kTintLine, 1.2);
        p.moveTo(-11, -3.5);
        p.curveTo(-5, -6.5, 5, -6.5, 11, -3.5);
        p.stroke(hex(0xd6d6d6), 1.2);
        p.ellipse(-5, 4.5, 3.8, 2.4);
        p.fill(hex(0xffffff));
    });
    for (int k = 0; k < 8; ++k)
        add(out, n("sc_waves_", k), 16, 7, "cream stroke on balls and fillings, anchored at an end",
            [k](Painter& p) {
                // Bend repeats after 4 steps and length after 3, so the eight strokes all differ.
                // For k = 5 the bend is 1.6 and the length 15, and as k is above 3 the second
                // control point is raised from -2.4 to -0.4.
                double bend = 1 + (k % 4) * 0.6, len = 12 + (k % 3) * 1.5;
                p.moveTo(-len / 2, -bend / 2);
                p.curveTo(-len / 6, bend * 1.5, len / 6, -bend * 1.5 + (k > 3 ? 2 : 0), len / 2, bend / 2);
                p.stroke(hex(0xbdbdbd), 2.8);
                // The same curve again, thinner and white, so 0.65 of the grey shows on either
                // side as an edge. Both copies need identical points, or the edge becomes uneven.
                p.moveTo(-len / 2, -bend / 2);
                p.curveTo(-len / 6, bend * 1.5, len / 6, -bend * 1.5 + (k > 3 ? 2 : 0), len / 2, bend / 2);
                p.stroke(kWhite, 1.5);
            });
    for (int k = 0; k < 23; ++k)
        add(out, n("sc_fars_", k), 8, 8, "sprinkle of a scoop flavour", [k](Painter& p) {
            // Steps of 7 through 12 colours visit each colour once before repeating. Together with
            // the five shapes, a pair would come back only after 60, so the 23 sprinkles are all
            // different.
            Rgb c = hex(kCandyColours[(k * 7) % 12]);
            p.rotate(k * 37);
            switch (k % 5) {
            case 0:
                p.box(0, 0, 6, 1.8, 0.9);
                p.fillStroke(c, kInk, 0.5);
                break;
            case 1:
                p.circle(0, 0, 1.8);
                p.fillStroke(c, kInk, 0.5);
                break;
            case 2:
                p.star(0, 0, 3.2, 1.4, 5);
                p.fillStroke(c, kInk, 0.5);
                break;
            case 3:
                p.poly({{-2.2, -1.8}, {2.2, -1.8}, {0, 2.4}});
                // Sprinkle 8 is a triangle, since 8 % 5 = 3, and would take palette entry 56 % 12
                // = 8. It is set to the shared chocolate colour instead.
                p.fillStroke(k == 8 ? pal::choc : c, kInk, 0.5);
                break;
            default:
                p.heart(0, 0, 3.2);
                p.fillStroke(c, kInk, 0.5);
            }
        });
    // Gives 120 pictures, 5 for each of the 24 kinds. The second number in the name is the
    // variant, which changes only the dice.
    for (int kind = 0; kind < 24; ++kind)
        for (int r = 0; r < 5; ++r)
            add(out, "cn_" + std::to_string(kind) + "_" + std::to_string(r) + ".png", 10, 10,
                "candy piece of kind " + std::to_string(kind), [kind, r](Painter& p) { candy(p, kind, r); });
    add(out, "cn_bag.png", 44, 56, "candy bag on the stand; candies heap over its centre", [](Painter& p) {
        p.moveTo(-17, 20);
        p.lineTo(-20, -26);
        p.lineTo(20, -26);
        p.lineTo(17, 20);
        p.close();
        p.fillStroke(hex(0xfff0f5), kInk, 1.4);
        p.save();
        p.moveTo(-17, 20);
        p.lineTo(-20, -26);
        p.lineTo(20, -26);
        p.lineTo(17, 20);
        p.close();
        // The stripes are plain upright rectangles from x = -39 to 39, wider than the bag, so this
        // clip is what gives them the slanted sides.
        p.clip();
        for (int k = -3; k <= 3; ++k) {
            p.rect(k * 12 - 3, -30, 6, 60);
        }
        p.fill(withAlpha(pal::pink, 0.8));
        p.restore();
        p.moveTo(-18, 22);
        for (int k = 0; k < 6; ++k) p.lineTo(-18 + k * 7.2 + 3.6, k % 2 ? 22 : 27);
        p.lineTo(18, 22);
        p.lineTo(18, 17);
        p.lineTo(-18, 17);
        p.close();
        p.fillStroke(kWhite, kInk, 1.2);
        p.heart(0, -13, 9);
        p.fillStroke(pal::strawberry, kInk, 1);
    });
    add(out, "fr_yo_0.png", 44, 44, "yoghurt swirl base, tinted; turns freely", [](Painter& p) {
        p.circle(0, 0, 20);
        p.fillStroke(hex(0xeeeeee), kTintLine, 1.3);
        p.moveTo(0, 0);
        for (int i = 0; i <= 80; ++i) {
            // Radians here, because std::cos and std::sin take them, while the painter's own
            // angles are in degrees. The spiral makes 80 * 0.22 = 17.6 radians, about 2.8 turns,
            // and its radius ends at 19.4, just inside the disc of 20.
            double a = i * 0.22, r = 1 + i * 0.23;
            p.lineTo(r * std::cos(a), r * std::sin(a));
        }
        p.stroke(hex(0xc8c8c8), 1.6);
    });
    add(out, "fr_yo_1.png", 44, 44, "yoghurt swirl shade and top, tinted; turns freely", [](Painter& p) {
        p.moveTo(0, 0);
        for (int i = 0; i <= 70; ++i) {
            // Starts 1.5 radians further round than the base spiral and widens a little faster, so
            // the two strokes do not lie on top of each other. It ends at radius 18.
            double a = i * 0.22 + 1.5, r = 0.5 + i * 0.25;
            p.lineTo(r * std::cos(a), r * std::sin(a));
        }
        p.stroke(kWhite, 3.2);
        p.circle(0, 0, 3.5);
        p.fill(kWhite);
    });
    add(out, "fr_yo_cup.png", 50, 40, "frozen-yoghurt cup; swirl and toppings over its centre", [](Painter& p) {
        p.moveTo(-23, 8);
        p.lineTo(-16, -18);
        p.curveTo(-8, -21, 8, -21, 16, -18);
        p.lineTo(23, 8);
        p.close();
        p.fillStroke(hex(0xbfe8ff), kInk, 1.4);
        p.rect(-21, -8, 42, 5);
        p.fill(withAlpha(pal::blue, 0.5));
        // The rim ellipse has the same centre height and half width as the top corners of the
        // wall, (-23, 8) and (23, 8), so the sides run into it. It is drawn over the wall to hide
        // the straight top edge.
        p.ellipse(0, 8, 23, 7);
        p.fillStroke(hex(0xe6f6ff), kInk, 1.4);
        p.ellipse(0, 8, 19, 5);
        p.fill(hex(0xf6fbff));
        shine(p, -15, -4, 1.8, 7);
    });
    for (int kind = 0; kind < 18; ++kind)
        for (int r = 0; r < 5; ++r)
            add(out, "fr_top_" + std::to_string(kind) + "_" + std::to_string(r) + ".png", 9, 9,
                "frozen-yoghurt topping piece of kind " + std::to_string(kind),
                [kind, r](Painter& p) { topping(p, kind, r); });
    // The kernel, its specks and its three splashes share a 9 by 9 canvas and one centre, so an
    // overlay fits when placed at the kernel's position. The shape number must match too, since
    // the splash is cut to that outline.
    for (int s = 0; s < 5; ++s) {
        add(out, n("pc_corn_", s), 9, 9, "popcorn kernel shape " + std::to_string(s),
            [s](Painter& p) { popcornKernel(p, s); });
        add(out, n("pc_corn_", s, "_spice.png"), 9, 9, "spice specks over a kernel", [s](Painter& p) {
            Dice d("spice" + std::to_string(s));
            for (int i = 0; i < 5; ++i) p.circle(d.real(-2.5, 2.5), d.real(-2.5, 2.5), 0.35);
            // One fill for all specks keeps the 0.8 opacity even: where two specks overlap, the
            // colour is laid on once.
            p.fill(hex(0xd08a2a, 0.8));
        });
        for (int k = 0; k < 3; ++k)
            add(out, "pc_corn_" + std::to_string(s) + "_sos_" + std::to_string(k) + ".png", 9, 9,
                "sauce splash fitted to kernel shape " + std::to_string(s) + ", tinted",
                [s, k](Painter& p) { sauceOnKernel(p, s, k); });
    }
    add(out, "pc_bowl_fill.png", 44, 18, "sauce in a bowl, tinted; scaled from its bottom edge", [](Painter& p) {
        p.ellipse(0, 0, 20, 7.5);
        p.fillStroke(hex(0xeeeeee), hex(0xb8b8b8), 1);
    });
    add(out, "pc_bowl_blik.png", 44, 18, "shine over the sauce", [](Painter& p) {
        p.ellipse(-7, 2.5, 7, 2);
        p.fill(withAlpha(kWhite, 0.7));
        p.circle(7, 3, 1.3);
        p.fill(withAlpha(kWhite, 0.7));
    });
    add(out, "pc_bowl_bubble.png", 6, 6, "bubble on the sauce", [](Painter& p) {
        p.circle(0, 0, 2.2);
        p.fillStroke(withAlpha(kWhite, 0.35), withAlpha(kWhite, 0.9), 0.7);
    });
    // The heap is drawn over the cup inside the mask: the cup's striped body
    // stays below the mask, the rim band is where the popcorn spills over.
    auto cupBody = [](Painter& p) {
        p.moveTo(-19, -12);
        p.lineTo(-15, -27);
        p.lineTo(15, -27);
        p.lineTo(19, -12);
        p.close();
    };
    add(out, "pc_cup.png", 46, 56, "popcorn cup; the heap shows above its rim", [cupBody](Painter& p) {
        cupBody(p);
        p.fillStroke(kWhite, kInk, 1.4);
        p.save();
        cupBody(p);
        p.clip();
        for (int k = -2; k <= 2; ++k) p.rect(k * 9 - 2.5, -30, 5, 24);
        p.fill(pal::red);
        p.restore();
        // The stripes have covered the inner half of the first outline, so it is stroked once more
        // after the clip is lifted.
        cupBody(p);
        p.stroke(kInk, 1.4);
        p.box(0, -12, 40, 5, 2);
        p.fillStroke(kWhite, kInk, 1.2);
        p.star(0, -20, 4, 1.8, 5);
        p.fillStroke(pal::lemon, kInk, 0.8);
    });
    add(out, "pc_cup_mask.png", 46, 56,
        "stencil of the popcorn heap: a dome over the rim, reaching down for the order note's heap", [](Painter& p) {
            p.moveTo(-19, -15);
            p.lineTo(19, -15);
            p.lineTo(19, -8);
            p.curveTo(19, 10, 10, 24, 0, 24);
            p.curveTo(-10, 24, -19, 10, -19, -8);
            p.close();
            // Extends the stencil from the straight edge at y = -15 down to -25, narrower than the
            // dome above it.
            p.ellipse(0, -15, 13, 10);
            p.fill(kWhite);
        });
    add(out, "cc_sugar.png", 18, 12, "coloured sugar heap, tinted", [](Painter& p) {
        p.moveTo(-8, -4.5);
        p.curveTo(-6, 4, -2, 5, 0, 5);
        p.curveTo(3, 5, 6, 3, 8, -4.5);
        p.close();
        p.fillStroke(hex(0xf6f6f6), kTintLine, 1);
        for (int i = 0; i < 6; ++i) p.circle(-5 + i * 2, -2 + (i % 2) * 2.5, 0.5);
        p.fill(hex(0xcfcfcf));
    });
    for (int k = 0; k < 2; ++k)
        add(out, n("cc_", k), 40, 34, "cotton-candy floss puff, tinted", [k](Painter& p) {
            Dice d(k ? "floss1" : "floss0");
            // The puffs are stored because two passes need the same circles, and rolling the dice
            // again would give others.
            double pts[9][3];
            for (int i = 0; i < 9; ++i) {
                // Nine puffs 40 degrees apart on an ellipse of 11 by 8.5. Adding k turns the
                // second picture's ring by one radian, so the two do not look alike even before
                // the dice.
                double a = i * 2 * M_PI / 9 + k;
                pts[i][0] = 11 * std::cos(a) * (1 + d.real(-0.15, 0.15));
                pts[i][1] = 8.5 * std::sin(a) * (1 + d.real(-0.15, 0.15));
                pts[i][2] = d.real(6, 8.5);
            }
            for (const auto& q : pts) p.circle(q[0], q[1], q[2]);
            p.circle(0, 0, 10);
            p.fillStroke(hex(0xf4f4f4), hex(0xc4c4c4), 1.2);
            // Fills the puffs again, smaller by 1, to wipe out the outlines inside the floss. The
            // line reaches only 0.6 inwards, so the outer contour is left whole.
            for (const auto& q : pts) p.circle(q[0], q[1], q[2] - 1);
            p.circle(0, 0, 10);
            p.fill(hex(0xf4f4f4));
            for (int i = 0; i < 6; ++i) {
                p.arc(d.real(-10, 10), d.real(-7, 7), d.real(2, 4), d.real(0, 180), d.real(200, 330));
                // Each curl is stroked on its own, because an arc added to an open path is joined
                // to the previous one by a straight line.
                p.stroke(hex(0xffffff), 1.2);
            }
        });
    add(out, "cc_stick.png", 6, 52, "cotton-candy paper stick", [](Painter& p) {
        p.box(0, 0, 4, 50, 2);
        p.fillStroke(hex(0xfff8ee), kInk, 1);
        for (int i = 0; i < 5; ++i) {
            p.moveTo(-1.6, -22 + i * 10);
            p.lineTo(1.6, -18 + i * 10);
        }
        p.stroke(pal::strawberry, 1);
    });
}

}  // namespace art
