/*
 * Turns shapes in a centred, y-up coordinate system into cairo paths and paints them. Shape calls
 * add to the path that the cairo context holds; fill, stroke and clip then use it up, so a drawing
 * is a run of shape-then-paint pairs. Text takes the same route: UTF-8 is decoded, a font face is
 * chosen per character, and FreeType walks the glyph outline through callbacks that append to that
 * path. The faces are file-wide state, opened on first use and kept until releaseFonts. Dice
 * supplies repeatable numbers from a seed.
 */
#include "Painter.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <cmath>
#include <cstdio>

namespace art {

Rgb hex(uint32_t rgb, double alpha) {
    return {((rgb >> 16) & 0xff) / 255.0, ((rgb >> 8) & 0xff) / 255.0, (rgb & 0xff) / 255.0, alpha};
}

Rgb shade(const Rgb& c, double amount) {
    // The amount should stay within -1 to 1 to keep channels in range. A channel of 0.8 becomes
    // 0.6 at -0.25 and 0.85 at 0.25; alpha is untouched.
    if (amount < 0) {
        double k = 1 + amount;
        return {c.r * k, c.g * k, c.b * k, c.a};
    }
    return {c.r + (1 - c.r) * amount, c.g + (1 - c.g) * amount, c.b + (1 - c.b) * amount, c.a};
}

Rgb withAlpha(const Rgb& c, double alpha) { return {c.r, c.g, c.b, alpha}; }

const Rgb kInk = hex(0x4a3530);
const Rgb kWhite = hex(0xffffff);
const Rgb kTintLine = hex(0x9c9c9c);
const Rgb kShine = hex(0xffffff, 0.55);

Painter::Painter(cairo_t* cr, double w, double h) : _cr(cr), _w(w), _h(h) {
    // The move must come before the flip, as it is measured in the y-down space. With h = 256, a
    // point at y = 100 lands at 128 - 100 = 28 from the top.
    cairo_translate(cr, w / 2, h / 2);
    cairo_scale(cr, 1, -1);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
}

void Painter::moveTo(double x, double y) { cairo_move_to(_cr, x, y); }
void Painter::lineTo(double x, double y) { cairo_line_to(_cr, x, y); }
void Painter::curveTo(double x1, double y1, double x2, double y2, double x, double y) {
    cairo_curve_to(_cr, x1, y1, x2, y2, x, y);
}
void Painter::close() { cairo_close_path(_cr); }
void Painter::rect(double x, double y, double w, double h) { cairo_rectangle(_cr, x, y, w, h); }

void Painter::box(double cx, double cy, double w, double h, double radius) {
    // The radius is capped at half the shorter side, so a large one gives a pill shape instead of
    // corner arcs that cross.
    double r = std::min(radius, std::min(w, h) / 2);
    double x0 = cx - w / 2, y0 = cy - h / 2, x1 = cx + w / 2, y1 = cy + h / 2;
    if (r <= 0) {
        rect(x0, y0, w, h);
        return;
    }
    // Without a fresh sub-path, cairo would draw a line from the current point to the first corner
    // arc. The straight sides come from cairo joining one arc to the next.
    cairo_new_sub_path(_cr);
    cairo_arc(_cr, x1 - r, y0 + r, r, -M_PI / 2, 0);
    cairo_arc(_cr, x1 - r, y1 - r, r, 0, M_PI / 2);
    cairo_arc(_cr, x0 + r, y1 - r, r, M_PI / 2, M_PI);
    cairo_arc(_cr, x0 + r, y0 + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(_cr);
}

void Painter::ellipse(double cx, double cy, double rx, double ry) {
    // A zero radius would make the scale below non-invertible and put the cairo context into an
    // error state.
    if (rx <= 0 || ry <= 0) return;
    cairo_save(_cr);
    cairo_translate(_cr, cx, cy);
    cairo_scale(_cr, rx, ry);
    cairo_new_sub_path(_cr);
    cairo_arc(_cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_close_path(_cr);
    // The path survives the restore, since cairo does not keep it in the saved state. Undoing the
    // scale here lets a later stroke have an even width around the ellipse.
    cairo_restore(_cr);
}

void Painter::poly(std::initializer_list<std::pair<double, double>> points) {
    bool first = true;
    for (const auto& p : points) {
        if (first) cairo_move_to(_cr, p.first, p.second);
        else cairo_line_to(_cr, p.first, p.second);
        first = false;
    }
    cairo_close_path(_cr);
}

void Painter::arc(double cx, double cy, double r, double fromDeg, double toDeg) {
    double a0 = fromDeg * M_PI / 180, a1 = toDeg * M_PI / 180;
    // The sweep follows the sign of the angle change: 180 to 0 runs clockwise over the top. Plain
    // cairo_arc would raise the end to 360 and go round underneath.
    if (a1 >= a0) cairo_arc(_cr, cx, cy, r, a0, a1);
    else cairo_arc_negative(_cr, cx, cy, r, a0, a1);
}

void Painter::star(double cx, double cy, double outer, double inner, int points, double rotDeg) {
    for (int i = 0; i < points * 2; ++i) {
        // Even steps are tips and odd ones notches. Five points give ten corners, 36 degrees
        // apart, starting with a tip at rotDeg.
        double r = (i % 2) ? inner : outer;
        double a = (rotDeg + i * 180.0 / points) * M_PI / 180;
        double x = cx + r * std::cos(a), y = cy + r * std::sin(a);
        if (i == 0) cairo_move_to(_cr, x, y);
        else cairo_line_to(_cr, x, y);
    }
    cairo_close_path(_cr);
}

void Painter::heart(double cx, double cy, double s) {
    cairo_move_to(_cr, cx, cy - s * 0.55);
    cairo_curve_to(_cr, cx - s * 0.9, cy + s * 0.05, cx - s * 0.45, cy + s * 0.75, cx, cy + s * 0.3);
    cairo_curve_to(_cr, cx + s * 0.45, cy + s * 0.75, cx + s * 0.9, cy + s * 0.05, cx, cy - s * 0.55);
    cairo_close_path(_cr);
}

void Painter::fill(const Rgb& c) {
    cairo_set_source_rgba(_cr, c.r, c.g, c.b, c.a);
    cairo_fill(_cr);
}

void Painter::stroke(const Rgb& c, double width) {
    cairo_set_source_rgba(_cr, c.r, c.g, c.b, c.a);
    cairo_set_line_width(_cr, width);
    cairo_stroke(_cr);
}

void Painter::fillStroke(const Rgb& f, const Rgb& line, double width) {
    cairo_set_source_rgba(_cr, f.r, f.g, f.b, f.a);
    // The path is kept for the stroke, which is centred on the edge: a width of 12 covers 6 points
    // of the fill.
    cairo_fill_preserve(_cr);
    stroke(line, width);
}

void Painter::clear() { cairo_new_path(_cr); }
void Painter::save() { cairo_save(_cr); }
void Painter::restore() { cairo_restore(_cr); }
void Painter::translate(double x, double y) { cairo_translate(_cr, x, y); }
void Painter::rotate(double degrees) { cairo_rotate(_cr, degrees * M_PI / 180); }
void Painter::scale(double sx, double sy) { cairo_scale(_cr, sx, sy); }
void Painter::clip() { cairo_clip(_cr); }

void Painter::leftHalfOnly() {
    // A leftover path would otherwise become part of the clip region. The clip lasts until the
    // restore of an enclosing save.
    cairo_new_path(_cr);
    cairo_rectangle(_cr, -_w, -_h, _w + 0.5, 2 * _h);
    cairo_clip(_cr);
}

// ---- text outlines ----

namespace {

std::string g_latinFile, g_cyrillicFile;
FT_Library g_library = nullptr;
FT_Face g_latin = nullptr, g_cyrillic = nullptr;

FT_Face openFace(const std::string& file) {
    if (!g_library && FT_Init_FreeType(&g_library)) return nullptr;
    FT_Face face = nullptr;
    if (FT_New_Face(g_library, file.c_str(), 0, &face)) {
        std::fprintf(stderr, "arttool: cannot open font %s\n", file.c_str());
        return nullptr;
    }
    return face;
}

struct OutlineSink {
    cairo_t* cr;
    double scale, ox, oy;
    double lastX = 0, lastY = 0;
    // Font units and the painter both have y upwards, so scale and offset are enough.
    double x(const FT_Vector* v) const { return ox + v->x * scale; }
    double y(const FT_Vector* v) const { return oy + v->y * scale; }
};

int sinkMove(const FT_Vector* to, void* user) {
    auto* s = static_cast<OutlineSink*>(user);
    // FreeType does not report the end of a contour, so the next one's start closes it. Before the
    // first contour there is no current point and this does nothing.
    cairo_close_path(s->cr);
    cairo_move_to(s->cr, s->x(to), s->y(to));
    s->lastX = s->x(to);
    s->lastY = s->y(to);
    return 0;
}
int sinkLine(const FT_Vector* to, void* user) {
    auto* s = static_cast<OutlineSink*>(user);
    cairo_line_to(s->cr, s->x(to), s->y(to));
    s->lastX = s->x(to);
    s->lastY = s->y(to);
    return 0;
}
int sinkConic(const FT_Vector* c, const FT_Vector* to, void* user) {
    auto* s = static_cast<OutlineSink*>(user);
    double cx = s->x(c), cy = s->y(c), x = s->x(to), y = s->y(to);
    // Cairo has no quadratic curves, so this raises one to an equal cubic, which needs the start
    // point kept in lastX and lastY. Along one axis, start 0, control 3 and end 6 give cubic
    // controls 2 and 4.
    cairo_curve_to(s->cr, s->lastX + 2.0 / 3 * (cx - s->lastX), s->lastY + 2.0 / 3 * (cy - s->lastY),
                   x + 2.0 / 3 * (cx - x), y + 2.0 / 3 * (cy - y), x, y);
    s->lastX = x;
    s->lastY = y;
    return 0;
}
int sinkCubic(const FT_Vector* c1, const FT_Vector* c2, const FT_Vector* to, void* user) {
    auto* s = static_cast<OutlineSink*>(user);
    cairo_curve_to(s->cr, s->x(c1), s->y(c1), s->x(c2), s->y(c2), s->x(to), s->y(to));
    s->lastX = s->x(to);
    s->lastY = s->y(to);
    return 0;
}

// The face that has the glyph, and its index; Latin first.
FT_Face faceFor(char32_t ch, FT_UInt* index) {
    if (!g_latin && !g_latinFile.empty()) g_latin = openFace(g_latinFile);
    // FreeType returns index 0 for a character the face lacks, which sends the search on to the
    // Cyrillic face.
    if (g_latin && (*index = FT_Get_Char_Index(g_latin, ch))) return g_latin;
    if (!g_cyrillic && !g_cyrillicFile.empty()) g_cyrillic = openFace(g_cyrillicFile);
    if (g_cyrillic && (*index = FT_Get_Char_Index(g_cyrillic, ch))) return g_cyrillic;
    return nullptr;
}

}  // namespace

void setFontFiles(const std::string& latin, const std::string& cyrillic) {
    // Faces already open stay in use; new names take effect for them after releaseFonts.
    g_latinFile = latin;
    g_cyrillicFile = cyrillic;
}
const std::string& latinFontFile() { return g_latinFile; }
const std::string& cyrillicFontFile() { return g_cyrillicFile; }

void releaseFonts() {
    // Faces go before the library, because FT_Done_FreeType also destroys the faces it still owns.
    // The cleared pointers allow a second call or a later reopening.
    if (g_latin) FT_Done_Face(g_latin);
    if (g_cyrillic) FT_Done_Face(g_cyrillic);
    if (g_library) FT_Done_FreeType(g_library);
    g_latin = g_cyrillic = nullptr;
    g_library = nullptr;
}

std::u32string decodeUtf8(const std::string& text) {
    std::u32string out;
    for (size_t i = 0; i < text.size();) {
        unsigned char c = text[i];
        // The lead byte tells how many bytes follow. For 0xD0 0x96 that is one: 0x10 shifted by 6
        // gives 0x400, and adding 0x16 gives U+0416.
        int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : 3;
        char32_t cp = extra == 0 ? c : extra == 1 ? (c & 0x1f) : extra == 2 ? (c & 0x0f) : (c & 0x07);
        for (int k = 1; k <= extra && i + k < text.size(); ++k) cp = (cp << 6) | (text[i + k] & 0x3f);
        out.push_back(cp);
        i += 1 + extra;
    }
    return out;
}

double Painter::textWidth(const std::string& utf8, double size) {
    double total = 0;
    for (char32_t ch : decodeUtf8(utf8)) {
        FT_UInt index = 0;
        FT_Face face = faceFor(ch, &index);
        // Unscaled loading gives advances in font units. With 1000 units per em, an advance of 600
        // at size 20 adds 12 points.
        if (face && !FT_Load_Glyph(face, index, FT_LOAD_NO_SCALE))
            total += face->glyph->advance.x * size / face->units_per_EM;
    }
    return total;
}

void Painter::text(const std::string& utf8, double x, double y, double size, double anchor) {
    std::u32string chars = decodeUtf8(utf8);
    double total = textWidth(utf8, size);
    // With a width of 40 and x = 100, anchor 0.5 starts the pen at 80.
    double pen = x - total * anchor;
    FT_Outline_Funcs funcs{sinkMove, sinkLine, sinkConic, sinkCubic, 0, 0};
    for (char32_t ch : chars) {
        FT_UInt index = 0;
        FT_Face face = faceFor(ch, &index);
        // Skipped characters leave no gap, and textWidth leaves them out too, so the anchor still
        // fits what is drawn.
        if (!face || FT_Load_Glyph(face, index, FT_LOAD_NO_SCALE)) continue;
        OutlineSink sink{_cr, size / face->units_per_EM, pen, y};
        cairo_new_sub_path(_cr);
        FT_Outline_Decompose(&face->glyph->outline, &funcs, &sink);
        cairo_close_path(_cr);
        pen += face->glyph->advance.x * sink.scale;
    }
}

// ---- dice ----

Dice::Dice(const std::string& seed) : _s(2166136261u) {
    for (unsigned char c : seed) _s = (_s ^ c) * 16777619u;
    // Zero would stay zero through the shifts and xors in next().
    if (!_s) _s = 1;
}

uint32_t Dice::next() {
    _s ^= _s << 13;
    _s ^= _s >> 17;
    _s ^= _s << 5;
    return _s;
}

// The result can equal lo but stays below hi when hi is larger, in steps of a millionth of the
// range.
double Dice::real(double lo, double hi) { return lo + (hi - lo) * (next() % 1000000) / 1000000.0; }
// Both ends are included: 1 to 6 takes a remainder of 0 to 5 and adds 1. hi must not be below lo.
int Dice::integer(int lo, int hi) { return lo + int(next() % uint32_t(hi - lo + 1)); }

}  // namespace art
