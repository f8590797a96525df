/*
 * Holds the shared geometry constants and the longer operations on vectors, rectangles and
 * transforms. Rectangle tests and unions work from the minimum and maximum edges, so they rely on
 * sizes that are not negative.
 */
#include "engine/base/Geometry.h"

#include <algorithm>
#include <cmath>

namespace engine {

// These constants are built from constexpr constructors and literals, so they are set before any
// dynamic initialiser runs and can be used from other statics.
const Vec2 Vec2::ZERO{0.f, 0.f};
const Vec2 Vec2::ANCHOR_MIDDLE{0.5f, 0.5f};
const Vec2 Vec2::ANCHOR_BOTTOM_LEFT{0.f, 0.f};
const Size Size::ZERO{0.f, 0.f};
const Rect Rect::ZERO{0.f, 0.f, 0.f, 0.f};
const AffineTransform AffineTransform::IDENTITY{};

float Vec2::length() const { return std::sqrt(x * x + y * y); }

// The tolerance applies to each axis, not to the distance: with epsilon 1, (0, 0) and (1, 1) match
// although they lie about 1.41 apart.
bool Vec2::fuzzyEquals(const Vec2& o, float epsilon) const {
    return std::fabs(x - o.x) <= epsilon && std::fabs(y - o.y) <= epsilon;
}

bool Rect::containsPoint(const Vec2& p) const {
    return p.x >= getMinX() && p.x <= getMaxX() && p.y >= getMinY() && p.y <= getMaxY();
}

bool Rect::intersectsRect(const Rect& r) const {
    return !(getMaxX() < r.getMinX() || r.getMaxX() < getMinX() || getMaxY() < r.getMinY() ||
             r.getMaxY() < getMinY());
}

// An empty rectangle still counts: joining ZERO with (10, 10, 5, 5) gives (0, 0, 15, 15). Start
// from the first real rectangle when accumulating bounds.
Rect Rect::unionWithRect(const Rect& r) const {
    float minX = std::min(getMinX(), r.getMinX());
    float minY = std::min(getMinY(), r.getMinY());
    float maxX = std::max(getMaxX(), r.getMaxX());
    float maxY = std::max(getMaxY(), r.getMaxY());
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

Rect AffineTransform::apply(const Rect& r) const {
    // All four corners are needed because rotation or skew can make any of them the extreme one.
    // The result is the upright box around them: a 4x2 rectangle turned by 90 degrees yields 2x4.
    const Vec2 corners[4] = {apply(Vec2(r.getMinX(), r.getMinY())), apply(Vec2(r.getMaxX(), r.getMinY())),
                             apply(Vec2(r.getMinX(), r.getMaxY())), apply(Vec2(r.getMaxX(), r.getMaxY()))};
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Vec2& c : corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

AffineTransform AffineTransform::inverse() const {
    float det = a * d - b * c;
    // A node scaled to zero has no inverse; map everything to its origin.
    if (det == 0.f) return translation(-tx, -ty);
    AffineTransform r;
    r.a = d / det;
    r.b = -b / det;
    r.c = -c / det;
    r.d = a / det;
    // The offset is undone in the inverse's own scale. For a = d = 2 and tx = 10, x = 3 maps to
    // 16; here tx becomes -20 / 4 = -5, and 16 * 0.5 - 5 is 3 again.
    r.tx = (c * ty - d * tx) / det;
    r.ty = (b * tx - a * ty) / det;
    return r;
}

AffineTransform AffineTransform::translation(float x, float y) {
    AffineTransform t;
    t.tx = x;
    t.ty = y;
    return t;
}

}  // namespace engine
