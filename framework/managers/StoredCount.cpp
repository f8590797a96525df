/*
 * Loads non-negative counts from the settings store and adds to them with a ceiling.
 */
#include "framework/managers/StoredCount.h"

#include "engine/base/Log.h"
#include "engine/store/Settings.h"

uint32_t StoredCount::load(const std::string& key) {
    engine::Settings& settings = engine::Settings::getInstance();
    int32_t stored = settings.getIntegerForKey(key, 0);
    if (stored < 0) {
        engine::log("Negative stored count reset to 0: %s", key.c_str());
        stored = 0;
    }
    settings.setIntegerForKey(key, stored);
    return uint32_t(stored);
}

uint32_t StoredCount::add(uint32_t value, uint32_t amount) {
    // Summed in 64 bits, since 4294967295 + 1 would wrap to 0 in 32 bits and slip under the limit.
    uint64_t sum = uint64_t(value) + amount;
    return sum > kMax ? kMax : uint32_t(sum);
}
