// The trash can that slides in from the left edge, and its tag: the part
// that peeks in while a product is held and the zone a product is thrown to.

#include "Style.h"

namespace art {

namespace {

const Rgb kBin = hex(0x5cb85c);
const Rgb kBinDark = hex(0x3d8b40);

void canBody(Painter& p) {
    p.moveTo(-18, 19);
    p.lineTo(-15, -28);
    p.curveTo(-15, -30, -14, -30, -12, -30);
    p.lineTo(12, -30);
    p.curveTo(14, -30, 15, -30, 15, -28);
    p.lineTo(18, 19);
    p.close();
}

}  // namespace

void addTrashFrames(std::vector<FrameSpec>& out) {
    add(out, "trash_can.png", 44, 60, "trash can that slides in from the left", [](Painter& p) {
        canBody(p);
        p.fillStroke(kBin, kInk, 1.5);
        for (int i = -1; i <= 1; ++i) {
            p.moveTo(i * 8.5, 13);
            p.lineTo(i * 7, -24);
        }
        p.stroke(kBinDark, 2);
        p.box(0, 22, 42, 7, 3);
        p.fillStroke(kBinDark, kInk, 1.4);
        p.box(0, 27.5, 14, 4, 2);
        p.fillStroke(kBinDark, kInk, 1.2);
        shine(p, -11, 2, 1.5, 12);
    });
    add(out, "trash_can_tag.png", 44, 84, "tag flag over the trash can; its box is the throw-away zone",
        [](Painter& p) {
            p.moveTo(14, 24);
            p.lineTo(14, 41);
            p.stroke(kInk, 2);
            p.poly({{14, 41}, {-8, 41}, {-12, 35.5}, {-8, 30}, {14, 30}});
            p.fillStroke(pal::red, kInk, 1.2);
            // A cross: what lands here is thrown away.
            p.moveTo(-1, 32.5);
            p.lineTo(5, 38.5);
            p.moveTo(-1, 38.5);
            p.lineTo(5, 32.5);
            p.stroke(kWhite, 1.8);
        });
}

}  // namespace art
