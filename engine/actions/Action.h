#pragma once
// Timed actions run on nodes. Moves are additive: each running move adds
// its own displacement on top of whatever else moves the node.

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/scene/SpriteFrame.h"

namespace engine {

class Node;

class Action : public Ref {
public:
    ~Action() override;
    // Called when the action is run on `target`; applies the state at time 0.
    virtual void startWithTarget(Node* target);
    virtual void stop();
    // Advances by dt seconds.
    virtual void step(float dt) = 0;
    virtual bool isDone() const = 0;
    // A fresh copy that can run on another node.
    virtual Action* clone() const = 0;
    // True when this action (or one it holds) moves its target.
    virtual bool movesTarget() const { return false; }

    Node* getTarget() const { return _target; }
    void setTag(int tag) { _tag = tag; }
    int getTag() const { return _tag; }

protected:
    // True when the action stopped or restarted since `starts` was read:
    // a callback inside it did so, and the caller must not go on.
    bool interrupted(unsigned starts) const { return !_target || _starts != starts; }

    Node* _target = nullptr;
    int _tag = -1;
    unsigned _starts = 0;

private:
    friend class ActionManager;
    // The node whose action list holds this action, or null.
    Node* _managedTarget = nullptr;
};

// An action with a duration; sequences and eases are made of these.
class FiniteTimeAction : public Action {
public:
    float getDuration() const { return _duration; }
    // Progress in 0..1 for interval actions; instant actions run at 1.
    virtual void update(float t) = 0;
    FiniteTimeAction* clone() const override = 0;
    // Instants complete the moment they start.
    virtual bool isInstant() const { return false; }

protected:
    float _duration = 0.f;
};

class ActionInterval : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override;
    float getElapsed() const { return _elapsed; }

protected:
    void initWithDuration(float duration);
    float _elapsed = 0.f;
    // Until the first step: a zero-length action is not done before it ran.
    bool _firstTick = true;
};

class ActionInstant : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return _done; }
    bool isInstant() const override { return true; }

protected:
    bool _done = false;
};

// --- moves --------------------------------------------------------------
class MoveBy : public ActionInterval {
public:
    static MoveBy* create(float duration, const Vec2& delta);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    MoveBy* clone() const override;
    bool movesTarget() const override { return true; }

protected:
    Vec2 _delta;
    Vec2 _startPosition;
    Vec2 _previousPosition;
};

class MoveTo : public MoveBy {
public:
    static MoveTo* create(float duration, const Vec2& position);
    // The displacement is measured from the position at the start.
    void startWithTarget(Node* target) override;
    // Alone, it ends on the target exactly, whatever the rounding.
    void update(float t) override;
    MoveTo* clone() const override;

private:
    Vec2 _endPosition;
    Vec2 _originalStart;
};

// --- scale, rotate, fade -------------------------------------------------
class ScaleTo : public ActionInterval {
public:
    static ScaleTo* create(float duration, float scale);
    static ScaleTo* create(float duration, float scaleX, float scaleY);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    ScaleTo* clone() const override;

protected:
    float _startX = 1, _startY = 1, _endX = 1, _endY = 1, _deltaX = 0, _deltaY = 0;
};

class ScaleBy : public ScaleTo {
public:
    static ScaleBy* create(float duration, float scale);
    static ScaleBy* create(float duration, float scaleX, float scaleY);
    void startWithTarget(Node* target) override;
    ScaleBy* clone() const override;

private:
    float _factorX = 1, _factorY = 1;
};

class RotateTo : public ActionInterval {
public:
    static RotateTo* create(float duration, float degrees);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    RotateTo* clone() const override;

private:
    float _start = 0, _end = 0, _delta = 0;
};

class RotateBy : public ActionInterval {
public:
    static RotateBy* create(float duration, float deltaDegrees);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    RotateBy* clone() const override;

private:
    float _start = 0, _delta = 0;
};

class FadeTo : public ActionInterval {
public:
    // opacity keeps its low 8 bits.
    static FadeTo* create(float duration, int opacity);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    FadeTo* clone() const override;

protected:
    float _from = 0;
    float _to = 0;
};

class FadeIn : public FadeTo {
public:
    static FadeIn* create(float duration);
    FadeIn* clone() const override;
};

class FadeOut : public FadeTo {
public:
    static FadeOut* create(float duration);
    FadeOut* clone() const override;
};

class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float duration);
    void update(float) override {}
    DelayTime* clone() const override;
};

// --- composition --------------------------------------------------------
class Sequence : public ActionInterval {
public:
    // Null entries are skipped; an empty list makes a zero-length sequence.
    static Sequence* create(std::initializer_list<FiniteTimeAction*> actions);
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
    ~Sequence() override;
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    void update(float t) override;
    void stop() override;
    bool isDone() const override;
    Sequence* clone() const override;
    bool movesTarget() const override;

private:
    bool startCurrent();
    void finishCurrent();
    std::vector<FiniteTimeAction*> _actions;
    size_t _current = 0;
    bool _currentStarted = false;
    float _currentStart = 0.f;
    bool _finished = false;
};

class RepeatForever : public Action {
public:
    static RepeatForever* create(ActionInterval* action);
    ~RepeatForever() override;
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    void stop() override;
    bool isDone() const override { return false; }
    RepeatForever* clone() const override;
    bool movesTarget() const override;

private:
    ActionInterval* _inner = nullptr;
};

// --- instants -----------------------------------------------------------
class CallFunc : public ActionInstant {
public:
    static CallFunc* create(std::function<void()> function);
    void update(float t) override;
    CallFunc* clone() const override;

private:
    std::function<void()> _function;
};

class Show : public ActionInstant {
public:
    static Show* create();
    void update(float t) override;
    Show* clone() const override;
};

class Hide : public ActionInstant {
public:
    static Hide* create();
    void update(float t) override;
    Hide* clone() const override;
};

// Flips a sprite's texture coordinates (targets that are not sprites: no-op).
class FlipX : public ActionInstant {
public:
    static FlipX* create(bool flipped);
    void update(float t) override;
    FlipX* clone() const override;

private:
    bool _flipped = false;
};

class FlipY : public ActionInstant {
public:
    static FlipY* create(bool flipped);
    void update(float t) override;
    FlipY* clone() const override;

private:
    bool _flipped = false;
};

// --- frame animation ----------------------------------------------------
// Frames with one delay each; lasts count x delay; one animation may be run
// by two nodes at once.
class Animation : public Ref {
public:
    static Animation* create(const std::vector<SpriteFrame*>& frames, float delayPerFrame);
    // Frames looked up by name in the frame cache; unknown names are skipped
    // with a log line.
    static Animation* createWithFrameNames(const std::vector<std::string>& names, float delayPerFrame);
    const RefVector<SpriteFrame>& getFrames() const { return _frames; }
    float getDelayPerUnit() const { return _delay; }
    float getDuration() const { return _delay * float(_frames.size()); }

private:
    RefVector<SpriteFrame> _frames;
    float _delay = 0.f;
};

// Shows frame i during [i x delay, (i + 1) x delay); keeps the last frame.
class Animate : public ActionInterval {
public:
    static Animate* create(Animation* animation);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    Animate* clone() const override;
    Animation* getAnimation() const { return _animation.get(); }

private:
    RefPtr<Animation> _animation;
    int _shown = -1;
};

// --- eases --------------------------------------------------------------
class EaseAction : public ActionInterval {
public:
    ~EaseAction() override;
    void startWithTarget(Node* target) override;
    void stop() override;
    bool movesTarget() const override;
    ActionInterval* getInner() const { return _inner; }

protected:
    bool initWithAction(ActionInterval* action);
    ActionInterval* _inner = nullptr;
};

class EaseBackIn : public EaseAction {
public:
    static EaseBackIn* create(ActionInterval* action);
    void update(float t) override;
    EaseBackIn* clone() const override;
};

class EaseBackOut : public EaseAction {
public:
    static EaseBackOut* create(ActionInterval* action);
    void update(float t) override;
    EaseBackOut* clone() const override;
};

}  // namespace engine
