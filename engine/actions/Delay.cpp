/*
 * Waits by being an interval whose update() does nothing, so only its duration counts.
 */
#include "engine/actions/Delay.h"

#include "engine/scene/Node.h"

namespace engine {

DelayTime* DelayTime::create(float duration) {
    return createWithSetup<DelayTime>([&](DelayTime& a) { a.initWithDuration(duration); });
}

DelayTime* DelayTime::clone() const { return create(_duration); }

}  // namespace engine
