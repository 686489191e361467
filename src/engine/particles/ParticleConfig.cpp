/*
 * Turns a mean and a spread into one random draw.
 */
#include "engine/particles/ParticleConfig.h"

#include "engine/core/Random.h"

namespace engine {

float ParticleRange::pick() const {
    // A mean of 10 with a spread of 2 gives values from 8 to 12.
    return mean + spread * randomMinus1To1();
}

}  // namespace engine
