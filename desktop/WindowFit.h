#pragma once

#include "engine/core/Geometry.h"

namespace desktop {

// The game's window: portrait, its frame fixed for the whole run, in whole points.
class WindowFit {
public:
    // The largest 2:3 window that fits within the bounds.
    static engine::Size largestDefault(engine::Size bounds);
    // The requested size, or that shape shrunk until it fits within the bounds.
    static engine::Size fitted(engine::Size requested, engine::Size bounds);
};

}  // namespace desktop
