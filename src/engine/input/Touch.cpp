/*
 * Starts a touch with current, previous and start positions equal, so its delta is zero, and turns
 * current into previous on each move.
 */
#include "engine/input/Touch.h"

namespace engine {

Touch* Touch::create(int id, Vec2 location, Vec2 locationInView) {
    auto* touch = new Touch();
    touch->id_ = id;
    touch->location_ = touch->previous_ = touch->start_ = location;
    touch->locationInView_ = touch->previousInView_ = touch->startInView_ = locationInView;
    touch->autorelease();
    return touch;
}

void Touch::moveTo(Vec2 location, Vec2 locationInView) {
    // Saved before being overwritten: a move from (10, 10) to (14, 13) makes getDelta return (4,
    // 3).
    previous_ = location_;
    previousInView_ = locationInView_;
    location_ = location;
    locationInView_ = locationInView;
}

}  // namespace engine
