#pragma once

#include <map>
#include <optional>
#include <set>

#include "TouchSink.h"

namespace desktop {

// Turns fingers, the mouse and the wheel into touches. Moves are held until the end of the frame so that a
// finger moves at most once a frame, as on a phone; the game counts moves. Positions are frame pixels (y down).
class TouchInput {
public:
    static constexpr intptr_t kMouseId = -1;
    static constexpr intptr_t kMirrorId = -2;
    static constexpr intptr_t kPinchLeftId = -3;
    static constexpr intptr_t kPinchRightId = -4;
    static constexpr int kPinchFrames = 6;
    static constexpr float kPinchStepFactor = 1.25f;  // how far apart one wheel click spreads the fingers
    static constexpr float kPinchStartGap = 0.25f;    // of the frame's width

    TouchInput(TouchSink& sink, float frameWidth) : sink_(sink), frameWidth_(frameWidth) {}

    void fingerDown(intptr_t id, engine::Vec2 position);
    void fingerMove(intptr_t id, engine::Vec2 position);
    void fingerUp(intptr_t id, engine::Vec2 position);

    // With `mirrored`, a second finger moves opposite the mouse about the point where the drag began.
    void mouseDown(engine::Vec2 position, bool mirrored);
    void mouseMove(engine::Vec2 position);
    void mouseUp(engine::Vec2 position);

    // Positive steps spread two fingers about the pointer, negative ones bring them together.
    void wheel(engine::Vec2 position, int steps);

    // Sends the frame's moves and the next step of a wheel pinch.
    void endFrame();
    // The platform cancelled every touch: forget them all, a pinch under way too.
    void forgetAll();
    bool isPinching() const { return pinch_.has_value(); }

private:
    struct Pinch {
        engine::Vec2 centre;
        float gap = 0, target = 0;
        int framesLeft = kPinchFrames;
        bool begun = false;
    };

    void begin(std::vector<TouchPoint> points);
    void move(intptr_t id, engine::Vec2 position);
    // Sends a finger's held move before it lifts, so the lift is never the first news of where it went.
    void end(std::vector<TouchPoint> points);
    void flushMoves(const std::vector<TouchPoint>* only);
    void stepPinch();
    std::vector<TouchPoint> pinchPoints() const;

    TouchSink& sink_;
    float frameWidth_;
    std::set<intptr_t> down_;
    std::map<intptr_t, engine::Vec2> pendingMoves_;
    std::optional<engine::Vec2> mirrorCentre_;
    std::optional<Pinch> pinch_;
};

}  // namespace desktop
