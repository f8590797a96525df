#pragma once
// Fitting the launch-time frame into a window that the player resized.

#include "engine/base/Geometry.h"

namespace platform {

struct Letterbox {
    // The frame scaled to fit the drawable, centred: pixels from the
    // drawable's lower left corner.
    static engine::Rect fit(const engine::Size& frame, const engine::Size& drawable);
    // A drawable pixel (y down, as windows report them) to a frame pixel
    // (y down); points in the bars land outside the frame.
    static engine::Vec2 toFrame(const engine::Vec2& drawablePoint, const engine::Size& frame,
                                const engine::Size& drawable);
};

}  // namespace platform
