#pragma once
// Frame animation.

#include <string>
#include <vector>

#include "engine/actions/ActionBase.h"
#include "engine/base/Ref.h"
#include "engine/scene/SpriteFrame.h"

namespace engine {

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

}  // namespace engine
