/*
 * Scales the frame time on its way to the inner action, which keeps the elapsed time and decides
 * when the whole is done.
 */
#include "engine/actions/Speed.h"

#include "engine/core/Log.h"

namespace engine {

Speed* Speed::create(ActionInterval* action, float speed) {
    ENGINE_ASSERT(action != nullptr, "a speed needs an action to run");
    if (!action) return nullptr;
    return makeAutoreleased<Speed>(action, speed);
}

bool Speed::init(ActionInterval* action, float speed) {
    inner_ = action;
    speed_ = speed;
    // There is no duration to set up here, as this is a plain Action and not an interval.
    return true;
}

Speed* Speed::clone() const {
    return create(inner_->clone(), speed_);
}

Speed* Speed::reverse() const {
    ActionInterval* back = inner_->reverse();
    return back ? create(back, speed_) : nullptr;
}

void Speed::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    inner_->startWithTarget(target);
}

void Speed::stop() {
    // Must come before the base stop, since a target still held is the sign that the inner action
    // is running.
    if (target_) inner_->stop();
    Action::stop();
}

void Speed::step(float dt) {
    inner_->step(dt * speed_);
}

}  // namespace engine
