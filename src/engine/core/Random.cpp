/*
 * Draws every number from one Mersenne Twister, seeded by the system until seedRandom restarts it.
 */
#include "engine/core/Random.h"

#include <random>
#include <utility>

namespace engine {

namespace {
std::mt19937& generator() {
    static std::mt19937 engine{std::random_device{}()};
    return engine;
}
}  // namespace

void seedRandom(unsigned seed) {
    generator().seed(seed);
}

int randomInt(int min, int max) {
    // The distribution requires min <= max, so (6, 1) is drawn as 1 to 6.
    if (max < min) std::swap(min, max);
    return std::uniform_int_distribution<int>(min, max)(generator());
}

float random01() {
    return std::uniform_real_distribution<float>(0.0f, 1.0f)(generator());
}

float randomMinus1To1() {
    return random01() * 2.0f - 1.0f;
}

}  // namespace engine
