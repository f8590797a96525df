/*
 * Turns interval progress into sprite frames. An Animation holds the frames and one delay; Animate
 * takes its duration from them, and each update maps progress to an index, swapping the sprite's
 * frame only when that index changes.
 */
#include "engine/actions/Animate.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"

namespace engine {

Animation* Animation::create(const std::vector<SpriteFrame*>& frames, float delayPerFrame) {
    return createWithSetup<Animation>([&](Animation& a) {
        for (SpriteFrame* frame : frames) a._frames.pushBack(frame);
        a._delay = std::max(0.f, delayPerFrame);
    });
}

Animation* Animation::createWithFrameNames(const std::vector<std::string>& names, float delayPerFrame) {
    std::vector<SpriteFrame*> frames;
    for (const std::string& name : names) {
        SpriteFrame* frame = SpriteFrameCache::getInstance().getSpriteFrameByName(name);
        if (frame) frames.push_back(frame);
        else log("Animation: no frame named %s", name.c_str());
    }
    return create(frames, delayPerFrame);
}

Animate* Animate::create(Animation* animation) {
    if (!animation) return nullptr;
    return createWithSetup<Animate>([&](Animate& a) {
        a._animation.reset(animation);
        a.initWithDuration(animation->getDuration());
    });
}

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // No index equals -1, so update(0) sets the first frame even on a rerun.
    _shown = -1;
    update(0.f);
}

void Animate::update(float t) {
    auto* sprite = dynamic_cast<Sprite*>(_target);
    const auto& frames = _animation->getFrames();
    if (!sprite || frames.empty()) return;
    const int count = int(frames.size());
    // Frame i covers [i, i + 1) delays; the small bias absorbs summed-dt rounding.
    int index = int(std::floor(std::clamp(t, 0.f, 1.f) * float(count) + 1e-4f));
    // Progress 1 lands one past the end: with 4 frames, 0.5 gives 2, but 1 gives 4, clamped to 3.
    index = std::clamp(index, 0, count - 1);
    if (index == _shown) return;
    _shown = index;
    sprite->setSpriteFrame(frames.at(size_t(index)));
}

// The copy shares the Animation but keeps its own _shown and clock, so both can run at once.
Animate* Animate::clone() const { return create(_animation.get()); }

}  // namespace engine
