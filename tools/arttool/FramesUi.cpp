// Buttons, badges and the boxes of the start menu.

#include <cmath>

#include "Style.h"

namespace art {

namespace {

// dy moves the whole lock up or down on its canvas. The body's top edge is at dy + 3.5; the feet
// of a closed shackle are at dy + 1, so 2.5 units of them are hidden behind the body.
void padlock(Painter& p, bool open, double dy) {
    // Shackle first, so the body covers its feet.
    p.save();
    // Lifts the shackle and moves it aside, which brings its feet to dy + 6, clear above the body.
    // The restore further down keeps this shift away from the body and the keyhole.
    if (open) p.translate(5, 5);
    p.moveTo(-6, dy + 1);
    p.lineTo(-6, dy + 6);
    p.arc(0, dy + 6, 6, 180, 0);
    p.lineTo(6, dy + 1);
    p.stroke(kTintLine, 5.2);
    // The same path again with a narrower white line; 5.2 against 3 leaves an outline of 1.1 on
    // each side.
    p.moveTo(-6, dy + 1);
    p.lineTo(-6, dy + 6);
    p.arc(0, dy + 6, 6, 180, 0);
    p.lineTo(6, dy + 1);
    p.stroke(kWhite, 3);
    p.restore();
    p.box(0, dy - 4, 20, 15, 3.5);
    p.fillStroke(kWhite, kTintLine, 1.2);
    p.circle(0, dy - 2.5, 2.2);
    p.fill(hex(0xb0b0b0));
    p.poly({{-1.1, dy - 3}, {1.1, dy - 3}, {1.6, dy - 8}, {-1.6, dy - 8}});
    p.fill(hex(0xb0b0b0));
}

// a is half the total size and b half the thickness of an arm: size 18 gives a = 9 and b of about
// 2.8. The sign is one outline of twelve corners, so no line crosses its middle as it would with
// two stroked bars.
void plusSign(Painter& p, double size, const Rgb& fill, const Rgb& line) {
    double a = size / 2, b = size / 6.5;
    p.poly({{-b, a}, {b, a}, {b, b}, {a, b}, {a, -b}, {b, -b}, {b, -a}, {-b, -a}, {-b, -b}, {-a, -b}, {-a, b}, {-b, b}});
    p.fillStroke(fill, line, 1.1);
}

// The shape has a fixed size, about 15 by 11 units, and the callers choose just colour and line
// width. The path stays open, so it can only be stroked.
void tick(Painter& p, const Rgb& c, double w) {
    p.moveTo(-7, 0);
    p.lineTo(-2.5, -5);
    p.lineTo(7.5, 6);
    p.stroke(c, w);
}

}  // namespace

// Appends to the list in the same way as the station frames, with the origin in the middle and y
// pointing up. Pictures noted as tinted are kept to white and neutral details, so the colour comes
// from the tint; the others carry their own colours.
void addUiFrames(std::vector<FrameSpec>& out) {
    add(out, "9slicebg.png", 24, 24, "nine-slice face of buttons, cards and dialogs; tinted", [](Painter& p) {
        // The box fills the canvas to its edges. With corners of radius 7, a slice border must be
        // at least 7 wide to keep the curves out of the stretched part, which leaves 10 units in
        // the middle.
        p.box(0, 0, 24, 24, 7);
        p.fill(kWhite);
    });
    add(out, "btn_base_home.png", 16, 16, "home button icon, tinted grey", [](Painter& p) {
        p.poly({{0, 7.5}, {8, 0.5}, {5.5, 0.5}, {5.5, -7}, {1.8, -7}, {1.8, -2.5}, {-1.8, -2.5}, {-1.8, -7},
                {-5.5, -7}, {-5.5, 0.5}, {-8, 0.5}});
        p.fill(kWhite);
    });
    add(out, "btn_base_arrow.png", 16, 16, "carousel arrow pointing left, tinted grey", [](Painter& p) {
        p.poly({{-7.5, 0}, {0.5, 7}, {0.5, 2.8}, {7, 2.8}, {7, -2.8}, {0.5, -2.8}, {0.5, -7}});
        p.fill(kWhite);
    });
    add(out, "btn_yes.png", 20, 18, "yes icon (tick), white on green", [](Painter& p) { tick(p, kWhite, 3.6); });
    add(out, "btn_no.png", 18, 18, "no icon (cross), white on red", [](Painter& p) {
        p.moveTo(-5.5, -5.5);
        p.lineTo(5.5, 5.5);
        p.moveTo(-5.5, 5.5);
        p.lineTo(5.5, -5.5);
        p.stroke(kWhite, 3.6);
    });
    add(out, "ss_www.png", 24, 24, "web-site button icon, own colours", [](Painter& p) {
        p.circle(0, 0, 10);
        p.fillStroke(pal::sky);
        // The land shapes reach beyond the disc, for example at (-9, -6), which is almost 11 from
        // the centre, so they are clipped to it.
        p.save();
        p.circle(0, 0, 10);
        p.clip();
        p.moveTo(-9, 3);
        p.curveTo(-5, 8, -1, 5, -2, 1);
        p.curveTo(-3, -3, -7, -2, -9, -6);
        p.close();
        p.moveTo(2, 9);
        p.curveTo(6, 7, 9, 3, 8, -3);
        p.curveTo(5, -8, 2, -4, 3, 0);
        p.curveTo(4, 3, 0, 5, 2, 9);
        p.fillStroke(pal::green, kInk, 0.9);
        // Ends the clip before the outline is drawn; otherwise the outer half of the last circle's
        // line would be cut off.
        p.restore();
        p.ellipse(0, 0, 4.5, 10);
        p.stroke(withAlpha(kWhite, 0.7), 0.8);
        p.moveTo(-10, 0);
        p.lineTo(10, 0);
        p.stroke(withAlpha(kWhite, 0.7), 0.8);
        // Drawn again at the end, because the land and the grid lines have been painted over the
        // inner part of the first outline.
        p.circle(0, 0, 10);
        p.stroke(kInk, 1.2);
    });
    add(out, "ss_rateus.png", 26, 26, "rate-us button icon, own colours", [](Painter& p) {
        p.star(0, -0.5, 11.5, 5, 5);
        p.fillStroke(pal::lemon);
        p.circle(-2.6, 0.5, 0.9);
        p.circle(2.6, 0.5, 0.9);
        p.fill(kInk);
        // The lower part of a circle, from 200 to 340 degrees, which gives a smile since y points
        // up.
        p.arc(0, -1.5, 2.5, 200, 340);
        p.stroke(kInk, 0.8);
    });
    add(out, "ss_soundfx_speaker.png", 32, 26, "sound switch picture (speaker, left of the canvas)", [](Painter& p) {
        p.poly({{-14, -4}, {-9, -4}, {-2, -10}, {-2, 10}, {-9, 4}, {-14, 4}});
        p.fillStroke(pal::orange);
        shine(p, -6, 3, 1.5, 3);
    });
    // Uses the speaker's canvas size and origin, so it can be laid straight over that picture. The
    // arcs have radius 5 and 10 and begin right of x = 3, while the speaker ends at -2.
    add(out, "ss_soundfx_waves.png", 32, 26, "sound-on overlay: waves right of the speaker", [](Painter& p) {
        for (int i = 0; i < 2; ++i) {
            double r = 5 + i * 5;
            p.arc(0, 0, r, -45, 45);
            p.stroke(kInk, 3.6);
            p.arc(0, 0, r, -45, 45);
            p.stroke(kWhite, 1.8);
        }
    });
    add(out, "ss_music_note.png", 28, 28, "music switch picture (note)", [](Painter& p) {
        p.moveTo(-4, -7);
        p.lineTo(-4, 9);
        p.lineTo(8, 11);
        p.lineTo(8, -4);
        p.stroke(kInk, 4.2);
        p.moveTo(-4, -7);
        p.lineTo(-4, 9);
        p.lineTo(8, 11);
        p.lineTo(8, -4);
        p.stroke(pal::purple, 2.2);
        // The note heads follow the stems and cover their lower ends.
        p.ellipse(-7, -8, 4.2, 3.2);
        p.fillStroke(pal::purple);
        p.ellipse(5, -5, 4.2, 3.2);
        p.fillStroke(pal::purple);
    });
    // Shares the 28 by 28 canvas of the note, so both can be placed at the same point.
    add(out, "ss_music_slash.png", 28, 28, "music-off overlay: slash over the note", [](Painter& p) {
        p.moveTo(-10, 10);
        p.lineTo(10, -10);
        p.stroke(kInk, 5);
        p.moveTo(-10, 10);
        p.lineTo(10, -10);
        p.stroke(pal::red, 3);
    });
    // Fourteen circles on a radius of 16.5 form the scalloped edge. Their centres are about 7.3
    // apart and each is 9.2 across, so neighbours overlap without gaps. With its outline the badge
    // reaches 21.75 and just fits the canvas half of 22. It has no shine, which would point in a
    // different direction at each turn.
    add(out, "badge.png", 44, 44, "badge of stations, pieces and play buttons; turned at random", [](Painter& p) {
        const int n = 14;
        for (int i = 0; i < n; ++i) {
            double a = i * 2 * M_PI / n;
            p.circle(16.5 * std::cos(a), 16.5 * std::sin(a), 4.6);
        }
        p.circle(0, 0, 17);
        p.fillStroke(pal::orange, kInk, 1.3);
        // Second pass hides the inner outlines of the scallops.
        for (int i = 0; i < n; ++i) {
            double a = i * 2 * M_PI / n;
            // Radius 3.9 lies just inside the inner edge of the first outline, at 4.6 - 0.65 =
            // 3.95, so the outer line stays whole. A larger radius would eat into it.
            p.circle(16.5 * std::cos(a), 16.5 * std::sin(a), 3.9);
        }
        p.circle(0, 0, 17);
        p.fill(pal::orange);
        p.circle(0, 0, 13);
        p.fillStroke(hex(0xffcf6e), shade(pal::orange, -0.25), 1.2);
    });
    add(out, "badge_lock.png", 22, 26, "padlock over badges; the sign's open-side picture; tinted", [](Painter& p) {
        padlock(p, false, -1);
    });
    add(out, "badge_lock_open.png", 22, 28, "open padlock: sign while closed, pop-up badge", [](Painter& p) {
        // The open lock sits 2 units lower than the closed one, which gives the raised shackle
        // more room at the top.
        padlock(p, true, -3);
    });
    add(out, "badge_plus.png", 22, 22, "'fill me' plus over badges; tinted", [](Painter& p) {
        plusSign(p, 18, kWhite, kTintLine);
    });
    add(out, "badge_play.png", 22, 24, "play triangle over the start menu badges", [](Painter& p) {
        // Reaches from -5 to 9 rather than being centred by its width, because the visual weight
        // of the triangle lies near its base; the centre of its area is at about x = -0.3.
        p.poly({{-5, 9}, {9, 0}, {-5, -9}});
        p.fillStroke(kWhite, kInk, 1.4);
    });
    add(out, "warning.png", 26, 24, "warning badge of refusals; tinted grey", [](Painter& p) {
        p.poly({{0, 10.5}, {12, -9.5}, {-12, -9.5}});
        p.fillStroke(kWhite, kTintLine, 1.4);
        // The bar ends at y = -3 and the dot begins at -3.8, so a gap of 0.8 keeps them apart.
        p.box(0, 1.5, 2.8, 9, 1.4);
        p.fill(hex(0xa0a0a0));
        p.circle(0, -5.5, 1.7);
        p.fill(hex(0xa0a0a0));
    });
    add(out, "dot.png", 8, 8, "carousel page dot; tinted", [](Painter& p) {
        p.circle(0, 0, 3.6);
        p.fill(kWhite);
    });
    add(out, "coin.png", 20, 20, "coin of prices, the HUD and the pop-up", [](Painter& p) {
        p.circle(0, 0, 9);
        p.fillStroke(hex(0xf4b400), kInk, 1.2);
        // The lighter disc is raised by 0.6, which makes the dark rim 3 units wide at the bottom
        // and 1.8 at the top, like a thick edge seen from slightly above.
        p.circle(0, 0.6, 6.6);
        p.fill(hex(0xffd84a));
        p.star(0, 0.4, 4.5, 2, 5);
        p.fill(hex(0xf4b400));
        shine(p, -3.5, 4, 1.6, 1.1);
    });
    add(out, "question.png", 24, 30, "catalogue slot of a locked product", [](Painter& p) {
        // text() adds the letters to the path, so they are filled and outlined like any other
        // shape.
        p.text("?", 0, -10, 30, 0.5);
        p.fillStroke(pal::purple, kInk, 1.4);
    });
    add(out, "newappinfo.png", 64, 40, "house-ad tile placeholder, start menu top right", [](Painter& p) {
        p.box(0, 0, 62, 38, 8);
        p.fillStroke(kWhite, kInk, 1.4);
        p.box(0, 0, 56, 32, 6);
        p.stroke(pal::pink, 1.4);
        p.star(-19, 2, 8, 3.5, 5);
        p.fillStroke(pal::lemon, kInk, 1);
        p.text("MORE", 8, 2, 11, 0.5);
        p.fill(pal::blue);
        p.text("GAMES", 8, -9, 9, 0.5);
        p.fill(pal::strawberry);
    });
    add(out, "ss_info.png", 28, 28, "info button on the tree; info-box header", [](Painter& p) {
        p.circle(0, 0, 12);
        p.fillStroke(pal::blue, kInk, 1.4);
        p.box(0, -3, 4, 10, 2);
        p.fill(kWhite);
        p.circle(0, 6, 2.3);
        p.fill(kWhite);
        shine(p, -5, 6, 2, 1.4);
    });
    add(out, "ss_achi.png", 30, 32, "achievements button (trophy)", [](Painter& p) {
        // The left handle covers 90 to 270 degrees and the right one 90 to -90, so each bulges
        // away from the cup. They are drawn before the cup, which is laid over them.
        p.arc(-8, 6, 4.5, 90, 270);
        p.stroke(kInk, 3.4);
        p.arc(8, 6, 4.5, 90, -90);
        p.stroke(kInk, 3.4);
        p.arc(-8, 6, 4.5, 90, 270);
        p.stroke(hex(0xffc928), 1.6);
        p.arc(8, 6, 4.5, 90, -90);
        p.stroke(hex(0xffc928), 1.6);
        p.moveTo(-9, 13);
        p.lineTo(9, 13);
        p.curveTo(9, 1, 5, -3, 2, -4);
        p.lineTo(2, -8);
        p.lineTo(-2, -8);
        p.lineTo(-2, -4);
        p.curveTo(-5, -3, -9, 1, -9, 13);
        p.fillStroke(hex(0xffc928));
        p.box(0, -11, 14, 5, 1.5);
        p.fillStroke(pal::woodDark);
        p.star(0, 6, 3.6, 1.5, 5);
        p.fill(hex(0xfff0a0));
        shine(p, -5, 9, 1.2, 2.5);
    });
    add(out, "ss_ads.png", 56, 24, "HD-edition button, start menu top", [](Painter& p) {
        p.box(0, 0, 54, 22, 9);
        p.fillStroke(pal::strawberry, kInk, 1.4);
        p.text("HD", -4, -5, 15, 0.5);
        p.fillStroke(kWhite, kInk, 0.8);
        p.star(17, 0, 6, 2.6, 5);
        p.fillStroke(pal::lemon, kInk, 1);
        shine(p, -14, 5, 6, 1.6);
    });
    add(out, "engine_logo.png", 110, 22, "info box: the engine's logo under 'Powered by'", [](Painter& p) {
        // The emblem is drawn around its own centre at x = -44; the restore puts the origin back,
        // so the text is positioned from the middle of the canvas.
        p.save();
        p.translate(-44, 0);
        p.star(0, 0, 9, 6.5, 8, 0);
        p.fillStroke(pal::metalDark, kInk, 1.1);
        p.circle(0, 0, 3);
        p.fillStroke(kWhite, kInk, 1);
        p.restore();
        p.text("Puddle Engine", 8, -4.5, 12.5, 0.5);
        p.fillStroke(pal::blue, kInk, 0.5);
    });
}

}  // namespace art
