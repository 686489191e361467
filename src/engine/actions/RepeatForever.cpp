/*
 * Hands frame time straight to the inner action and restarts it whenever it is done, so it works
 * by step and not by progress.
 */
#include "engine/actions/RepeatForever.h"

#include "engine/core/Log.h"

namespace engine {

RepeatForever* RepeatForever::create(ActionInterval* action) {
    ENGINE_ASSERT(action != nullptr, "a repeat needs an action to repeat");
    if (!action) return nullptr;
    return makeAutoreleased<RepeatForever>(action);
}

bool RepeatForever::init(ActionInterval* action) {
    inner_ = action;
    // The duration of 0 ends nothing, because isDone is false whatever the elapsed time.
    return initWithDuration(0);
}

RepeatForever* RepeatForever::clone() const {
    return create(inner_->clone());
}

RepeatForever* RepeatForever::reverse() const {
    ActionInterval* back = inner_->reverse();
    return back ? create(back) : nullptr;
}

void RepeatForever::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(target);
}

void RepeatForever::stop() {
    // The target doubles as the running flag, so the inner action has to stop before the base lets
    // go of it.
    if (target_) inner_->stop();
    ActionInterval::stop();
}

void RepeatForever::step(float dt) {
    inner_->step(dt);
    // A run's callback may stop this action, which lets go of the target: check after every call.
    while (target_ && inner_->isDone()) {
        // Read before the restart, while the finished run's time is still there: 1.25 elapsed of a
        // duration of 1 carries 0.25 over.
        float carry = inner_->getElapsed() - inner_->getDuration();
        inner_->stop();
        inner_->startWithTarget(target_);
        // A zero-length action would be done again at once and keep this loop turning, so it waits
        // for the next frame.
        if (inner_->getDuration() <= 0 || carry <= 0) return;
        inner_->step(carry);
    }
}

}  // namespace engine
