#pragma once
// The view the game draws into: frame size and design resolution.

#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace engine {

// The GL view's description: frame size and the design resolution policy.
// The host (or the harness) fills the frame size; the game sets the rest.
class GLView : public Ref {
public:
    enum class Policy { FIXED_HEIGHT, SHOW_ALL };
    // Starts with the default frame size (the host sets it before launch;
    // until then the design size, one pixel a point).
    static GLView* create(const std::string& title);
    static void setDefaultFrameSize(const Size& pixels);
    // The game's design size, passed in once at start-up: every view starts
    // with it, and the director reports it while there is no view.
    static void setDefaultDesignSize(const Size& points);
    static const Size& getDefaultDesignSize();
    static GLView* createWithFrameSize(const std::string& title, const Size& frameSizeInPixels);

    const std::string& getTitle() const { return _title; }
    void setFrameSize(const Size& pixels);
    const Size& getFrameSize() const { return _frameSize; }
    // FIXED_HEIGHT: visible height = design height, width from the aspect.
    void setDesignResolutionSize(float width, float height, Policy policy);
    const Size& getDesignResolutionSize() const { return _designSize; }
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;
    // Device pixels per design point.
    float getScaleX() const;
    float getScaleY() const;
    // A frame position (pixels, y down) to design points (y up).
    Vec2 frameToDesign(const Vec2& pixels) const;

    struct ContextAttributes { int red = 8, green = 8, blue = 8, alpha = 8, depth = 24, stencil = 8; };
    static void setContextAttributes(const ContextAttributes& attributes);
    static ContextAttributes getContextAttributes();

private:
    std::string _title;
    Size _frameSize;
    Size _designSize;
    Policy _policy = Policy::FIXED_HEIGHT;
};

}  // namespace engine
