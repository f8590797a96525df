#include "engine/base/EngineState.h"

#include <array>
#include <atomic>

namespace engine {
namespace {

// Services may first be made on the launch thread while the main thread
// opens the window.
std::array<std::atomic<EngineState::Reset>, kEngineServiceCount>& resets() {
    static std::array<std::atomic<EngineState::Reset>, kEngineServiceCount> table{};
    return table;
}

}  // namespace

bool EngineState::enroll(EngineService service, Reset reset) {
    resets()[static_cast<size_t>(service)].store(reset);
    return true;
}

bool EngineState::isEnrolled(EngineService service) { return resets()[static_cast<size_t>(service)].load() != nullptr; }

void EngineState::resetAll() {
    for (auto& reset : resets())
        if (Reset r = reset.load()) r();
}

}  // namespace engine
