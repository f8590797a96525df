// The truck interior: counter, window, sign, awning, napkin and the order
// note.

#include <cmath>
#include <string>

#include "Style.h"

namespace art {

namespace {

// Lists the pictures of the truck interior, each as a name, a canvas size, a note and a painter
// handed to add. The window's side, rail and sill are drawn on one shared 200 by 128 canvas, so
// they line up when placed on the same centre. Pictures for mirrored pairs draw only their left
// half, and parts to be coloured later are plain white.
const Rgb kFrame = hex(0xf4f7fa);

}  // namespace

void addSceneFrames(std::vector<FrameSpec>& out) {
    // Counter.
    add(out, "table_screw.png", 8, 8, "screw head along the counter top, turned at random", [](Painter& p) {
        p.circle(0, 0, 3.2);
        p.fillStroke(pal::metal, kInk, 1);
        p.moveTo(-2, 0);
        p.lineTo(2, 0);
        p.stroke(pal::metalDark, 1);
    });
    // Static storage lets the painters read the table without capturing it, even after this
    // function has returned.
    static const double blik[4][2] = {{10, 70}, {7, 52}, {12, 90}, {6, 40}};
    for (int k = 0; k < 4; ++k)
        add(out, "table_blik" + std::to_string(k + 1) + ".png", blik[k][0], blik[k][1],
            "glare streak on the counter, anchored top right", [k](Painter& p) {
                double w = blik[k][0], h = blik[k][1];
                // A corner radius of half the width gives fully round ends: the first streak is a
                // 9 by 69 box with radius 4.5. The file names count from 1 although the table
                // counts from 0.
                p.box(0, 0, w - 1, h - 1, (w - 1) / 2);
                p.fill(hex(0xffffff, 0.22));
            });
    add(out, "table_scratch.png", 40, 10, "scratch at the counter centre", [](Painter& p) {
        p.moveTo(-18, -2);
        p.curveTo(-6, 1, 6, 1, 18, 3);
        p.moveTo(-12, -3.5);
        p.curveTo(-4, -1.5, 4, -1, 10, 0);
        // Both scratches go into one stroke, so the faint white stays equally strong wherever the
        // lines touch.
        p.stroke(hex(0xffffff, 0.35), 1);
    });
    add(out, "decor_0.png", 16, 16, "sticker on the counter (wide screens)", [](Painter& p) {
        p.circle(0, 0, 7);
        p.fillStroke(pal::lemon, kInk, 1.1);
        p.circle(-2.3, 1.5, 1);
        p.circle(2.3, 1.5, 1);
        p.fill(kInk);
        p.arc(0, -0.5, 3.5, 200, 340);
        p.stroke(kInk, 1);
    });
    add(out, "decor_1.png", 16, 16, "sprinkles spilt on the counter (wide screens)", [](Painter& p) {
        Dice d("crumbs");
        for (int i = 0; i < 6; ++i) {
            p.save();
            // Moved first and turned second, so each sprinkle spins about its own centre. The save
            // and restore keep the moves from adding up from one sprinkle to the next.
            p.translate(d.real(-5, 5), d.real(-5, 5));
            p.rotate(d.real(0, 180));
            p.box(0, 0, 4, 1.4, 0.7);
            p.fill(hex(i % 3 == 0 ? 0xff5c7a : i % 3 == 1 ? 0x4cc3f0 : 0xffe04a));
            p.restore();
        }
    });
    // Serving window: every picture on the full window canvas, centred.
    // The window is taller than the wall band (107 points): its top lies off
    // screen, and the customers, placed 50 below its centre, stand high
    // enough for their mouths to show above the sill.
    add(out, "window_side.png", 200, 128, "left half of the window frame; its size is the window's",
        [](Painter& p) {
            p.leftHalfOnly();
            auto opening = [&p] {
                // Left open on purpose: both ends lie at x = 4, beyond the centre cut, so stroking
                // it draws no upright line at the seam. It is closed only for the fill.
                p.moveTo(4, -61);
                p.lineTo(-90, -61);
                p.lineTo(-94, -57);
                p.lineTo(-94, 54);
                p.lineTo(-90, 58);
                p.lineTo(4, 58);
            };
            roundedHalf(p, 100, 64, 10);
            opening();
            p.close();
            // Outer shape and opening lie in one path, and the even-odd rule leaves the opening
            // empty. What remains is a frame 6 wide at the side and top and 3 at the bottom.
            cairo_set_fill_rule(p.cr(), CAIRO_FILL_RULE_EVEN_ODD);
            p.fill(kFrame);
            cairo_set_fill_rule(p.cr(), CAIRO_FILL_RULE_WINDING);
            roundedHalf(p, 100, 64, 10);
            p.stroke(kInk, 1.6);
            opening();
            p.stroke(kInk, 1.3);
            // The screws sit at x = -97, the middle of the side bar between -100 and -94, at
            // heights 40, 0 and -40.
            for (int i = 0; i < 3; ++i) p.circle(-97, 40 - i * 40, 1.1);
            p.fill(pal::metalDark);
        });
    add(out, "window_mid.png", 200, 128, "the rail between the window's panes", [](Painter& p) {
        // As wide as the opening, from -94 to 94, so the rail meets both side bars.
        p.rect(-94, -2, 188, 4);
        p.fillStroke(kFrame, kInk, 1.1);
    });
    add(out, "window_down.png", 200, 128, "the window sill", [](Painter& p) {
        p.box(0, -61.5, 206, 4, 2);
        p.fillStroke(pal::wood, kInk, 1.2);
    });
    add(out, "window_glass.png", 188, 56, "a window pane, translucent", [](Painter& p) {
        p.rect(-94, -28, 188, 56);
        p.fill(hex(0xd9f1ff, 0.28));
        // This glare has a fifth corner because the pane's left edge at x = -94 cuts the slanted
        // band off.
        p.poly({{-70, 28}, {-52, 28}, {-84, -28}, {-94, -28}, {-94, -16}});
        p.fill(hex(0xffffff, 0.3));
        p.poly({{40, 28}, {48, 28}, {18, -28}, {10, -28}});
        p.fill(hex(0xffffff, 0.22));
    });
    add(out, "window_handle.png", 30, 8, "handle at the bottom of the lower pane", [](Painter& p) {
        p.box(0, 0, 26, 5, 2.5);
        p.fillStroke(pal::metal, kInk, 1.2);
    });
    add(out, "open_bg.png", 52, 34, "left half of the open/closed sign; tinted, its box is the tap area",
        [](Painter& p) {
            p.leftHalfOnly();
            roundedHalf(p, 25, 15.5, 7);
            p.fill(kWhite);
        });
    // Awning, napkin, cork board note.
    add(out, "markis_down_bg.png", 30, 14, "scalloped edge of an awning stripe, tinted", [](Painter& p) {
        p.moveTo(-15, 6);
        p.lineTo(15, 6);
        p.lineTo(15, 2);
        // Going from 0 to -180 degrees makes the edge hang down; a positive end angle would bulge
        // it upwards.
        p.arc(0, 2, 15, 0, -180);
        p.close();
        p.fill(kWhite);
    });
    add(out, "napkin_shadow.png", 150, 150, "soft shading over the napkin (translucent)", [](Painter& p) {
        // Runs from upper left to lower right, square to two of the napkin's edges, so each of
        // those gets an even tone. They lie at 0.13 and 0.87 of the way, which gives about 0.13
        // white on one and 0.10 black on the other.
        cairo_pattern_t* g = cairo_pattern_create_linear(-50, 50, 50, -50);
        cairo_pattern_add_color_stop_rgba(g, 0, 1, 1, 1, 0.18);
        cairo_pattern_add_color_stop_rgba(g, 0.5, 1, 1, 1, 0);
        cairo_pattern_add_color_stop_rgba(g, 1, 0, 0, 0, 0.14);
        p.poly({{0, 74}, {74, 0}, {0, -74}, {-74, 0}});
        cairo_set_source(p.cr(), g);
        cairo_fill(p.cr());
        // The context keeps its own reference to the pattern, so this gives up only ours; without
        // it the pattern would leak.
        cairo_pattern_destroy(g);
    });
    add(out, "note.png", 46, 56, "paper note pinned on the cork board", [](Painter& p) {
        p.moveTo(-21, 26);
        p.lineTo(21, 26);
        p.lineTo(21, -20);
        p.lineTo(15, -26);
        p.lineTo(-21, -26);
        p.close();
        p.fillStroke(hex(0xfff39a), kInk, 1.2);
        // The folded corner fits the cut between (21, -20) and (15, -26) and must follow the
        // sheet, as it lies on top of it.
        p.poly({{21, -20}, {15, -26}, {15, -20}});
        p.fillStroke(hex(0xe6d46a), kInk, 1);
    });
}

}  // namespace art
