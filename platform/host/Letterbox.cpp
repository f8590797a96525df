/*
 * Scales a frame evenly into a drawable and maps drawable points back through the same rectangle,
 * so both directions agree.
 */
#include "platform/host/Letterbox.h"

#include <algorithm>

namespace platform {

using engine::Rect;
using engine::Size;
using engine::Vec2;

Rect Letterbox::fit(const Size& frame, const Size& drawable) {
    if (frame.width <= 0 || frame.height <= 0) return Rect(Vec2::ZERO, drawable);
    // The smaller ratio fits both axes: a 100x50 frame in 300x100 gives min(3, 2) = 2, shown as
    // 200x100 with 50-pixel bars left and right.
    float s = std::min(drawable.width / frame.width, drawable.height / frame.height);
    Size shown = frame * s;
    return Rect((drawable.width - shown.width) / 2, (drawable.height - shown.height) / 2, shown.width, shown.height);
}

Vec2 Letterbox::toFrame(const Vec2& drawablePoint, const Size& frame, const Size& drawable) {
    Rect shown = fit(frame, drawable);
    float s = frame.width > 0 ? shown.size.width / frame.width : 1.f;
    if (s <= 0) return drawablePoint;
    // The bars are equal above and below, so the top bar is origin.y high.
    return Vec2((drawablePoint.x - shown.origin.x) / s, (drawablePoint.y - shown.origin.y) / s);
}

}  // namespace platform
