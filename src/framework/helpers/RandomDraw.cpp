/*
 * Shapes raw draws from one shared generator into integers, grid steps and yes-or-no chances,
 * mostly by remainder. Reseeding therefore changes what all of them give next.
 */
#include "framework/helpers/RandomDraw.h"

#include <stdlib.h>
#include <sys/time.h>

#include <cmath>
#include <cstdint>

#include "engine/core/Log.h"

namespace framework {

long RandomDraw::draw() {
    return lrand48();
}

int RandomDraw::between(int min, int max) {
    if (max < min) return min;
    // Widened before subtracting, since the full int range spans 2^32 values. For 3 to 7 the span
    // is 5, and a draw of 12 gives 3 + 2 = 5.
    int64_t span = static_cast<int64_t>(max) - min + 1;
    return static_cast<int>(min + draw() % span);
}

float RandomDraw::onGrid(float min, float max, float digits) {
    if (max < min) return min;
    auto m = static_cast<float>(std::pow(10.0, digits));
    if (!std::isfinite(m) || m <= 0 || !std::isfinite((max - min) * m)) return min;
    // Rounded rather than cut, so that 0.5 to 1.0 on tenths really has six steps despite float noise.
    auto steps = static_cast<long>(std::lround((max - min) * m)) + 1;
    return (static_cast<float>(draw() % steps) + min * m) / m;
}

bool RandomDraw::percent(float probability) {
    // k runs from 1 to 100, so 0.25 passes for 1 to 25 and 0 never passes.
    auto k = static_cast<float>(draw() % 100 + 1);
    return k <= probability * 100;
}

void RandomDraw::reseed() {
    timeval now{};
    gettimeofday(&now, nullptr);
    srand48(now.tv_usec);
}

bool RandomDraw::isUpsideDown(double min, double max) {
    if (min <= max) return false;
    engine::assertFailed(kRangeMessage);
    return true;
}

}  // namespace framework
