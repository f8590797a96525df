// The play screen's overlays: the HUD window, the catalogue book, the
// pop-up dialog's pictures and the rescue cheque.

#include <cmath>
#include <string>

#include "Style.h"

namespace art {

namespace {

// The HUD window's inside: the portrait area, the level star's place and
// the level bar's slot (the frame ring leaves them open).
void hudBack(Painter& p) {
    // The shapes are only added to the path; the caller fills or strokes them together. The mirror
    // line is x 0 and the left half has negative x, so callers first move the origin to the
    // frame's right edge.
    roundedHalf(p, 52, 44, 16);
    p.circle(-53, 42, 13.5);
    // box takes a centre and a size, while rect takes a corner: this slot runs from x -63.5 to
    // -53.5, just outside the body's edge at -52.
    p.box(-58.5, -7, 10, 74, 5);
}

void picturePlate(Painter& p, const Rgb& c) {
    p.box(0, 0, 96, 66, 14);
    p.fill(withAlpha(c, 0.35));
}

// y is the centre of the lowest coin. Coins are painted upwards, each covering part of the one
// below: with n 3 and y -26 the centres are -26, -22.6 and -19.2. n must be at least 1, because
// the lighter oval of the top coin is drawn regardless.
void coinStack(Painter& p, double x, double y, int n) {
    for (int i = 0; i < n; ++i) {
        p.ellipse(x, y + i * 3.4, 8, 3.2);
        p.fillStroke(hex(0xf4b400), kInk, 1);
    }
    p.ellipse(x, y + (n - 1) * 3.4, 5, 1.6);
    p.fill(hex(0xffd84a));
}

// Scaled about the origin, so a caller that wants her elsewhere moves the origin first. She
// reaches from 14 below it to 24 above: at scale 1.3 that is -18.2 to 31.2, inside the plate's 33.
void grandma(Painter& p, double s) {
    p.save();
    p.scale(s, s);
    p.circle(0, 16, 8);  // bun
    p.fillStroke(hex(0xe4e4ee), kInk, 1.3);
    p.circle(0, 0, 14);
    p.fillStroke(hex(0xffdcc4), kInk, 1.4);
    // Two curves between the same end points make a crescent of hair, about y 8 to 14 in the
    // middle. It has to follow the head, which would cover it.
    p.moveTo(-14, 2);
    p.curveTo(-14, 18, 14, 18, 14, 2);
    p.curveTo(8, 10, -8, 10, -14, 2);
    p.fillStroke(hex(0xe4e4ee), kInk, 1.2);
    p.circle(-5, 0, 3.6);
    p.circle(5, 0, 3.6);
    p.stroke(kInk, 1);
    p.circle(-5, 0, 1.1);
    p.circle(5, 0, 1.1);
    p.fill(kInk);
    p.arc(0, -5, 4, 200, 340);
    p.stroke(kInk, 1.2);
    p.ellipse(-9, -5, 2.5, 1.6);
    p.ellipse(9, -5, 2.5, 1.6);
    p.fill(hex(0xff8a9a, 0.6));
    p.restore();
}

// Left half of the book: the cover board, the page lying open on it, and
// for frames 1 to 5 a page lifting from the spine (x 80), narrowest at 1.
// The board and the lying page are the same in every frame, so a turning
// sheet drawn over an open page shows only the lifting page moving.
void bookPage(Painter& p, int frame) {
    // Share of the page width in view, indexed by frame - 1, so frame must be 1 to 6. Frame 2
    // gives w 42.56 and lift 18.72; the lift shrinks to 0 as the page falls flat.
    static const double widths[6] = {0.1, 0.28, 0.48, 0.7, 0.88, 1.0};
    const double w = 152 * widths[frame - 1];
    const double lift = (1 - widths[frame - 1]) * 26;
    p.save();
    p.translate(80, 0);
    roundedHalf(p, 160, 107, 10);
    p.fillStroke(hex(0xb8563a), kInk, 1.6);
    // The page runs 4 points past the spine, so its right outline falls outside the frame and the
    // mirrored half joins without a line.
    p.moveTo(4, -101);
    p.lineTo(-152, -101);
    p.lineTo(-152, 101);
    p.lineTo(4, 101);
    p.close();
    p.fillStroke(pal::paper, kInk, 1.2);
    p.rect(-148, 94, 144, 2);
    p.rect(-148, -96, 144, 2);
    p.fill(hex(0xe9dcc0));
    p.rect(-12, -101, 12.5, 202);
    p.fill(hex(0x000000, 0.06));
    if (frame < 6) {
        // The lifting page: its shadow on the page below, then the page.
        p.moveTo(4, -101);
        // The shadow reaches 6 points farther than the page, so it shows as a strip along the free
        // edge. At frame 5 it ends at x -139.76, still on the lying page.
        p.lineTo(-w - 6, -101 + lift * 0.3);
        p.lineTo(-w - 6, 101 - lift * 0.1);
        p.lineTo(4, 101);
        p.close();
        p.fill(hex(0x000000, 0.08));
        p.moveTo(4, -101);
        p.lineTo(-w, -101 + lift * 0.3);
        p.lineTo(-w, 101 - lift * 0.1);
        p.lineTo(4, 101);
        p.close();
        p.fillStroke(hex(0xfffdf6), kInk, 1.2);
    }
    p.restore();
}

}  // namespace

// Painters capture loop values and helpers by copy, so they do not depend on this function's
// locals once it has returned. Half frames move the origin by half their width to the right edge,
// which is the mirror line.
void addOverlayFrames(std::vector<FrameSpec>& out) {
    // HUD window: left halves, mirrored for the right.
    add(out, "char_window_back.png", 66, 100, "HUD window back, tinted; the portrait's clip shape",
        [](Painter& p) {
            p.translate(33, 0);
            hudBack(p);
            p.fill(kWhite);
        });
    add(out, "char_window_bg.png", 66, 100, "HUD window frame ring with room for the star and the bar, tinted",
        [](Painter& p) {
            p.translate(33, 0);
            roundedHalf(p, 65, 49.5, 22);
            p.fill(kWhite);
            // The openings are outlined before they are cut: the cut removes the inner half of the
            // 2.4 stroke and leaves about 1.2 on the ring.
            hudBack(p);
            p.stroke(kTintLine, 2.4);
            // CLEAR erases to transparent whatever the colour, so kWhite has no effect here. OVER
            // must come back before the outer edge is stroked, or that stroke would erase as well.
            cairo_set_operator(p.cr(), CAIRO_OPERATOR_CLEAR);
            hudBack(p);
            p.fill(kWhite);
            cairo_set_operator(p.cr(), CAIRO_OPERATOR_OVER);
            roundedHalf(p, 65, 49.5, 22);
            p.stroke(kTintLine, 1.4);
        });
    add(out, "char_window_up.png", 66, 100, "HUD window inner rim, tinted", [](Painter& p) {
        p.translate(33, 0);
        roundedHalf(p, 61.5, 46.5, 19);
        p.stroke(kWhite, 1.6);
    });
    // Centre x, centre y and the two radii of each glare. These frames span the whole window, so x
    // 0 is its middle and needs no shift.
    static const double glare[4][4] = {{-40, 30, 14, 4}, {-52, 14, 3, 3}, {40, -30, 10, 2.5}, {46, 22, 2.5, 2.5}};
    for (int k = 0; k < 4; ++k)
        add(out, "char_window_blik" + std::to_string(k + 1) + ".png", 132, 100, "HUD window glare",
            [k](Painter& p) {
                p.save();
                p.translate(glare[k][0], glare[k][1]);
                p.rotate(k == 0 || k == 2 ? 30 : 0);
                p.ellipse(0, 0, glare[k][2], glare[k][3]);
                // cairo keeps the path through a restore, so the ellipse stays where it was placed
                // and tilted.
                p.restore();
                p.fill(hex(0xffffff, 0.5));
            });
    // The inset comes off the whole width and height, half of it on each side: 2.4 makes a 4.6 x
    // 67.6 bar, 1.2 inside the slot's 7 x 70. The radius is half the width, so the ends stay
    // round.
    auto levelBar = [](Painter& p, double inset) {
        p.translate(33, 0);
        p.box(-58.5, -7, 7 - inset, 70 - inset, (7 - inset) / 2);
    };
    add(out, "char_window_lvl_bg.png", 66, 100, "slot of the level bar, tinted", [levelBar](Painter& p) {
        levelBar(p, 0);
        p.fillStroke(kWhite, kInk, 1.1);
    });
    add(out, "char_window_lvl_num.png", 66, 100, "plate behind the level number, tinted", [](Painter& p) {
        p.translate(33, 0);
        p.box(-36, 38, 30, 13, 6.5);
        p.fillStroke(kWhite, kInk, 1.1);
    });
    add(out, "char_window_lvl_progress.png", 66, 100, "level progress bar, filled from the bottom",
        [levelBar](Painter& p) {
            levelBar(p, 2.4);
            p.fill(hex(0x7fe04a));
            p.box(-59.5, -7, 1.2, 62, 0.6);
            p.fill(hex(0xffffff, 0.6));
        });
    add(out, "char_window_lvl_star.png", 26, 26, "level star of the HUD and the pop-up", [](Painter& p) {
        p.star(0, 0, 12, 6, 5);
        p.fillStroke(hex(0xffc928), kInk, 1.4);
        shine(p, -3, 4, 2, 1.3);
    });
    // Catalogue book.
    for (int f = 1; f <= 6; ++f)
        add(out, "book_" + std::to_string(f) + ".png", 160, 214,
            f == 6 ? "catalogue left half page, open (right half mirrored)" : "catalogue page while opening",
            [f](Painter& p) { bookPage(p, f); });
    for (int k = 0; k <= 4; ++k)
        add(out, "book_corner_" + std::to_string(k) + ".png", 30, 30, "curling page corner, anchored bottom left",
            [k](Painter& p) {
                double s = 9 + k * 4;
                p.translate(-15, -15);
                p.poly({{0, s}, {s, 0}, {0, 0}});
                p.fill(hex(0x000000, 0.12));
                // A flat fold would put the tip at (s, s); 0.85 pulls it in, as if the corner were
                // lifting. At k 4, s is 25 and the tip lies at 21.25.
                p.poly({{0, s}, {s, 0}, {s * 0.85, s * 0.85}});
                p.fillStroke(hex(0xf2e6cc), kInk, 1.1);
            });
    add(out, "book_x.png", 26, 26, "catalogue close button", [](Painter& p) {
        p.circle(0, 0, 11);
        p.fillStroke(pal::red, kInk, 1.4);
        p.moveTo(-4.5, -4.5);
        p.lineTo(4.5, 4.5);
        p.moveTo(-4.5, 4.5);
        p.lineTo(4.5, -4.5);
        p.stroke(kWhite, 2.6);
    });
    // Pop-up pictures (about 100 x 70) and the cheque.
    add(out, "no_coins.png", 100, 70, "pop-up: not enough coins (empty purse)", [](Painter& p) {
        picturePlate(p, pal::sky);
        p.box(0, -4, 52, 36, 8);
        p.fillStroke(hex(0xb8734a), kInk, 1.6);
        p.moveTo(-26, 6);
        p.curveTo(-10, 16, 10, 16, 26, 6);
        p.lineTo(26, 14);
        p.lineTo(-26, 14);
        p.close();
        p.fillStroke(hex(0x9a5a38), kInk, 1.4);
        p.circle(0, 8, 3.5);
        p.fillStroke(hex(0xf4b400), kInk, 1);
        p.text("?", 32, 8, 18, 0.5);
        p.fillStroke(pal::lemon, kInk, 1);
        p.text("0", -32, -16, 14, 0.5);
        p.fillStroke(kWhite, kInk, 1);
    });
    add(out, "no_level.png", 100, 70, "pop-up: level too low (star up a ladder)", [](Painter& p) {
        picturePlate(p, pal::lemon);
        p.moveTo(-16, -30);
        p.lineTo(-8, 24);
        p.moveTo(4, -30);
        p.lineTo(12, 24);
        for (int i = 0; i < 5; ++i) {
            // The rungs follow the rails' lean: 8 points over a height of 54 is about 1.5 for each
            // step of 10.
            p.moveTo(-15 + i * 1.5, -22 + i * 10);
            p.lineTo(5 + i * 1.5, -22 + i * 10);
        }
        p.stroke(kInk, 3.2);
        // The rails are traced again, thinner and in wood colour, which leaves 0.7 of the dark
        // stroke on both sides as an outline. The rungs stay dark.
        p.moveTo(-16, -30);
        p.lineTo(-8, 24);
        p.moveTo(4, -30);
        p.lineTo(12, 24);
        p.stroke(pal::wood, 1.8);
        p.star(22, 22, 12, 6, 5);
        p.fillStroke(hex(0xffc928), kInk, 1.4);
    });
    add(out, "money_grandma.png", 100, 70, "pop-up: grandma's small gift", [](Painter& p) {
        picturePlate(p, pal::pink);
        grandma(p, 1.3);
        coinStack(p, 30, -26, 3);
    });
    add(out, "money_bank.png", 100, 70, "pop-up: the bank's medium gift", [](Painter& p) {
        picturePlate(p, pal::mint);
        p.poly({{-30, 10}, {0, 28}, {30, 10}});
        p.fillStroke(kWhite, kInk, 1.5);
        p.rect(-28, -24, 56, 6);
        p.fillStroke(kWhite, kInk, 1.4);
        for (int i = 0; i < 4; ++i) {
            p.rect(-22 + i * 13, -18, 6, 28);
        }
        p.fillStroke(hex(0xe8eef2), kInk, 1.2);
        p.circle(0, 18, 3.2);
        p.fillStroke(hex(0xf4b400), kInk, 1);
        coinStack(p, 36, -28, 4);
        coinStack(p, -36, -28, 2);
    });
    add(out, "money_lottery.png", 100, 70, "pop-up: a lottery win, the large gift", [](Painter& p) {
        picturePlate(p, pal::purple);
        p.save();
        p.rotate(-8);
        p.box(0, 0, 70, 36, 4);
        p.fillStroke(hex(0xfff3c4), kInk, 1.5);
        for (int i = 0; i < 3; ++i) {
            p.star(-20 + i * 20, 2, 8, 3.8, 5);
            p.fillStroke(hex(0xffc928), kInk, 1.1);
        }
        p.text("WIN!", 0, -14, 9, 0.5);
        p.fill(pal::red);
        p.restore();
        coinStack(p, 36, -30, 5);
    });
    add(out, "money_check.png", 96, 50, "rescue cheque sliding in at the right edge", [](Painter& p) {
        p.box(0, 0, 94, 48, 4);
        p.fillStroke(hex(0xe3f6d8), kInk, 1.5);
        p.box(0, 0, 88, 42, 3);
        p.stroke(hex(0x9ccc8a), 1);
        for (int i = 0; i < 3; ++i) {
            // The lines start at x -4, leaving the left side for the portrait, whose circle ends
            // at x -9.
            p.moveTo(-4, 8 - i * 9);
            p.lineTo(38, 8 - i * 9);
        }
        p.stroke(hex(0x9ccc8a), 1);
        // No amount: the gift differs every time and its dialog tells it.
        p.text("PAY", 17, 10, 10, 0.5);
        p.fill(hex(0x3f8a3a));
        p.moveTo(2, -14);
        p.curveTo(8, -6, 12, -20, 18, -12);
        p.curveTo(22, -6, 26, -18, 34, -11);
        p.stroke(hex(0x3f8a3a), 1.2);
    });
    // Same size and centre as the cheque's frame, so both line up when laid at the same spot.
    add(out, "money_check_grandma.png", 96, 50, "grandma's portrait on the cheque", [](Painter& p) {
        p.save();
        p.translate(-26, 0);
        p.circle(0, 0, 17);
        p.fillStroke(kWhite, kInk, 1.2);
        grandma(p, 0.95);
        p.restore();
    });
}

}  // namespace art
