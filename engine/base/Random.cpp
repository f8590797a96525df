#include "engine/base/Random.h"

#include <cmath>
#include <random>
#include <utility>

namespace engine {
namespace {
std::mt19937& generator() {
    static std::mt19937 g(1);
    return g;
}
Random::IntSource& intSource() {
    static Random::IntSource s;
    return s;
}
Random::FloatSource& floatSource() {
    static Random::FloatSource s;
    return s;
}
}  // namespace

// The ranges are mapped by hand rather than with the standard distributions
// so a seed gives the same draws with every standard library.
int randomInt(int low, int high) {
    if (low > high) std::swap(low, high);
    if (intSource()) return intSource()(low, high);
    uint64_t span = uint64_t(int64_t(high) - int64_t(low)) + 1;
    uint64_t draw = (uint64_t(generator()()) * span) >> 32;
    return int(int64_t(low) + int64_t(draw));
}

float randomFloat(float low, float high) {
    if (floatSource()) return floatSource()(low, high);
    float unit = float(generator()() >> 8) * (1.f / 16777216.f);
    float value = low + (high - low) * unit;
    // Rounding may reach the excluded upper bound.
    return (value >= high && high > low) ? std::nextafter(high, low) : value;
}

float randomMinus1To1() { return randomFloat(-1.f, 1.f); }

void Random::seed(uint32_t value) { generator().seed(value); }
void Random::setIntSource(IntSource source) { intSource() = std::move(source); }
void Random::setFloatSource(FloatSource source) { floatSource() = std::move(source); }
void Random::clearSources() {
    intSource() = nullptr;
    floatSource() = nullptr;
}

}  // namespace engine
