/*
 * Runs the program frame by frame: input and posted tasks, actions, node updates, physics, a
 * pending scene switch, drawing, then the autorelease pool. The Director holds one reference to
 * the running scene and one to the pending scene, and publishes the view's measures, the scale
 * factor and the running scene to Stage after changing them. FrameServices leads the other way: it
 * lets the node tree reach the managers kept here.
 */
#include "engine/app/Director.h"

#include <utility>

#include "engine/actions/ActionBase.h"
#include "engine/actions/ActionManager.h"
#include "engine/actions/Scheduler.h"
#include "engine/base/Log.h"
#include "engine/input/EventDispatcher.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Label.h"
#include "engine/scene/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/Stage.h"
#include "engine/scene/Texture.h"
#include "engine/scene/TextureCache.h"

namespace engine {

namespace {
enum TouchKind { kBegan, kMoved, kEnded, kCancelled };

// The frame's services, as the node tree below reaches them.
class FrameServices final : public StageServices {
public:
    // The Director is looked up in each call, so installing the services before main does not
    // construct it.
    void addAction(Action* action, Node* target, bool paused) override {
        Director::getInstance().getActionManager().addAction(action, target, paused);
    }
    void removeAction(Action* action, Node* target) override {
        // An action running on another node is left alone.
        if (action->getTarget() == target) Director::getInstance().getActionManager().removeAction(action);
    }
    void removeAllActionsFromTarget(Node* target) override {
        Director::getInstance().getActionManager().removeAllActionsFromTarget(target);
    }
    void removeMoveActionsFromTarget(Node* target) override {
        Director::getInstance().getActionManager().removeMoveActionsFromTarget(target);
    }
    size_t getNumberOfRunningActionsInTarget(const Node* target) override {
        return Director::getInstance().getActionManager().getNumberOfRunningActionsInTarget(target);
    }
    void pauseTarget(Node* target) override { Director::getInstance().getActionManager().pauseTarget(target); }
    void resumeTarget(Node* target) override { Director::getInstance().getActionManager().resumeTarget(target); }
    void scheduleUpdate(Node* target) override { Director::getInstance().getScheduler().scheduleUpdate(target); }
    void unscheduleUpdate(Node* target) override { Director::getInstance().getScheduler().unscheduleUpdate(target); }
    void removeEventListenersForTarget(Node* target) override {
        Director::getInstance().getEventDispatcher().removeEventListenersForTarget(target);
    }
    void setPhysicsBody(Node* node, PhysicsBody* body) override { PhysicsWorld::setBodyOf(node, body); }
    void bodyEntered(Node* node) override { PhysicsWorld::addBodyOf(node); }
    void bodyLeft(Node* node) override { PhysicsWorld::removeBodyOf(node); }
    void dropPhysicsBody(Node* node) override { PhysicsWorld::dropBodyOf(node); }
    // A failed allocation gives null instead of throwing. The world is deleted through
    // dropPhysicsWorld().
    PhysicsWorld* makePhysicsWorld(Scene* scene) override { return new (std::nothrow) PhysicsWorld(scene); }
    void dropPhysicsWorld(PhysicsWorld* world) override { delete world; }
};

// Installed before main; never destroyed, as nodes may still go at exit.
const bool kServicesInstalled = [] {
    Stage::setServices(new FrameServices());
    return true;
}();

}  // namespace

Director& Director::getInstance() {
    static Director director;
    return director;
}

void Director::publishStage() {
    // Needed after every change to the view, the scale factor or the running scene, or Stage keeps
    // the earlier values.
    Stage::setMeasures({getVisibleSize(), getVisibleOrigin(), _contentScaleFactor, _runningScene});
}

void Director::setOpenGLView(GLView* view) {
    _view.reset(view);
    publishStage();
}

// Without a view the default design size stands in, so measures exist before a window does.
Size Director::getVisibleSize() const { return _view ? _view->getVisibleSize() : GLView::getDefaultDesignSize(); }

Vec2 Director::getVisibleOrigin() const { return _view ? _view->getVisibleOrigin() : Vec2::ZERO; }

Size Director::getWinSize() const { return getVisibleSize(); }

void Director::setContentScaleFactor(float factor) {
    // Zero and negative factors are ignored and the previous one stays.
    if (factor > 0.f) _contentScaleFactor = factor;
    publishStage();
}

void Director::runWithScene(Scene* scene) {
    if (!scene) {
        log("Director: refused to run a null scene");
        return;
    }
    // Immediate, unlike replaceScene: for the first scene (and tests).
    scene->retain();
    // The new scene was retained first, since it may be the pending or the running one and lose a
    // reference below.
    if (Scene* pending = std::exchange(_nextScene, nullptr)) pending->release();
    Scene* old = std::exchange(_runningScene, scene);
    publishStage();
    endScene(old);
    // Ending the old scene runs its exit code, which may have started yet another scene; then this
    // one is not entered. The isRunning() test avoids entering it twice.
    if (_runningScene == scene && !scene->isRunning()) scene->onEnter();
}

void Director::replaceScene(Scene* scene) {
    if (!scene) {
        log("Director: refused to switch to a null scene");
        return;
    }
    if (!_runningScene) {
        runWithScene(scene);
        return;
    }
    if (_nextScene) {
        // The first request of a frame wins; the other scene is not kept.
        log("Director: a scene switch is already pending; the later request is dropped");
        return;
    }
    // This reference passes to _runningScene in switchScene() without a second retain.
    scene->retain();
    _nextScene = scene;
}

void Director::endScene(Scene* scene) {
    if (!scene) return;
    // Exit comes before cleanup, and release last, as it may destroy the scene.
    if (scene->isRunning()) scene->onExit();
    scene->cleanup();
    scene->release();
}

void Director::switchScene() {
    if (!_nextScene) return;
    // Cleared before any scene code runs, so a replaceScene() call from onExit() or onEnter() is
    // kept as the switch of the next frame.
    Scene* next = std::exchange(_nextScene, nullptr);
    Scene* old = std::exchange(_runningScene, next);
    publishStage();
    endScene(old);
    next->onEnter();
}

void Director::stopAnimation() { _animating = false; }

void Director::startAnimation() {
    _animating = true;
    _restartClock = true;
}

// Only stored here; the dispatcher sees it when the next frame begins.
void Director::queueTouch(int kind, int id, const Vec2& point) { _touchQueue.push_back({kind, id, point}); }
void Director::queueTouchBegan(int id, const Vec2& p) { queueTouch(kBegan, id, p); }
void Director::queueTouchMoved(int id, const Vec2& p) { queueTouch(kMoved, id, p); }
void Director::queueTouchEnded(int id, const Vec2& p) { queueTouch(kEnded, id, p); }
void Director::queueTouchCancelled(int id, const Vec2& p) { queueTouch(kCancelled, id, p); }

void Director::postToMainThread(std::function<void()> task) {
    // An empty function would throw when called in dispatchInput().
    if (!task) return;
    std::lock_guard<std::mutex> lock(_taskMutex);
    _mainThreadTasks.push_back(std::move(task));
}

void Director::dispatchInput() {
    std::deque<QueuedTouch> touches;
    // The queue is swapped out first, so touches added by a handler wait for the next frame and do
    // not disturb this loop.
    touches.swap(_touchQueue);
    EventDispatcher& dispatcher = _dispatcher;
    for (const QueuedTouch& t : touches) {
        switch (t.kind) {
            case kBegan: dispatcher.touchBegan(t.id, t.point); break;
            case kMoved: dispatcher.touchMoved(t.id, t.point); break;
            case kEnded: dispatcher.touchEnded(t.id, t.point); break;
            default: dispatcher.touchCancelled(t.id, t.point); break;
        }
    }
    std::deque<std::function<void()>> tasks;
    {
        std::lock_guard<std::mutex> lock(_taskMutex);
        // The lock covers only the swap. A task may then call postToMainThread() itself without
        // blocking on the mutex; what it posts runs next frame.
        tasks.swap(_mainThreadTasks);
    }
    for (auto& task : tasks) task();
}

void Director::drawFrame(float dt) {
    if (!_animating) return;
    dispatchInput();
    _actions.update(dt);
    _scheduler.update(dt);
    if (_runningScene && _runningScene->getPhysicsWorld()) {
        // Holds the scene until step() returns, even if code called from there runs another scene
        // and releases this one.
        RefPtr<Scene> keep(_runningScene);
        _runningScene->getPhysicsWorld()->step(dt);
    }
    // Placed after the updates so that a replaceScene() call never swaps scenes halfway through
    // them; the new scene is drawn in this same frame.
    switchScene();
    if (_renderer && _runningScene) _runningScene->visit(*_renderer, AffineTransform::IDENTITY);
    // Drained last, so objects autoreleased during the frame last through its drawing.
    AutoreleasePool::current().drain();
    ++_totalFrames;
}

void Director::mainLoopTick(double nowSeconds) {
    if (!_animating) return;
    // The first tick after a start has no earlier time to compare with and uses the nominal
    // interval.
    double dt = _animationInterval;
    // After a stop the clock restarts: the pause never arrives as one dt.
    if (!_restartClock) dt = nowSeconds - _lastTick;
    _restartClock = false;
    _lastTick = nowSeconds;
    // From 10.0 to 10.02 gives 0.02 s; a clock that steps back to 9.5 gives 0, never a negative
    // step.
    drawFrame(float(dt < 0 ? 0 : dt));
}

void Director::reset() {
    // A scene that was still pending was never entered, so it is only released.
    if (Scene* next = std::exchange(_nextScene, nullptr)) next->release();
    Scene* old = std::exchange(_runningScene, nullptr);
    publishStage();
    // Ended while the managers still work, as exit and cleanup may call them; the managers and
    // caches are emptied afterwards.
    endScene(old);
    _actions.removeAll();
    _scheduler.removeAll();
    _dispatcher.removeAllEventListeners();
    SpriteFrameCache::getInstance().removeAll();
    BitmapFont::purgeCache();
    TextureCache::getInstance().removeAllTextures();
    _touchQueue.clear();
    {
        std::lock_guard<std::mutex> lock(_taskMutex);
        // Tasks still waiting are dropped without being run.
        _mainThreadTasks.clear();
    }
    AutoreleasePool::current().drain();
    _animating = true;
    _restartClock = true;
    _lastTick = 0;
    _totalFrames = 0;
    _contentScaleFactor = 1.f;
    _animationInterval = 1.f / 60.f;
    _displayStats = false;
    _renderer = nullptr;
    // Published again because the scale factor has changed since the call above.
    publishStage();
}

}  // namespace engine
