#pragma once

#include <functional>
#include <optional>

#include "engine/core/Geometry.h"

namespace engine {
class ActionInterval;
class FiniteTimeAction;
class Sprite;
}  // namespace engine

namespace tools {

class Tool;

// The words the phase effects are written in: where the finger is in the tool, where a sprite goes, and the
// few animations every tray tool shares. Times are seconds, angles the engine's degrees.
class ToolMotion {
public:
    static constexpr float kJumpTime = 0.5f;
    static constexpr int kJumps = 2;

    // The current touch in the tool's space; nothing before the tool's first touch.
    static std::optional<engine::Vec2> touchPoint(Tool* tool);
    // Puts the sprite's point (fx, fy) of its own size on the tool's point (fx, fy) of the tool's size.
    static void placeAtFraction(Tool* tool, engine::Sprite* sprite, engine::Vec2 fraction);
    // The use sprite turns to `angleWithout` without a touch, else also moves to the finger turning to `angleWith`.
    static void follow(Tool* tool, float duration, float angleWith, float angleWithout);

    static engine::FiniteTimeAction* jumpTo(engine::Vec2 target, float height, int jumps = kJumps);
    static engine::FiniteTimeAction* hopInPlace(float height);
    static engine::ActionInterval* fadePulse();
    static engine::ActionInterval* scalePulse();
    static engine::ActionInterval* wobble(float angle, float quarter);
    static engine::FiniteTimeAction* call(std::function<void()> steps);
    // A call that frees the tool for touches and effects again; it does nothing once the tool is gone.
    static engine::FiniteTimeAction* unlock(Tool* tool);
    static std::function<void()> unlocking(Tool* tool, std::function<void()> steps = {});
    // The steps, run only while the tool is still there.
    static std::function<void()> guarded(Tool* tool, std::function<void()> steps);
};

}  // namespace tools
