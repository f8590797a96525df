// Customers and the order note. Customer parts are drawn white or light
// grey, centred on the figure's centre, so that the tints colour them and
// the mirrored copies close the face.

#include <cmath>
#include <string>

#include "Style.h"

namespace art {

namespace {

const Rgb kPart = hex(0xf2f2f2);
// Grey instead of kInk, so the outline can take the tint together with the part.
const Rgb kPartLine = hex(0x9a9a9a);

// The cases only build the outline; the shared fillStroke paints it over the inner halves of the
// ears. The shapes keep nearly the same extent, with sides and top at 28 or 29 and the chin at -37
// or -38, so the same ears fit them. A new shape has to keep to it.
void faceShape(Painter& p, int shape) {
    // Ears first, behind the face.
    p.ellipse(-29, -4, 6, 8);
    p.ellipse(29, -4, 6, 8);
    p.fillStroke(kPart, kPartLine, 1.3);
    switch (shape) {
    case 0:
        p.ellipse(0, -4, 29, 33);
        break;
    case 1:
        p.moveTo(0, 29);
        p.curveTo(20, 29, 28, 18, 28, 0);
        p.curveTo(28, -24, 16, -38, 0, -38);
        p.curveTo(-16, -38, -28, -24, -28, 0);
        p.curveTo(-28, 18, -20, 29, 0, 29);
        break;
    default:
        p.moveTo(0, 28);
        p.curveTo(22, 28, 29, 20, 29, 4);
        p.lineTo(28, -20);
        p.curveTo(26, -34, 12, -37, 0, -37);
        p.curveTo(-12, -37, -26, -34, -28, -20);
        p.lineTo(-29, 4);
        p.curveTo(-29, 20, -22, 28, 0, 28);
    }
    p.fillStroke(kPart, kPartLine, 1.3);
}

// Hair of one type and sex, as the left half (mirrored) or the whole piece.
void hair(Painter& p, int type, bool male, bool whole) {
    Dice d("hair" + std::to_string(type) + (male ? "m" : "f"));
    // Women's sides end at y -6 - len: -32 for type 0 and -46 for type 7, close to the frame's
    // lower edge at -48. Men's end at -6.
    double len = male ? 0 : 26 + type * 2;  // how far the sides fall
    // Builds the left half without painting it: top is the crown's height at the middle, fringe
    // the hairline's. It starts and ends at x 3, past the mirror line, so the closing edge falls
    // outside the half frame and leaves no seam.
    auto cap = [&](double top, double fringe) {
        p.moveTo(3, top);
        p.curveTo(-18, top, -33, top - 10, -33, -6 - len);
        p.lineTo(-26, -6 - len);
        p.curveTo(-26, 4, -20, fringe - 2, 3, fringe);
        p.close();
    };
    // Cases that need several paints or a line without fill paint themselves and return; the
    // others break to the shared fillStroke at the end.
    switch (type) {
    case 0: cap(38, 14); break;
    case 1:  // side parting with a wave
        cap(37, 12);
        p.fillStroke(kPart, kPartLine, 1.2);
        p.moveTo(-6, 36);
        p.curveTo(-20, 30, -24, 20, -20, 10);
        p.stroke(kPartLine, 1);
        return;
    case 2:  // spiky (centred for men)
        if (whole) {
            // Seven spikes 8 points apart with bases 10 wide, so neighbours overlap; the tips drop
            // by 2 for each step from the middle. The band of hair below joins the same path and
            // is painted with them.
            for (int i = -3; i <= 3; ++i) {
                p.moveTo(i * 8 - 5, 22);
                p.lineTo(i * 8 + d.real(-2, 2), 40 + d.real(-3, 3) - std::abs(i) * 2);
                p.lineTo(i * 8 + 5, 22);
            }
            p.close();
            p.moveTo(-28, 4);
            p.curveTo(-30, 28, 30, 28, 28, 4);
            p.curveTo(20, 20, -20, 20, -28, 4);
            p.fillStroke(kPart, kPartLine, 1.2);
            return;
        }
        cap(40, 16);
        break;
    case 3:  // curls
        // The first curl reaches x 2.5, across the mirror line, so the halves meet; the last
        // reaches -38, inside the half frame's edge at -40.
        for (int i = 0; i < 6; ++i) p.circle(-4 - i * 5.5, 34 - i * 3.5, 6.5);
        if (!male)
            for (int i = 0; i < 4; ++i) p.circle(-30, 6 - i * 9, 6);
        p.fillStroke(kPart, kPartLine, 1.2);
        return;
    case 4:  // bob or crew cut
        cap(male ? 35 : 39, male ? 20 : 10);
        break;
    case 5:  // centred top knot / bun
        // This type is drawn on both sides of x 0 whatever whole says, so its frame has to be the
        // full width for both sexes.
        p.circle(0, 40, 9);
        p.fillStroke(kPart, kPartLine, 1.2);
        p.moveTo(-29, 2);
        p.curveTo(-31, 36, 31, 36, 29, 2);
        p.curveTo(18, 20, -18, 20, -29, 2);
        if (!male) {
            p.moveTo(-29, 6);
            p.lineTo(-33, -28);
            p.lineTo(-25, -28);
            p.close();
            p.moveTo(29, 6);
            p.lineTo(33, -28);
            p.lineTo(25, -28);
            p.close();
        }
        p.fillStroke(kPart, kPartLine, 1.2);
        return;
    case 6:  // cap of hair with a quiff (centred for men)
        if (whole) {
            // The quiff peaks at x 4, right of the middle; a mirrored half could not give that,
            // hence the single piece.
            p.moveTo(-29, 4);
            p.curveTo(-30, 30, -10, 36, 4, 44);
            p.curveTo(10, 38, 30, 30, 29, 4);
            p.curveTo(18, 22, -18, 22, -29, 4);
            p.fillStroke(kPart, kPartLine, 1.2);
            return;
        }
        cap(39, 18);
        break;
    default:  // 7: ponytail, or a flat top for men (centred)
        if (whole) {
            p.box(0, 30, 54, 18, 4);
            p.fillStroke(kPart, kPartLine, 1.2);
            return;
        }
        cap(38, 15);
        p.fillStroke(kPart, kPartLine, 1.2);
        p.ellipse(-34, 10, 6, 16);
        p.fillStroke(kPart, kPartLine, 1.2);
        return;
    }
    p.fillStroke(kPart, kPartLine, 1.2);
}

// The control points set the mood: above the corners they arch the mouth into a frown, below them
// they bend it into a smile. Mood 0 has its corners at y -16 and its middle at -11.5; mood 4 has
// -11 and -15.5.
void mouth(Painter& p, int mood) {
    // Moods 0 (failed) to 5 (fresh). The mouth sits close under the eyes:
    // the window's sill hides everything lower than 13 points below them.
    double y = -13;
    switch (mood) {
    case 0:
        p.moveTo(-7, y - 3);
        p.curveTo(-3, y + 3, 3, y + 3, 7, y - 3);
        p.stroke(kInk, 1.8);
        break;
    case 1:
        p.moveTo(-6, y - 1.5);
        p.curveTo(-2, y + 1.5, 2, y + 1.5, 6, y - 1.5);
        p.stroke(kInk, 1.6);
        break;
    case 2:
        p.moveTo(-6, y);
        p.lineTo(6, y);
        p.stroke(kInk, 1.6);
        break;
    case 3:
        p.moveTo(-6, y + 1);
        p.curveTo(-2, y - 1.5, 2, y - 1.5, 6, y + 1);
        p.stroke(kInk, 1.6);
        break;
    case 4:
        p.moveTo(-8, y + 2);
        p.curveTo(-4, y - 4, 4, y - 4, 8, y + 2);
        p.stroke(kInk, 1.8);
        break;
    default:
        // The only open mouth: closing the path gives a straight upper edge at y + 2, and the
        // teeth, painted last, fill the 2 points under it.
        p.moveTo(-9, y + 2);
        p.curveTo(-6, y - 9, 6, y - 9, 9, y + 2);
        p.close();
        p.fillStroke(hex(0x8a2e2e), kInk, 1.4);
        p.ellipse(0, y - 4.5, 4, 2);
        p.fill(hex(0xff8a8a));
        p.rect(-6, y, 12, 2);
        p.fill(kWhite);
    }
}

// The shift is not undone here, so nothing that expects the old coordinates may be drawn with p
// afterwards.
void beard(Painter& p, int type) {
    p.translate(0, 7);  // drawn for a mouth 20 below the eyes; it sits at 13
    switch (type) {
    case 0:  // moustache
        p.moveTo(0, -14);
        p.curveTo(-6, -12, -12, -15, -13, -19);
        p.curveTo(-8, -17, -4, -18, 0, -17);
        p.curveTo(4, -18, 8, -17, 13, -19);
        p.curveTo(12, -15, 6, -12, 0, -14);
        break;
    case 1:  // goatee
        p.moveTo(-6, -26);
        p.curveTo(-6, -34, 6, -34, 6, -26);
        p.curveTo(3, -28, -3, -28, -6, -26);
        break;
    case 2:  // full beard around the mouth
        p.moveTo(-27, -6);
        p.curveTo(-26, -36, 26, -36, 27, -6);
        p.lineTo(22, -8);
        p.curveTo(20, -16, 14, -15, 11, -15);
        p.curveTo(6, -13, -6, -13, -11, -15);
        p.curveTo(-14, -15, -20, -16, -22, -8);
        p.close();
        // The opening for the mouth runs in the same direction as the beard's outline, so the
        // winding rule would fill it; even-odd leaves it empty. After the shift its middle spans
        // about y -17.5 to -10.75, around the mouth's -13.
        p.moveTo(-11, -20);
        p.curveTo(-7, -26, 7, -26, 11, -20);
        p.curveTo(7, -17, -7, -17, -11, -20);
        cairo_set_fill_rule(p.cr(), CAIRO_FILL_RULE_EVEN_ODD);
        p.fillStroke(kPart, kPartLine, 1.1);
        // The rule belongs to the cairo context and would otherwise stay on for later paths.
        cairo_set_fill_rule(p.cr(), CAIRO_FILL_RULE_WINDING);
        return;
    case 3:  // chin strap
        p.moveTo(-27, -6);
        p.curveTo(-26, -38, 26, -38, 27, -6);
        p.lineTo(23, -7);
        p.curveTo(22, -31, -22, -31, -23, -7);
        p.close();
        break;
    case 4: {  // stubble
        Dice d("stubble");
        for (int i = 0; i < 40; ++i) {
            // Between 200 and 340 degrees the sine is negative, so the dots fall on the lower arc.
            // The smallest radius of 16 leaves the middle of the face bare.
            double a = d.real(200, 340) * M_PI / 180, r = d.real(16, 30);
            p.circle(r * std::cos(a), -8 + r * std::sin(a), 0.6);
        }
        p.fill(kPartLine);
        return;
    }
    default:  // big moustache
        p.moveTo(0, -13);
        p.curveTo(-8, -10, -18, -14, -17, -22);
        p.curveTo(-12, -18, -5, -19, 0, -17);
        p.curveTo(5, -19, 12, -18, 17, -22);
        p.curveTo(18, -14, 8, -10, 0, -13);
    }
    p.fillStroke(kPart, kPartLine, 1.1);
}

// The left eye of a customer, around x = -10.
void eyeShape(Painter& p, int type) {
    // Only the path is built, so the white, which is also the stencil, and the outline come from
    // the very same shape. The eye lies left of x 0, and mirroring about x 0 gives the right one.
    switch (type) {
    case 0: p.ellipse(-10, 0, 5.5, 6.5); break;
    case 1: p.ellipse(-10, 0, 6.5, 5); break;
    default:
        p.moveTo(-16.5, -1);
        p.curveTo(-15, 6, -5, 6, -3.5, -1);
        p.curveTo(-5, -5.5, -15, -5.5, -16.5, -1);
        p.close();
    }
}

}  // namespace

void addPeopleFrames(std::vector<FrameSpec>& out) {
    add(out, "order.png", 62, 84, "order note, hangs from its top centre", [](Painter& p) {
        p.moveTo(-28, 40);
        p.lineTo(28, 40);
        p.lineTo(28, -36);
        p.lineTo(20, -40);
        p.lineTo(-28, -40);
        p.close();
        p.fillStroke(pal::paper, kInk, 1.3);
        p.moveTo(20, -40);
        p.lineTo(21, -35);
        p.lineTo(28, -36);
        p.fill(hex(0xe8dcc4));
        for (int i = 0; i < 5; ++i) {
            p.moveTo(-22, 10 - i * 11);
            p.lineTo(22, 10 - i * 11);
        }
        p.stroke(hex(0xd8e8f0), 0.8);
        p.box(0, 25, 44, 8, 3);
        p.fill(hex(0x000000, 0.12));
    });
    add(out, "order_bar.png", 6, 5, "one timer bar of the note, tinted", [](Painter& p) {
        p.box(0, 0, 5.6, 4.6, 1.5);
        p.fill(kWhite);
    });
    // The four pin frames share one size and are layers of one pin. Each layer's centre lies
    // farther up and left than the one before, from (1, -1) for the shadow to (-2, 2) for the
    // glare, which lifts the pin off the note.
    add(out, "pin_bg.png", 12, 12, "push pin shadow and needle, anchored top left", [](Painter& p) {
        p.circle(1, -1, 4.6);
        p.fill(hex(0x000000, 0.22));
    });
    add(out, "pin_mid.png", 12, 12, "push pin body, tinted", [](Painter& p) {
        p.circle(-0.5, 0.5, 4.6);
        p.fillStroke(hex(0xdcdcdc), kInk, 1.1);
    });
    add(out, "pin_up.png", 12, 12, "push pin cap, tinted", [](Painter& p) {
        p.circle(-1, 1, 2.8);
        p.fill(kWhite);
    });
    add(out, "pin_blik.png", 12, 12, "push pin glare", [](Painter& p) {
        p.circle(-2, 2, 1.1);
        p.fill(hex(0xffffff, 0.9));
    });
    for (int s = 0; s < 3; ++s)
        add(out, "cst_face_" + std::to_string(s) + ".png", 72, 80, "customer face shape, tinted with skin",
            [s](Painter& p) { faceShape(p, s); });
    for (int t = 0; t < 8; ++t)
        for (int male = 0; male < 2; ++male) {
            // Must agree with hair, which draws type 5 as one piece in any case and the men's
            // types 2, 6 and 7 when whole is set. A whole piece in a 40 point frame would lose its
            // sides.
            bool whole = t == 5 || (male && (t == 2 || t == 6 || t == 7));
            add(out, "cst_hair_" + std::to_string(t) + "_" + (male ? "m" : "f") + ".png", whole ? 80 : 40, 96,
                whole ? "customer hair, one centred piece, tinted" : "customer hair, left half, tinted",
                [t, male, whole](Painter& p) {
                    if (!whole) p.translate(20, 0);
                    hair(p, t, male, whole);
                });
        }
    for (int b = 0; b < 3; ++b)
        add(out, "cst_brow_" + std::to_string(b) + ".png", 18, 26, "customer brow, left half, tinted with hair",
            [b](Painter& p) {
                p.translate(9, 0);
                // The inner and outer ends lie at y 10 and 9 for brow 0, 11 and 12 for brow 1, and
                // 10 and 11 for brow 2.
                double y = 10 + b;
                p.moveTo(-4, y - (b == 2 ? 2 : 0));
                p.curveTo(-8, y + 2.5, -13, y + 2, -16, y - 1 + (b == 1 ? 2 : 0));
                p.stroke(kPartLine, b == 0 ? 3.6 : 3);
                // The same curve again, 1.4 thinner and lighter, so the first stroke shows 0.7 on
                // both sides as the outline. Both copies have to change together.
                p.moveTo(-4, y - (b == 2 ? 2 : 0));
                p.curveTo(-8, y + 2.5, -13, y + 2, -16, y - 1 + (b == 1 ? 2 : 0));
                p.stroke(kPart, b == 0 ? 2.2 : 1.6);
            });
    add(out, "cst_cheek.png", 30, 30, "customer cheek blush, left half", [](Painter& p) {
        p.translate(15, 0);
        p.ellipse(-18, -7, 5, 3);
        p.fill(hex(0xff7a8a, 0.45));
    });
    for (int n = 0; n < 3; ++n)
        add(out, "cst_nose_" + std::to_string(n) + ".png", 16, 24, "customer nose, tinted with skin",
            [n](Painter& p) {
                switch (n) {
                case 0: p.ellipse(0, -5, 3.6, 3); break;
                case 1:
                    p.moveTo(-1, 2);
                    p.curveTo(-3, -2, -6, -6, -2, -8);
                    p.lineTo(3, -8);
                    p.curveTo(5, -7, 4, -4, 2, -4);
                    p.close();
                    break;
                default: p.ellipse(0, -5, 5.2, 4.2);
                }
                // Slightly darker than kPart, so the nose stands out from the face under the same
                // skin tint.
                p.fillStroke(hex(0xe6e6e6), kPartLine, 1.1);
                shine(p, -1, -3.5, 1, 0.7);
            });
    for (int m = 0; m < 6; ++m)
        add(out, "cst_mouth_" + std::to_string(m) + ".png", 24, 50, "customer mouth of mood " + std::to_string(m),
            [m](Painter& p) { mouth(p, m); });
    for (int b = 0; b < 6; ++b)
        add(out, "cst_beard_" + std::to_string(b) + ".png", 72, 80, "customer beard, tinted with hair",
            [b](Painter& p) { beard(p, b); });
    for (int t = 0; t < 3; ++t) {
        add(out, "cst_eye_bg_" + std::to_string(t) + ".png", 40, 16,
            "customer left eye white; also its stencil and its lid", [t](Painter& p) {
                eyeShape(p, t);
                p.fill(kWhite);
            });
        add(out, "cst_eye_border_" + std::to_string(t) + ".png", 40, 16, "customer left eye outline",
            [t](Painter& p) {
                eyeShape(p, t);
                p.stroke(kInk, 1.3);
                // A short lash at the outer corner; type 1 is a flatter eye, so its lash starts 1
                // lower, at y 4.
                p.moveTo(-16, 4 + (t == 1 ? 0 : 1));
                p.lineTo(-17.5, 6);
                p.stroke(kInk, 1);
            });
    }
    // Iris and pupil are drawn around their own centre, not at the eye's place, so they can be
    // positioned separately from the eye white.
    add(out, "cst_eye_circle.png", 8, 8, "customer iris, tinted", [](Painter& p) {
        p.circle(0, 0, 3.3);
        p.fill(hex(0xe0e0e0));
    });
    add(out, "cst_eye_dot.png", 6, 6, "customer pupil", [](Painter& p) {
        p.circle(0, 0, 1.7);
        p.fill(hex(0x1a1010));
        p.circle(-0.7, 0.7, 0.55);
        p.fill(kWhite);
    });
}

}  // namespace art
