/*
 * Supplies the value types that layout, input and drawing compute with. Rectangles are built from
 * a point and a size, and transforms carry both points and rectangles between coordinate spaces.
 * Operations return new values, apart from the compound assignments on vectors, which change their
 * left side.
 */
#pragma once
// Points, sizes, rectangles and 2-D affine transforms, in design points.

namespace engine {

struct Vec2 {
    float x = 0.f;
    float y = 0.f;

    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}

    Vec2 operator+(const Vec2& o) const { return {x + o.x, y + o.y}; }
    Vec2 operator-(const Vec2& o) const { return {x - o.x, y - o.y}; }
    Vec2 operator-() const { return {-x, -y}; }
    Vec2 operator*(float s) const { return {x * s, y * s}; }
    // There is no check for zero; the caller must make sure that the divisor is not 0.
    Vec2 operator/(float s) const { return {x / s, y / s}; }
    Vec2& operator+=(const Vec2& o) { x += o.x; y += o.y; return *this; }
    Vec2& operator-=(const Vec2& o) { x -= o.x; y -= o.y; return *this; }
    // This compares floats exactly, so computed positions that differ by rounding are unequal;
    // fuzzyEquals() is the one with a tolerance.
    bool operator==(const Vec2& o) const { return x == o.x && y == o.y; }
    bool operator!=(const Vec2& o) const { return !(*this == o); }

    float length() const;
    float distance(const Vec2& o) const { return (*this - o).length(); }
    bool fuzzyEquals(const Vec2& o, float epsilon) const;

    static const Vec2 ZERO;
    static const Vec2 ANCHOR_MIDDLE;
    static const Vec2 ANCHOR_BOTTOM_LEFT;
};

struct Size {
    float width = 0.f;
    float height = 0.f;

    constexpr Size() = default;
    constexpr Size(float w, float h) : width(w), height(h) {}
    Size operator*(float s) const { return {width * s, height * s}; }
    Size operator/(float s) const { return {width / s, height / s}; }
    bool operator==(const Size& o) const { return width == o.width && height == o.height; }
    bool operator!=(const Size& o) const { return !(*this == o); }

    static const Size ZERO;
};

struct Rect {
    // The origin is the corner with the smallest x and y as long as the size is not negative. With
    // a negative width getMaxX() falls below getMinX(), and containsPoint() can then never be
    // true.
    Vec2 origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
    constexpr Rect(const Vec2& o, const Size& s) : origin(o), size(s) {}

    float getMinX() const { return origin.x; }
    float getMidX() const { return origin.x + size.width / 2.f; }
    float getMaxX() const { return origin.x + size.width; }
    float getMinY() const { return origin.y; }
    float getMidY() const { return origin.y + size.height / 2.f; }
    float getMaxY() const { return origin.y + size.height; }

    // Edges count as inside.
    bool containsPoint(const Vec2& p) const;
    // Touching edges count as overlapping.
    bool intersectsRect(const Rect& r) const;
    // The smallest rectangle that covers both, including any gap between them.
    Rect unionWithRect(const Rect& r) const;
    bool operator==(const Rect& o) const { return origin == o.origin && size == o.size; }

    static const Rect ZERO;
};

// Maps (x, y) to (a x + c y + tx, b x + d y + ty).
struct AffineTransform {
    // The defaults form the identity. The unit x vector lands on (a, b) and the unit y vector on
    // (c, d), before the offset is added.
    float a = 1.f, b = 0.f, c = 0.f, d = 1.f;
    float tx = 0.f, ty = 0.f;

    Vec2 apply(const Vec2& p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // Gives the axis-aligned box around the mapped rectangle, so after a rotation it can be larger
    // than the shape itself, and mapping back need not restore the original.
    Rect apply(const Rect& r) const;
    // this, then `parent`: the result maps into the parent's parent space.
    // Inline: the draw walk takes one per node it draws.
    AffineTransform concat(const AffineTransform& p) const {
        AffineTransform r;
        // Order matters: this transform acts first and p second. Scaling by 2 and then moving by
        // 10 takes x = 3 to 16; the other way round gives 26.
        r.a = p.a * a + p.c * b;
        r.b = p.b * a + p.d * b;
        r.c = p.a * c + p.c * d;
        r.d = p.b * c + p.d * d;
        // This transform's own offset passes through p's linear part before p's offset is added,
        // so a scaled parent also scales the child's position.
        r.tx = p.a * tx + p.c * ty + p.tx;
        r.ty = p.b * tx + p.d * ty + p.ty;
        return r;
    }
    // Undoes the mapping when the determinant a * d - b * c is not zero; otherwise the result is
    // only a translation and does not round-trip.
    AffineTransform inverse() const;

    static AffineTransform translation(float x, float y);
    static const AffineTransform IDENTITY;
};

}  // namespace engine
