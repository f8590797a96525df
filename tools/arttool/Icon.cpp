#include "Icon.h"

#include <cairo-svg.h>
#include <cairo.h>

#include <cstdio>
#include <filesystem>

#include "Frames.h"
#include "Sheet.h"
#include "Style.h"

namespace art {

namespace {

// A rounded tile of sky with a band of grass `grass` points tall at its foot.
void drawTile(Painter& p, double side, double corner, double grass) {
    p.box(0, 0, side, side, corner);
    p.fill(pal::sky);
    p.save();
    p.box(0, 0, side, side, corner);
    p.clip();
    p.rect(-side / 2, -side / 2, side, grass);
    p.fill(pal::grass);
    p.restore();
}

// Both drawings sit on a 256 x 256 point canvas.
constexpr double kCanvas = 256;

}  // namespace

// The truck seen from the side in a few thick shapes (the start menu's long
// truck would be a thin strip at 32 pixels): body, stripe, hatch, awning
// and two wheels on a tile of sky and grass.
void drawIcon(Painter& p) {
    drawTile(p, 240, 48, 68);
    p.box(0, 0, 240, 240, 48);
    p.stroke(kInk, 14);
    p.box(0, -2, 204, 112, 20);
    p.fillStroke(pal::cream, kInk, 12);
    p.rect(-96, -44, 192, 22);
    p.fill(pal::pink);
    p.rect(-52, -20, 104, 56);
    p.fillStroke(hex(0x9fd7ee), kInk, 9);
    p.box(0, 46, 132, 26, 8);
    p.fillStroke(pal::strawberry, kInk, 9);
    for (double x : {-60.0, 60.0}) {
        p.circle(x, -62, 26);
        p.fillStroke(hex(0x4a4a52), kInk, 10);
    }
}

namespace {

// At 16 x 16 every edge lies on a pixel's edge (16 points a pixel), so
// nothing blurs: ink body with a cream side, hatch, awning and wheels.
void drawPixelIcon(Painter& p) {
    drawTile(p, 256, 40, 48);
    p.rect(-112, -80, 224, 144);
    p.fill(kInk);
    p.rect(-96, -64, 192, 112);
    p.fill(pal::cream);
    p.rect(-96, -64, 192, 16);
    p.fill(pal::pink);
    p.rect(-48, -32, 96, 48);
    p.fill(hex(0x6fc3e8));
    p.rect(-80, 48, 160, 32);
    p.fill(pal::strawberry);
    for (double x : {-56.0, 56.0}) {
        p.rect(x - 24, -112, 48, 48);
        p.fill(kInk);
    }
}

const int kIconSizes[] = {16, 32, 48, 64, 128, 256};

}  // namespace

bool writeIcons(const std::string& dir) {
    bool ok = true;
    for (int size : kIconSizes) {
        const std::string name = std::to_string(size) + "x" + std::to_string(size);
        const std::filesystem::path folder = std::filesystem::path(dir) / name / "apps";
        if (!makeDir(folder.string())) return false;
        // The 16-pixel icon keeps to its pixel grid; larger ones scale the drawing.
        cairo_surface_t* surface =
            renderPicture(kCanvas, kCanvas, size / kCanvas, size <= 16 ? drawPixelIcon : drawIcon);
        ok = savePng(surface, (folder / "puddlemoor.png").string()) && ok;
        cairo_surface_destroy(surface);
    }
    // The same drawing as paths, for any size a desktop asks for.
    const std::filesystem::path folder = std::filesystem::path(dir) / "scalable" / "apps";
    if (!makeDir(folder.string())) return false;
    const std::filesystem::path svg = folder / "puddlemoor.svg";
    cairo_surface_t* surface = cairo_svg_surface_create(svg.c_str(), kCanvas, kCanvas);
    paintPicture(surface, kCanvas, kCanvas, 1, drawIcon);
    cairo_surface_finish(surface);
    const bool written = cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
    cairo_surface_destroy(surface);
    if (!written) std::fprintf(stderr, "arttool: cannot write %s\n", svg.c_str());
    return ok && written;
}

}  // namespace art
