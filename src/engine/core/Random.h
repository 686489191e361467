#pragma once

namespace engine {

// The engine's shared generator. Tests seed it so that a run can be replayed.
void seedRandom(unsigned seed);
// A whole number from min to max, both ends included.
int randomInt(int min, int max);
// A number in [0, 1).
float random01();
// A number in [-1, 1).
float randomMinus1To1();

}  // namespace engine
