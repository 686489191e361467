#pragma once

#include <functional>
#include <vector>

#include "engine/core/Ptr.h"

namespace engine {
class FiniteTimeAction;
class Node;
class Sprite;
}  // namespace engine

namespace scenes {

// A ranking board whose name plates trade places, top to bottom in a list: the climber pulses up into the place of
// the plate above it while that one slides down into the climber's; once they are there, the two swap in the list.
// The show's board and the ranking overlay climb alike.
class RankClimb {
public:
    using Plates = std::vector<engine::Ptr<engine::Sprite>>;

    static constexpr float kMoveSeconds = 1.0f;
    static constexpr float kPlatePulseHalf = 0.5f;
    static constexpr float kPulseScale = 1.1f;

    // Starts the climb of the plate at `climber` past the one above it; `swapped` runs once both have arrived and
    // swapped in `plates`, unless `owner` (whose list it is) has gone by then. False, and nothing moves, when there
    // is no plate above or the list lacks either plate.
    static bool climbOnePlace(engine::Node* owner, Plates& plates, int climber, std::function<void()> swapped);

    // Grows to 1.1 and back, each half in `halfSeconds`.
    static engine::FiniteTimeAction* pulse(float halfSeconds);
};

}  // namespace scenes
