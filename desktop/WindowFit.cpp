/*
 * Works out window sizes in whole points, either the largest 2:3 one or a request scaled down by
 * one factor.
 */
#include "WindowFit.h"

#include <algorithm>
#include <cmath>

namespace desktop {

using engine::Size;

Size WindowFit::largestDefault(Size bounds) {
    // Whole multiples of 2 x 3 keep the shape exact.
    float units = std::floor(std::min(bounds.width / 2, bounds.height / 3));
    // Bounds of 1000 x 1000 give 333 units, so 666 x 999.
    return {units * 2, units * 3};
}

Size WindowFit::fitted(Size requested, Size bounds) {
    if (requested.width <= bounds.width && requested.height <= bounds.height) return requested;
    // The tighter side decides: 1000 x 1600 in 800 x 800 gives k = 0.5, so 500 x 800.
    float k = std::min(bounds.width / requested.width, bounds.height / requested.height);
    return {std::floor(requested.width * k), std::floor(requested.height * k)};
}

}  // namespace desktop
