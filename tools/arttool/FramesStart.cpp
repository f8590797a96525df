// The intro splash, the start menu's scenery and the tiled picture files.

#include <cmath>

#include "Style.h"

namespace art {

namespace {

// Draws the splash, the start menu's scenery and the picture files that stand alone.
// addStartFrames gives add a painter for each frame, and this function serves directly as the one
// for the truck, while allFiles builds a separate list that starts empty on each call. The tiles
// are drawn so that opposite edges match, with tileSpeckles repeating its specks around the tile.
// Several frames are layers of one picture, such as truck and sign board or logo and ribbon, and
// share a canvas size to stay aligned. Shapes are painted back to front.
void truckHalf(Painter& p) {
    // Body: the left half of a symmetric truck seen from the side; shapes
    // run past the centre line and are cut there, so no outline marks the
    // seam of the mirrored pair.
    p.leftHalfOnly();
    p.moveTo(4, -42);
    p.lineTo(-132, -42);
    p.curveTo(-142, -42, -146, -36, -146, -28);
    p.lineTo(-146, 18);
    p.curveTo(-146, 30, -138, 38, -126, 38);
    p.lineTo(4, 38);
    p.close();
    p.fillStroke(pal::cream, kInk, 1.6);
    p.rect(-145, -30, 149, 12);
    p.fill(pal::pink);
    p.rect(-145, -18, 149, 3);
    p.fill(kWhite);
    // Serving hatch with its awning.
    p.rect(-58, -8, 62, 36);
    p.fillStroke(hex(0x9fd7ee), kInk, 1.4);
    p.rect(-58, 20, 62, 8);
    p.fill(shade(hex(0x9fd7ee), 0.4));
    for (int i = 0; i < 5; ++i) {
        // Five scallops of 12 run from x = -60 to 0, so the last one ends exactly on the centre
        // line. Each goes down from y = 34 to 27 and then in a half circle of radius 6 to 21, over
        // the hatch painted before.
        double x = -60 + i * 12;
        p.moveTo(x, 34);
        p.lineTo(x + 12, 34);
        p.lineTo(x + 12, 27);
        p.arc(x + 6, 27, 6, 0, -180);
        p.close();
        p.fillStroke(i % 2 ? kWhite : pal::strawberry, kInk, 1.1);
    }
    p.rect(-64, -12, 68, 5);
    p.fillStroke(pal::woodDark, kInk, 1.1);
    // Back window and lights.
    p.box(-120, 14, 24, 20, 4);
    p.fillStroke(hex(0x9fd7ee), kInk, 1.3);
    shine(p, -125, 18, 3, 5);
    p.box(-142, -10, 5, 9, 2);
    p.fillStroke(pal::lemon, kInk, 1);
    // Wheel and arch.
    p.arc(-100, -42, 17, 0, 180);
    p.fill(shade(pal::cream, -0.3));
    p.circle(-100, -44, 14);
    p.fillStroke(hex(0x4a4a52), kInk, 1.4);
    p.circle(-100, -44, 6);
    p.fillStroke(pal::metal, kInk, 1.1);
}

// Expects the tile to repeat every size units in both directions, and d to be passed on by
// reference: a second call continues the dice. With a copy, the next colour would start from the
// same rolls and land on the earlier specks.
void tileSpeckles(Painter& p, Dice& d, int count, double r0, double r1, const Rgb& c, double size) {
    for (int i = 0; i < count; ++i) {
        // Centres fall within one square around the origin; the copies one size away cover what
        // lies beyond it. One speck therefore adds nine circles, and all of them are painted by
        // the single fill at the end.
        double x = d.real(-size / 2, size / 2), y = d.real(-size / 2, size / 2), r = d.real(r0, r1);
        // Drawn nine times so that the tile wraps without seams.
        for (int ox = -1; ox <= 1; ++ox)
            for (int oy = -1; oy <= 1; ++oy) p.circle(x + ox * size, y + oy * size, r);
    }
    p.fill(c);
}

}  // namespace

void addStartFrames(std::vector<FrameSpec>& out) {
    add(out, "si_logo_image.png", 220, 140, "splash: the maker's mascot, centred at (w/2, 150)", [](Painter& p) {
        // A lantern with a friendly flame, above the name.
        p.box(0, 18, 54, 66, 14);
        p.fillStroke(pal::lemon, kInk, 2);
        p.box(0, 18, 40, 52, 10);
        p.fill(hex(0xfff7cf));
        // Starts and ends at the tip of the flame. The control points at 12 and -12 bring its
        // sides out to about 9, which leaves room for the eyes at 3.5.
        p.moveTo(0, 40);
        p.curveTo(12, 26, 12, 8, 0, 4);
        p.curveTo(-12, 8, -12, 26, 0, 40);
        p.fillStroke(pal::orange, kInk, 1.6);
        p.circle(-3.5, 18, 1.8);
        p.circle(3.5, 18, 1.8);
        p.fill(kInk);
        p.arc(0, 14, 3.5, 200, 340);
        p.stroke(kInk, 1.2);
        p.box(0, 55, 30, 7, 3);
        p.fillStroke(pal::woodDark, kInk, 1.6);
        p.arc(0, 58, 9, 0, 180);
        p.stroke(kInk, 2);
        p.box(0, -17, 36, 6, 3);
        p.fillStroke(pal::woodDark, kInk, 1.6);
    });
    add(out, "si_logo_text.png", 220, 140, "splash: the maker's name, over the mascot", [](Painter& p) {
        // The last argument centres the line on x = 0. The canvas is that of the mascot, so the
        // name keeps its place below the lantern when both are put on one point.
        p.text("Brindlewick", 0, -52, 30, 0.5);
        p.fillStroke(pal::blue, kInk, 1.6);
        p.text("games for sweet tooths", 0, -66, 10, 0.5);
        p.fill(pal::woodDark);
    });
    add(out, "si_copy.png", 300, 18, "splash: copyright strip on the bottom edge", [](Painter& p) {
        p.text("\xC2\xA9 Brindlewick. All rights reserved.", 0, -3, 9, 0.5);
        p.fill(hex(0x9a9a9a));
    });
    add(out, "ss_truck.png", 300, 120, "start menu truck: left half, mirrored copy beside it", truckHalf);
    add(out, "ss_truck_plate.png", 300, 120, "start menu: sign board over the truck", [](Painter& p) {
        // Drawn whole and apart from the truck, because lettering in a mirrored half would read
        // backwards. The board spans y = 39 to 59 and so overlaps the truck's roof line at 42.
        p.box(0, 49, 120, 20, 8);
        p.fillStroke(pal::strawberry, kInk, 1.6);
        p.text("SWEETS", 0, 43.5, 15, 0.5);
        p.fillStroke(kWhite, kInk, 0.7);
        p.rect(-40, 36, 4, 4);
        p.rect(36, 36, 4, 4);
        p.fill(kInk);
    });
    // The letters keep below the HD-edition button (its lower edge 8 points
    // above the logo's centre) and above the ribbon of ss_logo_wex.png.
    add(out, "ss_logo.png", 210, 72, "start menu: game logo at (w/2, 280)", [](Painter& p) {
        static const uint32_t colours[] = {0xff6f91, 0xffb13b, 0x62c45c, 0x3d8fdc, 0xa873d8};
        const std::string word = "Puddlemoor";
        const double size = 27, gap = 0.5;
        // Starting at minus one gap cancels the gap added after the last letter, so ten letters
        // count nine gaps and the word is centred exactly.
        double total = -gap;
        // The larger initial is found by its letter here and by its index in the drawing loop. The
        // two agree because the word starts with its only capital P; another word needs both tests
        // to pick the same letters, or the logo shifts off centre.
        for (char c : word) total += Painter::textWidth(std::string(1, c), c == 'P' ? size * 1.15 : size) + gap;
        double x = -total / 2;
        for (size_t i = 0; i < word.size(); ++i) {
            std::string ch(1, word[i]);
            double s = i == 0 ? size * 1.15 : size, adv = Painter::textWidth(ch, s);
            p.save();
            // The origin moves to the middle of the letter so that it tilts about its own centre
            // line. Even letters sit at -16 and lean -4 degrees, odd ones at -13 and 5 degrees.
            p.translate(x + adv / 2, -15 + (i % 2 ? 2 : -1));
            p.rotate(i % 2 ? 5 : -4);
            p.text(ch, 0, 0, s, 0.5);
            // The wide stroke comes first and the coloured fill covers its inner half, leaving
            // 2.25 of outline outside the letter without thinning its shape.
            p.stroke(kInk, 4.5);
            p.text(ch, 0, 0, s, 0.5);
            p.fill(hex(colours[i % 5]));
            p.text(ch, -0.6, 0.8, s, 0.5);
            // Uses the slightly shifted letter as a clip, so the pale band above 0.52 of the
            // letter size lights only its upper part. The restore below lifts the clip; without it
            // the next letter would be cut to this one.
            p.clip();
            p.rect(-s, s * 0.52, 2 * s, s);
            p.fill(hex(0xffffff, 0.25));
            p.restore();
            x += adv + gap;
        }
    });
    add(out, "ss_logo_wex.png", 210, 72, "start menu: ribbon and sparkle over the logo", [](Painter& p) {
        // The tails are painted before the ribbon, which reaches x = 50 on either side and hides
        // their inner ends at 46.
        p.moveTo(-62, -23);
        p.lineTo(-54, -29);
        p.lineTo(-62, -35);
        p.lineTo(-46, -35);
        p.close();
        p.moveTo(62, -23);
        p.lineTo(54, -29);
        p.lineTo(62, -35);
        p.lineTo(46, -35);
        p.close();
        p.fillStroke(shade(pal::strawberry, -0.2), kInk, 1.2);
        p.box(0, -27, 100, 14, 3);
        p.fillStroke(pal::strawberry, kInk, 1.3);
        p.text("street food truck", 0, -30.5, 10, 0.5);
        p.fill(kWhite);
        p.star(88, 22, 7, 3, 4, 90);
        p.fill(kWhite);
        p.star(-92, -8, 5, 2, 4, 90);
        p.fill(kWhite);
    });
    add(out, "ss_tree.png", 124, 124, "start menu: tree canopy in the top left, carries the switches",
        [](Painter& p) {
            // Anchored at its top left corner on the screen's; the canopy
            // keeps clear of the logo, which starts 105 points in.
            p.moveTo(-62, -34);
            p.curveTo(-36, -40, -16, -48, 2, -60);
            p.lineTo(8, -54);
            p.curveTo(-12, -40, -36, -27, -62, -20);
            p.close();
            p.fillStroke(pal::woodDark, kInk, 1.6);
            const double blobs[][3] = {{-50, 48, 26}, {-14, 46, 26}, {20, 44, 22}, {30, 26, 12},
                                       {-46, 12, 24}, {-10, 10, 26}, {22, 8, 20}, {-34, -24, 20},
                                       {0, -24, 20},  {-56, -10, 14}};
            for (const auto& b : blobs) p.circle(b[0], b[1], b[2]);
            p.fillStroke(pal::grass, kInk, 1.6);
            // Repainting the blobs smaller by 1.5 covers the lines where they overlap, while the
            // 0.8 that the stroke reaches inwards stays as one contour round the canopy.
            for (const auto& b : blobs) p.circle(b[0], b[1], b[2] - 1.5);
            p.fill(pal::grass);
            Dice d("tree");
            for (int i = 0; i < 22; ++i) p.ellipse(d.real(-58, 44), d.real(-30, 58), d.real(3, 6), d.real(2, 4));
            p.fill(shade(pal::grass, 0.3));
            p.circle(30, 18, 3.5);
            p.circle(-40, 30, 3.5);
            p.circle(-4, -22, 3.5);
            p.fillStroke(pal::red, kInk, 1);
        });
    add(out, "ss_bush.png", 64, 36, "start menu: bush behind the ground", [](Painter& p) {
        p.circle(-18, -6, 12);
        p.circle(0, 2, 15);
        p.circle(19, -5, 12);
        // The rectangle gives the three discs a common flat base. The second round below is
        // smaller in each part and removes the inner outlines, as with the tree.
        p.rect(-28, -17, 56, 12);
        p.fillStroke(hex(0x5fb34a), kInk, 1.5);
        p.circle(-18, -6, 10.5);
        p.circle(0, 2, 13.5);
        p.circle(19, -5, 10.5);
        p.rect(-27, -16, 54, 12);
        p.fill(hex(0x5fb34a));
        shine(p, -4, 9, 5, 2);
        p.circle(8, -4, 2.5);
        p.circle(-14, -2, 2.5);
        p.fillStroke(pal::pink, kInk, 0.8);
    });
}

// Returns a new list by value. Unlike the frames, these pictures are described directly as
// FileSpec entries without going through add.
std::vector<FileSpec> allFiles() {
    std::vector<FileSpec> out;
    out.push_back({"square.png", 8, 8, "plain white, tinted by every user", [](Painter& p) {
                       p.rect(-4, -4, 8, 8);
                       p.fill(kWhite);
                   }});
    out.push_back({"ground.png", 64, 128, "start menu ground strip (top 65 points show)", [](Painter& p) {
                       p.rect(-32, -64, 64, 128);
                       p.fill(pal::soil);
                       Dice d("ground");
                       // The specks repeat every 64 in both directions. The strip is 128 high, and
                       // the copies above and below fill the part that the middle square from -32
                       // to 32 leaves out.
                       tileSpeckles(p, d, 14, 1.2, 2.6, shade(pal::soil, -0.18), 64);
                       p.rect(-32, 50, 64, 14);
                       p.fill(pal::grass);
                       for (int i = 0; i < 8; ++i) {
                           double x = -32 + i * 8;
                           p.moveTo(x, 51);
                           // Each curve dips from 51 to (51 + 138 + 138 + 51) / 8 = 47.25, which
                           // gives the grass a scalloped lower edge. The start at 51 overlaps the
                           // band from 50 up, and eight whole scallops of 8 make the 64 width
                           // repeat cleanly.
                           p.curveTo(x + 2, 46, x + 6, 46, x + 8, 51);
                       }
                       p.fill(pal::grass);
                       p.rect(-32, 48.5, 64, 1.6);
                       p.fill(shade(pal::grass, -0.25));
                       p.rect(-32, 60, 64, 4);
                       p.fill(shade(pal::grass, 0.25));
                   }});
    out.push_back({"fence.png", 64, 64, "start menu picket fence (rows 1-63 show)", [](Painter& p) {
                       for (int y : {14, -16}) {
                           p.rect(-32, y - 4, 64, 8);
                           p.fillStroke(hex(0xfdf6ec), kInk, 1.2);
                       }
                       // Paints over the inside of both rails out to the tile's edges. The strokes
                       // above also drew upright lines at x = -32 and 32, which would show as a
                       // seam between neighbouring tiles.
                       p.rect(-32, 10.8, 64, 6.4);
                       p.rect(-32, -19.2, 64, 6.4);
                       p.fill(hex(0xfdf6ec));
                       for (int i = 0; i < 4; ++i) {
                           // Pickets are 11 wide and 16 apart, with 2.5 free at each end of the
                           // tile. The gap is therefore 5 between pickets and also across the
                           // seam.
                           double x = -32 + i * 16 + 2.5;
                           p.moveTo(x, -31);
                           p.lineTo(x, 22);
                           p.lineTo(x + 5.5, 29);
                           p.lineTo(x + 11, 22);
                           p.lineTo(x + 11, -31);
                           p.close();
                           p.fillStroke(kWhite, kInk, 1.2);
                           p.rect(x + 7.5, -30, 2.2, 50);
                           p.fill(hex(0xe8ddd0));
                       }
                   }});
    out.push_back({"wall_tile.png", 64, 64, "truck inside wall, tiled", [](Painter& p) {
                       p.rect(-32, -32, 64, 64);
                       p.fill(hex(0xe9f3f7));
                       for (int i = 0; i < 4; ++i) {
                           // The lines stand at x = -32, -16, 0 and 16. There is none at the right
                           // edge, because the next tile brings its own and the seam would get a
                           // double line.
                           p.rect(-32 + i * 16, -32, 1, 64);
                           p.fill(hex(0xd3e3ea));
                       }
                       for (int i = 0; i < 4; ++i) {
                           // Offset by 8 from the lines, so the dots sit in the middle of each
                           // 16-wide panel, near its top and bottom.
                           p.circle(-24 + i * 16, 26, 1.2);
                           p.circle(-24 + i * 16, -26, 1.2);
                       }
                       p.fill(hex(0xc2d3db));
                   }});
    out.push_back({"cork.png", 64, 64, "cork board, tiled", [](Painter& p) {
                       p.rect(-32, -32, 64, 64);
                       p.fill(hex(0xd39a5e));
                       Dice d("cork");
                       tileSpeckles(p, d, 70, 0.5, 1.3, hex(0xa96f3c), 64);
                       // Painted after the dark specks with the same dice running on, so the light
                       // ones fall in other places and lie on top where they meet.
                       tileSpeckles(p, d, 40, 0.5, 1.1, hex(0xe8bb85), 64);
                   }});
    return out;
}

}  // namespace art
