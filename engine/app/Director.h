#pragma once
// The director: design resolution, the running scene, and the frame step.

#include <deque>
#include <functional>
#include <mutex>
#include <string>

#include "engine/actions/ActionManager.h"
#include "engine/actions/Scheduler.h"
#include "engine/app/GLView.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/input/EventDispatcher.h"

namespace engine {

class Scene;
class Renderer;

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

    // The frame's actions, per-node updates and touch listeners live here,
    // with the frame; nodes reach them through the stage.
    ActionManager& getActionManager() { return _actions; }
    Scheduler& getScheduler() { return _scheduler; }
    EventDispatcher& getEventDispatcher() { return _dispatcher; }

    void setRenderer(Renderer* renderer) { _renderer = renderer; }
    Renderer* getRenderer() const { return _renderer; }

    // Ends the running scene and drops every engine singleton's content
    // (tests, exit).
    void reset();

    // Writes the visible size, the scale and the running scene where the
    // node tree reads them (engine/scene/Stage.h); the view calls it when
    // its sizes change.
    void publishStage();

private:
    Director() = default;
    struct QueuedTouch { int kind; int id; Vec2 point; };
    void queueTouch(int kind, int id, const Vec2& point);
    void dispatchInput();
    void switchScene();
    void endScene(Scene* scene);
    std::mutex _taskMutex;
    ActionManager _actions;
    Scheduler _scheduler;
    EventDispatcher _dispatcher;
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
