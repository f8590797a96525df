#pragma once
// Drawing helpers over cairo: origin at the canvas centre, y up, units in
// design points, so pictures read like the layouts that place them.

#include <cairo.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>

namespace art {

struct Rgb {
    double r = 1, g = 1, b = 1, a = 1;
};

// 0xRRGGBB, optional alpha.
Rgb hex(uint32_t rgb, double alpha = 1.0);
// Mixes towards black (amount < 0) or white (amount > 0).
Rgb shade(const Rgb& c, double amount);
Rgb withAlpha(const Rgb& c, double alpha);

// The house colours: the ink of every outline, the white and grey of the
// pictures that the game tints.
extern const Rgb kInk;
extern const Rgb kWhite;
extern const Rgb kTintLine;
extern const Rgb kShine;

class Painter {
public:
    // w and h in points; the context is already scaled to pixels.
    Painter(cairo_t* cr, double w, double h);

    cairo_t* cr() const { return _cr; }
    double width() const { return _w; }
    double height() const { return _h; }
    double left() const { return -_w / 2; }
    double right() const { return _w / 2; }
    double top() const { return _h / 2; }
    double bottom() const { return -_h / 2; }

    // Paths (added to the current path).
    void moveTo(double x, double y);
    void lineTo(double x, double y);
    void curveTo(double x1, double y1, double x2, double y2, double x, double y);
    void close();
    void rect(double x, double y, double w, double h);  // lower-left corner
    void box(double cx, double cy, double w, double h, double radius = 0);  // centred
    void ellipse(double cx, double cy, double rx, double ry);
    void circle(double cx, double cy, double r) { ellipse(cx, cy, r, r); }
    void poly(std::initializer_list<std::pair<double, double>> points);
    void arc(double cx, double cy, double r, double fromDeg, double toDeg);
    void star(double cx, double cy, double outer, double inner, int points, double rotDeg = 90);
    void heart(double cx, double cy, double size);
    // Text as outlines of the house font (Comic Neue Bold); anchor 0 left,
    // 0.5 centre, 1 right; y is the baseline.
    void text(const std::string& utf8, double x, double y, double size, double anchor = 0.5);
    static double textWidth(const std::string& utf8, double size);

    // Painting the current path.
    void fill(const Rgb& c);
    void stroke(const Rgb& c, double width);
    void fillStroke(const Rgb& fill, const Rgb& line = kInk, double width = 1.2);
    void clear();

    void save();
    void restore();
    void translate(double x, double y);
    void rotate(double degrees);
    void scale(double sx, double sy);
    // Everything drawn after this is cut to the current path.
    void clip();
    // Cuts everything right of the centre line (plus the half point of
    // overlap that hides the seam of a mirrored pair).
    void leftHalfOnly();

private:
    cairo_t* _cr;
    double _w, _h;
};

// The font files, set once by main from the command line.
void setFontFiles(const std::string& latin, const std::string& cyrillic);
const std::string& latinFontFile();
const std::string& cyrillicFontFile();
void releaseFonts();

// A small deterministic generator so that random-looking art is the same
// on every build.
class Dice {
public:
    explicit Dice(const std::string& seed);
    explicit Dice(uint32_t seed) : _s(seed ? seed : 1) {}
    double real(double lo, double hi);
    int integer(int lo, int hi);

private:
    uint32_t next();
    uint32_t _s;
};

}  // namespace art

namespace art {
std::u32string decodeUtf8(const std::string& text);
}
