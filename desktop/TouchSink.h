#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Geometry.h"

namespace desktop {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

// One finger of an event, in frame pixels (y down).
struct TouchPoint {
    intptr_t id = 0;
    engine::Vec2 position;
};

// Where the desktop's touches go: the engine's view in the program, a recorder in tests.
class TouchSink {
public:
    virtual ~TouchSink() = default;
    virtual void touches(TouchPhase phase, const std::vector<TouchPoint>& points) = 0;
};

}  // namespace desktop
