#pragma once
// The director: design resolution, the running scene, and the frame step.

#include <deque>
#include <functional>
#include <mutex>
#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace engine {

class Scene;
class Renderer;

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
    void setFrameSize(const Size& pixels) { _frameSize = pixels; }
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

class Director {
public:
    static Director& getInstance();

    void setOpenGLView(GLView* view);
    GLView* getOpenGLView() const { return _view.get(); }
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;
    Size getWinSize() const;

    void setContentScaleFactor(float factor);
    float getContentScaleFactor() const { return _contentScaleFactor; }
    void setAnimationInterval(float seconds) { _animationInterval = seconds; }
    float getAnimationInterval() const { return _animationInterval; }
    void setDisplayStats(bool on) { _displayStats = on; }
    bool isDisplayStats() const { return _displayStats; }

    // The first scene; starts at once (a running scene ends first).
    void runWithScene(Scene* scene);
    // Deferred to the end of the frame's updates; when two are asked in one
    // frame the first wins and the other is released with a log line.
    void replaceScene(Scene* scene);
    Scene* getRunningScene() const { return _runningScene; }

    // Time between stop and start never arrives as one long dt.
    void stopAnimation();
    void startAnimation();
    bool isAnimating() const { return _animating; }

    // Input is queued by the host or the harness and handed out at the
    // start of the next frame.
    void queueTouchBegan(int id, const Vec2& designPoint);
    void queueTouchMoved(int id, const Vec2& designPoint);
    void queueTouchEnded(int id, const Vec2& designPoint);
    void queueTouchCancelled(int id, const Vec2& designPoint);
    // Work to run on the main thread at the start of a frame (HTTP replies).
    void postToMainThread(std::function<void()> task);

    // One frame: input and posted tasks, actions, node updates, physics,
    // scene switch, drawing (when a renderer is set), autorelease drain.
    // dt is never clamped. While stopped, nothing runs.
    void drawFrame(float dt);
    // Frames driven by the host's clock: dt from the time since the last
    // frame, restarting after stopAnimation/startAnimation.
    void mainLoopTick(double nowSeconds);
    unsigned getTotalFrames() const { return _totalFrames; }

    void setRenderer(Renderer* renderer) { _renderer = renderer; }
    Renderer* getRenderer() const { return _renderer; }

    // Ends the running scene and drops every engine singleton's content
    // (tests, exit).
    void reset();

private:
    Director() = default;
    struct QueuedTouch { int kind; int id; Vec2 point; };
    void queueTouch(int kind, int id, const Vec2& point);
    void dispatchInput();
    void switchScene();
    void endScene(Scene* scene);
    std::mutex _taskMutex;
    RefPtr<GLView> _view;
    float _contentScaleFactor = 1.f;
    float _animationInterval = 1.f / 60.f;
    bool _displayStats = false;
    Scene* _runningScene = nullptr;
    Scene* _nextScene = nullptr;
    bool _animating = true;
    bool _restartClock = true;
    double _lastTick = 0;
    unsigned _totalFrames = 0;
    Renderer* _renderer = nullptr;
    std::deque<QueuedTouch> _touchQueue;
    std::deque<std::function<void()>> _mainThreadTasks;
};

}  // namespace engine
