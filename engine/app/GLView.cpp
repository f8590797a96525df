/*
 * Relates a frame in device pixels to a design size in points: the visible size, the scale and the
 * mapping of positions all follow from these two and the policy. Process-wide defaults seed each
 * new view. Changing a frame size, a design size or the default design size makes the director
 * publish the stage again, so code that reads the stage does not keep old numbers.
 */
#include "engine/app/GLView.h"

#include <algorithm>

#include "engine/app/Director.h"

namespace engine {
namespace {
// The defaults live in function-local statics, built on first use, so they are ready even when
// another static initialiser asks for them.
GLView::ContextAttributes& contextAttributes() {
    static GLView::ContextAttributes attributes;
    return attributes;
}

Size& defaultFrameSize() {
    static Size size;
    return size;
}

Size& defaultDesignSize() {
    static Size size;
    return size;
}
}  // namespace

GLView* GLView::create(const std::string& title) {
    const Size& frame = defaultFrameSize();
    // Testing the width alone is enough: the setter refuses a size unless both sides are positive,
    // so an unset default is still 0 by 0.
    return createWithFrameSize(title, frame.width > 0 ? frame : defaultDesignSize());
}

void GLView::setDefaultFrameSize(const Size& pixels) {
    if (pixels.width > 0 && pixels.height > 0) defaultFrameSize() = pixels;
}

void GLView::setDefaultDesignSize(const Size& points) {
    if (points.width > 0 && points.height > 0) defaultDesignSize() = points;
    // The visible size falls back to it while there is no view.
    Director::getInstance().publishStage();
}

const Size& GLView::getDefaultDesignSize() { return defaultDesignSize(); }

GLView* GLView::createWithFrameSize(const std::string& title, const Size& frameSizeInPixels) {
    auto* view = new (std::nothrow) GLView();
    if (!view) return nullptr;
    view->_title = title;
    view->_frameSize = frameSizeInPixels;
    view->_designSize = defaultDesignSize();
    view->autorelease();
    return view;
}

void GLView::setDesignResolutionSize(float width, float height, Policy policy) {
    if (width <= 0.f || height <= 0.f) return;
    _designSize = Size(width, height);
    _policy = policy;
    Director::getInstance().publishStage();
}

void GLView::setFrameSize(const Size& pixels) {
    _frameSize = pixels;
    Director::getInstance().publishStage();
}

Size GLView::getVisibleSize() const {
    // A 1600x800 frame with a design height of 400 shows 1600 * 400 / 800 = 800 points across.
    // Without a frame height the design size stands in, which avoids dividing by zero.
    if (_policy == Policy::FIXED_HEIGHT && _frameSize.height > 0.f)
        return Size(_frameSize.width * _designSize.height / _frameSize.height, _designSize.height);
    return _designSize;
}

Vec2 GLView::getVisibleOrigin() const { return Vec2::ZERO; }

float GLView::getScaleX() const {
    if (_policy == Policy::FIXED_HEIGHT) return _frameSize.height / _designSize.height;
    // The smaller ratio lets the whole design fit; the other axis gets the margins.
    return std::min(_frameSize.width / _designSize.width, _frameSize.height / _designSize.height);
}

float GLView::getScaleY() const { return getScaleX(); }

Vec2 GLView::frameToDesign(const Vec2& pixels) const {
    const float scale = getScaleX();
    if (scale <= 0.f) return Vec2::ZERO;
    // Letterbox margins only exist with SHOW_ALL.
    const float marginX = (_frameSize.width - _designSize.width * scale) / 2.f;
    const float marginY = (_frameSize.height - _designSize.height * scale) / 2.f;
    if (_policy == Policy::FIXED_HEIGHT) return Vec2(pixels.x / scale, (_frameSize.height - pixels.y) / scale);
    // With a 1000x500 frame and a 400x250 design the scale is min(2.5, 2) = 2 and marginX is 100,
    // so pixel (100, 500) becomes point (0, 0).
    return Vec2((pixels.x - marginX) / scale, (_frameSize.height - pixels.y - marginY) / scale);
}

void GLView::setContextAttributes(const ContextAttributes& attributes) { contextAttributes() = attributes; }

GLView::ContextAttributes GLView::getContextAttributes() { return contextAttributes(); }

}  // namespace engine
