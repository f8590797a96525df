/*
 * Creates autoreleased listeners, which survive the next drain only if registered or retained.
 */
#include "engine/input/TouchListener.h"

#include <new>

namespace engine {

TouchListener* TouchListener::create() {
    auto* listener = new (std::nothrow) TouchListener();
    if (listener) listener->autorelease();
    return listener;
}

}  // namespace engine
