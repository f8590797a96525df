// Station equipment: the fridge, trays, boxes, bowls and the three machines.

#include <cmath>
#include <string>

#include "Style.h"

namespace art {

namespace {

const Rgb kFrost = hex(0xdff3fb);
const Rgb kFrame = hex(0xf4f7fa);

// The outer box is one unit smaller than w and h on each side, which leaves room for half of the
// 1.4 outline. The opening is narrower by 9 and shorter by 10 and sits half a unit low: a 50 by 92
// tray gets a 48 by 90 rim and a 41 by 82 opening. These numbers are repeated in tubInside().
void tub(Painter& p, double w, double h, const Rgb& rim, const Rgb& inside) {
    p.box(0, 0, w - 2, h - 2, 7);
    p.fillStroke(rim, kInk, 1.4);
    p.box(0, -0.5, w - 9, h - 10, 5);
    p.fillStroke(inside, shade(rim, -0.3), 1.1);
    shine(p, -w / 2 + 4, h / 2 - 8, 1.4, h / 5);
}

// The inside of a tub drawn by tub(): the stencil of its contents.
void tubInside(Painter& p, double w, double h) {
    // This must stay the same box as the opening in tub(), radius included; if only one of them
    // changes, contents cut with the stencil no longer line up with the painted tub.
    p.box(0, -0.5, w - 9, h - 10, 5);
    p.fill(kWhite);
}

// The pivot is the origin and the knob sits at (0, length), so levers of different lengths can
// replace each other without the pivot moving. The shaft is stroked twice along one line, 4.4 wide
// in ink and then 2.4 in metal, which leaves an ink edge of 1 unit on each side.
void lever(Painter& p, double length, double knob) {
    if (length > 0.5) {
        p.moveTo(0, 0);
        p.lineTo(0, length);
        p.stroke(kInk, 4.4);
        p.moveTo(0, 0);
        p.lineTo(0, length);
        p.stroke(pal::metal, 2.4);
    }
    p.circle(0, length, knob);
    p.fillStroke(pal::red, kInk, 1.2);
    shine(p, -knob * 0.35, length + knob * 0.35, knob * 0.35, knob * 0.25);
    // The hub comes last so that it covers the foot of the shaft. For a very short lever it lies
    // on the knob itself.
    p.circle(0, 0, 2.6);
    p.fillStroke(pal::metalDark, kInk, 1);
}

// The small cup on the machine display, filled to a level 0..1.
void lcdCup(Painter& p, double level, bool stream) {
    // The cup is shifted to the left half of the 44 by 26 display canvas. lcdIcon() and the plus
    // frame use the same shift of (-10, -1), so the pictures keep their place when one follows
    // another.
    p.save();
    p.translate(-10, -1);
    p.moveTo(-6, 4);
    p.lineTo(-4, -7);
    p.lineTo(4, -7);
    p.lineTo(6, 4);
    p.close();
    p.stroke(hex(0xbff7c8), 1.1);
    // The liquid is the whole cup shape seen through a clip rectangle that rises from the cup's
    // floor at -7, so its sides follow the slanted walls at any height. Level 0.45 gives a clip
    // 4.95 high, with the surface at -2.05. The inner save and restore confine the clip; without
    // them the heap and the stream above it would be cut off too.
    if (level > 0) {
        p.save();
        p.rect(-7, -7, 14, 11 * std::min(level, 1.0) + (level > 1 ? 0 : 0));
        p.clip();
        p.moveTo(-6, 4);
        p.lineTo(-4, -7);
        p.lineTo(4, -7);
        p.lineTo(6, 4);
        p.close();
        p.fill(hex(0x8ff0a0));
        p.restore();
        // Above level 1 the cup stays full and a growing ellipse forms the heap. At 1.4 it is
        // centred at y = 6 with radii 2.5 and 1.5. The radii use level - 0.9 and level - 0.8, so
        // the heap already has some size when it first appears.
        if (level > 1) {
            p.ellipse(0, 4 + (level - 1) * 5, 5 * (level - 0.9), 2.5 * (level - 0.8));
            p.fill(hex(0x8ff0a0));
        }
    }
    // The stream falls from y = 10 to the brim at y = 4, whatever the level is.
    if (stream) {
        p.rect(-0.8, 4, 1.6, 6);
        p.fill(hex(0xbff7c8));
    }
    p.restore();
}

// Draws a small cup with a swirl above it, coloured from the table. The flavour must not be
// negative, as % would then give a negative index; numbers from 12 upwards start again at the
// first colour.
void lcdIcon(Painter& p, int flavour) {
    static const uint32_t colours[] = {0xeaf9f9, 0xefac21, 0xeb8590, 0xa9a950, 0xd4aa7f, 0xd42a54,
                                       0x875b30, 0x872e45, 0xedd77f, 0xf16926, 0xf9edc7, 0x5952a6};
    p.save();
    p.translate(-10, -1);
    p.moveTo(-5, -2);
    p.lineTo(-3.5, -8);
    p.lineTo(3.5, -8);
    p.lineTo(5, -2);
    p.close();
    p.fillStroke(hex(0xffffff), hex(0x1e3a2a), 0.8);
    p.moveTo(-5.5, -2);
    p.curveTo(-6, 4, -2, 3, -1, 5);
    p.curveTo(0, 8, 2, 7, 1.5, 9);
    p.curveTo(5, 6, 6, 2, 5.5, -2);
    p.close();
    // The 12 has to match the length of the table, and the order of the table decides which
    // numbered icon gets which colour.
    p.fillStroke(hex(colours[flavour % 12]), hex(0x1e3a2a), 0.8);
    p.restore();
}

// The centre line of the machine is x = 0 here, and the caller moves it to the edge of the canvas.
// The shapes run on to x = 4 so that their closing edge, with its ink line, falls outside the
// picture and no seam is drawn down the middle.
void machineBodyHalf(Painter& p) {
    // Left half of the frozen-yoghurt machine, cut at the centre line.
    p.moveTo(4, -92);
    p.lineTo(-66, -92);
    p.curveTo(-72, -92, -73, -88, -73, -82);
    p.lineTo(-73, 60);
    p.curveTo(-73, 76, -58, 80, -42, 80);
    p.lineTo(4, 80);
    p.close();
    p.fillStroke(hex(0xf7f9fb), kInk, 1.6);
    p.rect(-73, 20, 77, 8);
    p.fill(pal::sky);
    p.rect(-72.2, -92 + 0.8, 76, 10);
    p.fill(pal::metalDark);
    // The recess where the cup stands.
    p.moveTo(4, -80);
    // Open towards the centre line: this half is 24 wide, so the recess is 48 wide when both
    // halves stand together.
    p.lineTo(-24, -80);
    p.lineTo(-24, -26);
    p.curveTo(-24, -20, -18, -16, -12, -16);
    p.lineTo(4, -16);
    p.close();
    p.fillStroke(hex(0xc9d5de), kInk, 1.2);
    shine(p, -66, 40, 2, 18);
}

// Draws one of two layers that share the same 76 by 176 outline. The back layer has the cabinet
// and the rear of the glass, the front layer has the frame with an opening. Whatever is drawn
// between the two calls appears to be inside the machine.
void popcornCabinet(Painter& p, bool front) {
    const Rgb red = hex(0xe84a4a), darkRed = hex(0xb8322f);
    if (!front) {
        p.box(0, 0, 76, 176, 8);
        p.fillStroke(red, kInk, 1.6);
        // One unit larger on each side than the opening in the front layer (68 by 128 against 66
        // by 126), so the frame overlaps its edge and no red of the back shows around the glass.
        p.rect(-34, -64, 68, 128);
        p.fill(hex(0xfff1d6));
        p.rect(-34, -64, 68, 16);
        p.fill(hex(0xf6d9a8));
        return;
    }
    // Frame over the glass: roof, pillars and base; the glass area open.
    p.rect(-38, -88, 76, 176);
    // Both rectangles belong to one path. Under the even-odd rule the inner one is enclosed twice
    // and stays empty, which is what makes the opening transparent.
    p.rect(-33, -63, 66, 126);
    cairo_set_fill_rule(p.cr(), CAIRO_FILL_RULE_EVEN_ODD);
    p.fill(red);
    // The fill rule is part of the cairo state and would stay in force for later fills, so it is
    // set back to the default at once.
    cairo_set_fill_rule(p.cr(), CAIRO_FILL_RULE_WINDING);
    p.box(0, 0, 76, 176, 8);
    p.stroke(kInk, 1.6);
    p.rect(-33, -63, 66, 126);
    p.stroke(kInk, 1.4);
    p.rect(-36, 66, 72, 18);
    p.fillStroke(darkRed, kInk, 1.2);
    p.text("POP", 0, 69.5, 12, 0.5);
    p.fillStroke(pal::lemon, kInk, 0.7);
    p.rect(-36, -84, 72, 16);
    p.fillStroke(darkRed, kInk, 1.2);
    // Lamps at x = -24, -8, 8 and 24, collected in one path and painted together below.
    for (int i = 0; i < 4; ++i) p.circle(-24 + i * 16, -76, 2.2);
    p.fillStroke(pal::lemon, kInk, 0.8);
}

}  // namespace

// Appends one spec per picture: file name, canvas size, a note and a function that draws it. The
// origin is the middle of the canvas and y points up, so a 56 by 186 canvas runs from -28 to 28
// and from -93 to 93. Entries already in the list are kept. Lambdas made in a loop capture their
// number by value, so they do not depend on the loop variable when they are called.
void addStationFrames(std::vector<FrameSpec>& out) {
    // Ice-cream fridge.
    add(out, "fridge_mid.png", 56, 186, "fridge segment, holds two cages", [](Painter& p) {
        // Segments tile side by side: nothing is outlined at the side edges.
        p.rect(-28, -93, 56, 186);
        p.fill(hex(0xa8d3e6));
        for (double y : {45.0, -45.0}) {
            p.ellipse(0, y, 22, 38);
            p.fill(hex(0xbfe1ef));
        }
        // y is the lower edge of a rail 9 units high, so the rails cover 84 to 93 and -93 to -84
        // and end flush with the canvas.
        for (double y : {84.0, -93.0}) {
            p.rect(-28, y, 56, 9);
            p.fill(kFrame);
            p.moveTo(-28, y);
            p.lineTo(28, y);
            p.moveTo(-28, y + 9);
            p.lineTo(28, y + 9);
            p.stroke(kInk, 1.2);
            for (int i = 0; i < 4; ++i) p.box(-15 + i * 10, y + 4.5, 6, 2, 1);
            p.fill(pal::metalDark);
        }
        p.rect(-28, -2, 56, 4);
        p.fill(kFrame);
        p.moveTo(-28, -2);
        p.lineTo(28, -2);
        p.moveTo(-28, 2);
        p.lineTo(28, 2);
        p.stroke(kInk, 1);
    });
    add(out, "fridge_side.png", 10, 186, "fridge side wall (right one mirrored)", [](Painter& p) {
        p.box(0, 0, 9, 185, 3);
        p.fillStroke(hex(0xe8f4fa), kInk, 1.4);
        shine(p, -1.5, 40, 1, 30);
    });
    add(out, "fridge_cage.png", 52, 90, "one fridge compartment; ice creams drawn over it", [](Painter& p) {
        p.box(0, 0, 50, 88, 5);
        p.fillStroke(kFrost, kInk, 1.3);
        p.box(0, 0, 44, 82, 4);
        p.fill(hex(0xeefaff));
        for (int i = 0; i < 3; ++i) {
            p.ellipse(-12 + i * 12, -34, 6, 3);
        }
        p.fill(hex(0xffffff, 0.9));
        // Bars at x = -16, -8, 0, 8 and 16. They come after the white mounds at the bottom and so
        // pass in front of them, and they end 1 unit inside the inner panel, which reaches to 41.
        for (int i = 0; i < 5; ++i) {
            p.moveTo(-16 + i * 8, -40);
            p.lineTo(-16 + i * 8, 40);
        }
        p.stroke(hex(0xc5e3ef), 1);
        shine(p, -17, 30, 2, 8);
    });
    // Scoop trays.
    add(out, "sc_tray.png", 50, 92, "scoop tray tub; its box is the touch area", [](Painter& p) {
        tub(p, 50, 92, pal::metal, hex(0x9fb1bf));
    });
    add(out, "sc_filling.png", 38, 78, "ice cream in a tray, tinted; also its first stencil", [](Painter& p) {
        p.moveTo(-18, -36);
        p.lineTo(-18, 30);
        // Six half circles of radius 3 centred at x = -15 to 15 join into a wavy top that spans
        // exactly -18 to 18. Every second one is a unit higher, at 32 instead of 31. Changing the
        // radius, the step or the count means changing the side walls as well.
        for (int k = 0; k < 6; ++k) p.arc(-15 + k * 6, 31 + (k % 2), 3, 180, 0);
        p.lineTo(18, -36);
        p.curveTo(18, -39, -18, -39, -18, -36);
        p.close();
        p.fillStroke(hex(0xf2f2f2), hex(0xb4b4b4), 1.1);
    });
    // Each stencil keeps the bottom of the filling up to a ragged edge, and it starts at -38,
    // below the filling's own floor at -36, so nothing is lost there. The edge lies around -14, -8
    // or -2 for m = 0, 1 and 2.
    for (int m = 0; m < 3; ++m)
        add(out, "sc_filling_mask_" + std::to_string(m) + ".png", 38, 78, "stencil when one portion is left",
            [m](Painter& p) {
                Dice d("mask" + std::to_string(m));
                double top = -14 + m * 6;
                p.moveTo(-18, -38);
                p.lineTo(-18, top + d.real(-3, 3));
                // The edge has points every 6 units from x = -12 to 18. The middle stencil is also
                // tilted: its extra term goes from -4 at k = 1 to 6 at k = 6.
                for (int k = 1; k <= 6; ++k) p.lineTo(-18 + k * 6, top + d.real(-5, 5) + (m == 1 ? k * 2 - 6 : 0));
                p.lineTo(18, -38);
                p.close();
                p.fill(kWhite);
            });
    add(out, "sc_holder.png", 44, 40, "stand holder of the cone and the cotton-candy stick", [](Painter& p) {
        p.ellipse(0, -15, 18, 4.5);
        p.fillStroke(pal::woodDark, kInk, 1.3);
        p.box(0, -4, 6, 22, 2);
        p.fillStroke(pal::wood, kInk, 1.2);
        // The ring is stroked in ink and then in metal on the same ellipse. Its ink reaches down
        // to 5.9 and the post ends at 7, so the two overlap and the ring does not float.
        p.ellipse(0, 12, 11, 4);
        p.stroke(kInk, 4.2);
        p.ellipse(0, 12, 11, 4);
        p.stroke(pal::metal, 2.4);
    });
    // Candy trays.
    add(out, "cn_tray.png", 58, 60, "candy tray tub; its box is the touch area", [](Painter& p) {
        tub(p, 58, 60, hex(0xffc2d6), hex(0xffeef4));
    });
    // The size must equal that of cn_tray.png, because tubInside() derives the opening from it.
    // The same holds for the topping box and its stencil further down.
    add(out, "cn_tray_mask.png", 58, 60, "stencil: the inside of the candy tray",
        [](Painter& p) { tubInside(p, 58, 60); });
    // Frozen-yoghurt machine.
    add(out, "fm_side.png", 76, 190, "left half of the frozen-yoghurt machine body", [](Painter& p) {
        // Moves the centre line to the right edge of the 76 wide canvas, so what machineBodyHalf()
        // draws beyond x = 0 is cut away.
        p.translate(38, 0);
        machineBodyHalf(p);
    });
    add(out, "fm_handle_bg.png", 60, 50, "left half of the handles' mounting plate", [](Painter& p) {
        // Here the origin stays in the middle of the canvas, unlike in fm_side.png. The plate is
        // drawn 4 units past it, so its right edge is not part of the half that is wanted.
        p.leftHalfOnly();
        p.moveTo(4, -14);
        p.lineTo(-22, -14);
        p.curveTo(-28, -14, -28, -10, -28, -6);
        p.lineTo(-28, 6);
        p.curveTo(-28, 10, -28, 14, -22, 14);
        p.lineTo(4, 14);
        p.close();
        p.fillStroke(pal::metal, kInk, 1.3);
        p.circle(-13.5, 0, 4);
        p.fillStroke(pal::metalDark, kInk, 1);
    });
    add(out, "fm_crate.png", 100, 24, "left half of the drip tray under the cup", [](Painter& p) {
        p.leftHalfOnly();
        p.moveTo(4, -9);
        p.lineTo(-40, -9);
        p.lineTo(-44, 7);
        p.lineTo(4, 7);
        p.close();
        p.fillStroke(pal::metalDark, kInk, 1.3);
        // Slots 4 wide with gaps of 4. The last one ends at x = -2, so a mirrored half continues
        // the pattern with the same gap of 4 across the middle.
        for (int i = 0; i < 5; ++i) p.rect(-38 + i * 8, -5, 4, 9);
        p.fill(hex(0x6f7c88));
    });
    for (int k = 1; k <= 4; ++k)
        add(out, "fm_handle_" + std::to_string(k) + ".png", 16, 44, "pull handle, 1 up to 4 towards the viewer",
            [k](Painter& p) {
                // Entry 0 only fills the place below k = 1. The shaft shrinks from 18 to 1 while
                // the knob grows from 4.1 to 5.6, which makes the handle seem to swing towards the
                // viewer.
                double lengths[] = {0, 18, 14.5, 8.5, 1};
                lever(p, lengths[k], 3.6 + k * 0.5);
            });
    add(out, "fm_lid.png", 44, 22, "yoghurt tray lid on top of the machine; touch area", [](Painter& p) {
        p.ellipse(0, -2, 20, 8);
        p.fillStroke(pal::metal, kInk, 1.3);
        p.ellipse(0, 0, 17, 6);
        p.fillStroke(hex(0xeef3f7), kInk, 1.1);
        p.box(0, 4, 8, 5, 2);
        p.fillStroke(pal::metalDark, kInk, 1);
    });
    add(out, "fm_kran.png", 16, 18, "spout over the cup", [](Painter& p) {
        p.poly({{-6, 8}, {6, 8}, {3, -3}, {-3, -3}});
        p.fillStroke(pal::metal, kInk, 1.2);
        p.box(0, -5.5, 5, 4, 1.5);
        p.fillStroke(pal::metalDark, kInk, 1);
    });
    add(out, "fm_lcd_bg.png", 44, 26, "machine display screen (icon left, level bar right of the centre)",
        [](Painter& p) {
            p.box(0, 0, 41, 24, 4);
            p.fillStroke(pal::metalDark, kInk, 1.2);
            p.box(0, 0, 37, 20, 2.5);
            p.fill(hex(0x1f4a35));
        });
    add(out, "fm_lcd_top.png", 44, 26, "display glass", [](Painter& p) {
        p.moveTo(-17, 9);
        p.lineTo(-6, 9);
        p.lineTo(-13, -9);
        p.lineTo(-17, -9);
        p.close();
        p.fill(hex(0xffffff, 0.16));
    });
    add(out, "fm_lcd_dot.png", 2, 26, "one step of the display's level bar", [](Painter& p) {
        // The bar is 1.4 wide on a canvas of 2, which leaves 0.3 clear on each side, so dots laid
        // side by side remain separate strokes.
        p.rect(-0.7, -7, 1.4, 13);
        p.fill(hex(0x8ff0a0));
    });
    // The one spec in this list without a drawing function, so code that draws the specs has to
    // allow for none.
    add(out, "fm_lcd_empty.png", 2, 2, "blank display icon; also the popcorn glass holder", nullptr);
    // As many icons as lcdIcon() has colours; a larger count here alone would repeat the first
    // colours.
    for (int f = 0; f < 12; ++f)
        add(out, "fm_lcd_" + std::to_string(f) + ".png", 44, 26,
            "display icon of yoghurt flavour " + std::to_string(f), [f](Painter& p) { lcdIcon(p, f); });
    add(out, "fm_lcd_plus.png", 44, 26, "display: 'fill me' blink", [](Painter& p) {
        p.translate(-10, -1);
        p.rect(-1.6, -6, 3.2, 12);
        p.rect(-6, -1.6, 12, 3.2);
        p.fill(hex(0x8ff0a0));
    });
    for (int k = 0; k <= 12; ++k)
        add(out, "fm_lcd_an_2_" + std::to_string(k) + ".png", 44, 26, "display pour animation frame",
            [k](Painter& p) {
                // Frame 0 has no cup, only a small nozzle shape where the stream comes in on the
                // later frames.
                if (k == 0) {
                    p.translate(-10, 6);
                    p.poly({{-3, 3}, {3, 3}, {1.5, -1}, {-1.5, -1}});
                    p.fill(hex(0xbff7c8));
                    return;
                }
                // Frames 1 to 6 fill the cup from 0.15 to 0.9, and frames 7 to 12 go on to 1.4.
                // The heap first shows at frame 8, with a level of about 1.07. The stream stops on
                // frames 6 and 12, the end of each stage. Dividing by 6.0 keeps the fraction,
                // which integer division would drop.
                lcdCup(p, k <= 6 ? k / 6.0 * 0.9 : 0.9 + (k - 6) / 6.0 * 0.5, k != 6 && k != 12);
            });
    // Topping boxes.
    add(out, "fr_top_box.png", 52, 56, "topping box; its box is the touch area", [](Painter& p) {
        tub(p, 52, 56, hex(0xbde8d4), hex(0xf0fbf5));
    });
    add(out, "fr_top_box_mask.png", 52, 56, "stencil: the inside of the topping box",
        [](Painter& p) { tubInside(p, 52, 56); });
    // Popcorn machine.
    add(out, "pcm_bg.png", 80, 180, "popcorn machine cabinet and the back of the glass",
        [](Painter& p) { popcornCabinet(p, false); });
    // The popcorn machine layers share one canvas size and origin, so they can be stacked without
    // offsets. The two hangers are drawn first and the rim of the kettle covers their lower ends.
    add(out, "pcm_bowl.png", 80, 180, "the kettle in the top of the glass", [](Painter& p) {
        p.moveTo(-3, 62);
        p.lineTo(-3, 56);
        p.moveTo(3, 62);
        p.lineTo(3, 56);
        p.stroke(pal::metalDark, 2);
        p.moveTo(-16, 56);
        p.lineTo(16, 56);
        p.curveTo(16, 44, 10, 40, 0, 40);
        p.curveTo(-10, 40, -16, 44, -16, 56);
        p.fillStroke(pal::metal, kInk, 1.3);
        shine(p, -9, 50, 2, 3);
    });
    add(out, "pcm_glass.png", 80, 180, "the machine's glass front", [](Painter& p) {
        p.rect(-33, -63, 66, 126);
        p.fill(hex(0xdff3ff, 0.18));
        p.poly({{-28, 58}, {-18, 58}, {-30, 10}, {-30, 40}});
        p.fill(hex(0xffffff, 0.35));
        p.poly({{20, -20}, {27, -20}, {14, -58}, {9, -58}});
        p.fill(hex(0xffffff, 0.22));
    });
    add(out, "pcm_up.png", 80, 180, "popcorn machine frame over the glass; touch area",
        [](Painter& p) { popcornCabinet(p, true); });
    add(out, "pcm_icon.png", 60, 70, "popcorn machine icon of the pop-up dialog", [](Painter& p) {
        // The cabinet at full size is 76 by 176; at 0.38 it becomes about 29 by 67 and fits the 60
        // by 70 icon.
        p.scale(0.38, 0.38);
        popcornCabinet(p, false);
        Dice d("pcmicon");
        // The upper limit rises with i from -20 to 9, so the popcorn lies denser at the bottom and
        // thins out upwards. With radius 5 the pieces reach at most x = 33, the edge of the
        // opening, and those lowest down are hidden by the frame drawn afterwards.
        for (int i = 0; i < 30; ++i) {
            p.circle(d.real(-28, 28), d.real(-60, -20 + i), 5);
        }
        p.fillStroke(hex(0xfff6da), hex(0xb48a4a), 1.2);
        popcornCabinet(p, true);
    });
    add(out, "pc_bowl.png", 56, 40, "popcorn sauce bowl; touch area", [](Painter& p) {
        p.moveTo(-26, 4);
        p.curveTo(-26, -20, 26, -20, 26, 4);
        p.close();
        p.fillStroke(hex(0xffd27a), kInk, 1.4);
        // The rim has the same half width of 26 as the body and lies on its flat top edge, which
        // it hides.
        p.ellipse(0, 4, 26, 10);
        p.fillStroke(hex(0xfff0c8), kInk, 1.3);
        p.ellipse(0, 3, 22, 7.5);
        p.fill(hex(0xe9d2a6));
        p.rect(-20, -10, 40, 3);
        p.fill(withAlpha(pal::orange, 0.6));
    });
    // Cotton-candy machine.
    add(out, "cc_machine_bg.png", 80, 170, "left half of the cotton-candy machine: base and tub inside",
        [](Painter& p) {
            // The centre line goes to the right edge of the canvas, so the full circles below show
            // just their left halves.
            p.translate(40, 0);
            p.moveTo(4, -84);
            p.lineTo(-34, -84);
            p.lineTo(-40, -40);
            p.lineTo(4, -40);
            p.close();
            p.fillStroke(pal::purple, kInk, 1.5);
            p.rect(-38, -58, 42, 6);
            p.fill(shade(pal::purple, 0.35));
            p.circle(0, 12, 57);
            p.fillStroke(hex(0xe9fbff), kInk, 1.5);
            // Rings of radius 18, 30, 42 and 54. Their arcs stop 10 degrees short of the centre
            // line at both ends.
            for (int r = 18; r < 55; r += 12) {
                p.arc(0, 12, r, 100, 260);
                p.stroke(hex(0xcdeef6), 1.2);
            }
            p.circle(0, 12, 9);
            p.fillStroke(pal::metal, kInk, 1.2);
        });
    add(out, "cc_machine_up.png", 80, 170, "left half of the cotton-candy tub's rim, over the floss",
        [](Painter& p) {
            p.translate(40, 0);
            // Same centre and radius as the tub in cc_machine_bg.png, so the two layers must be
            // changed together. The rim covers radius 52.5 to 61.5 and hides the tub's edge; what
            // is drawn between the layers disappears under it.
            p.arc(0, 12, 57, 90, 270);
            p.stroke(kInk, 9);
            p.arc(0, 12, 57, 90, 270);
            p.stroke(hex(0xc9a0ea), 6.2);
            p.arc(0, 12, 58.5, 130, 170);
            p.stroke(withAlpha(kWhite, 0.6), 1.5);
        });
    add(out, "cc_plate.png", 56, 48, "sugar plate; its box is the touch area", [](Painter& p) {
        p.ellipse(0, 0, 26, 22);
        p.fillStroke(hex(0xfff7e6), kInk, 1.4);
        p.ellipse(0, 0, 20, 16);
        p.fillStroke(hex(0xffffff), hex(0xe0cfae), 1.1);
    });
    add(out, "cc_plate_mask.png", 56, 48, "stencil: the inside of the sugar plate", [](Painter& p) {
        // The same ellipse as the inner one of cc_plate.png; keep both equal so that the contents
        // end at the plate's inner line.
        p.ellipse(0, 0, 20, 16);
        p.fill(kWhite);
    });
}

}  // namespace art
