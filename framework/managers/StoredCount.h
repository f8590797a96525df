#pragma once
// Counts kept in the settings store as signed 32-bit values (coins, level
// points): never negative, never past the largest value the store holds.

#include <cstdint>
#include <string>

struct StoredCount {
    static constexpr uint32_t kMax = 2147483647u;

    // Reads the key (default 0) and writes the value back at once, so the
    // key exists after the first start; a negative value reads as 0.
    static uint32_t load(const std::string& key);
    // Saturates at kMax.
    static uint32_t add(uint32_t value, uint32_t amount);
};
