#pragma once
// The game's one random generator: seedable, and replaceable by tests.

#include <cstdint>
#include <functional>

namespace engine {

// Uniform integer in [low, high], both ends possible.
int randomInt(int low, int high);
// Uniform float in [low, high), the upper bound excluded.
float randomFloat(float low, float high);
// Uniform float in [-1, 1) (a coin toss by its sign).
float randomMinus1To1();

class Random {
public:
    static void seed(uint32_t value);

    // A test source answers every draw instead of the generator; clearSource
    // returns to the seeded generator.
    using IntSource = std::function<int(int low, int high)>;
    using FloatSource = std::function<float(float low, float high)>;
    static void setIntSource(IntSource source);
    static void setFloatSource(FloatSource source);
    static void clearSources();
};

}  // namespace engine
