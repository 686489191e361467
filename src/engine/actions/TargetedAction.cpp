/*
 * Follows the timing of the node it is run on but starts the inner action on a node fixed at init.
 * The two may differ, and progress is passed through unchanged.
 */
#include "engine/actions/TargetedAction.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"

namespace engine {

TargetedAction* TargetedAction::create(Node* target, FiniteTimeAction* action) {
    ENGINE_ASSERT(target != nullptr && action != nullptr, "a targeted action needs a node and an action");
    if (!target || !action) return nullptr;
    return makeAutoreleased<TargetedAction>(target, action);
}

bool TargetedAction::init(Node* target, FiniteTimeAction* action) {
    forced_ = target;
    inner_ = action;
    return initWithDuration(action->getDuration());
}

TargetedAction* TargetedAction::clone() const {
    // The copy gets its own inner action but drives the same node.
    return create(forced_, inner_->clone());
}

TargetedAction* TargetedAction::reverse() const {
    FiniteTimeAction* back = inner_->reverse();
    return back ? create(forced_, back) : nullptr;
}

void TargetedAction::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // The node passed in goes only to the base; the inner action never sees it.
    inner_->startWithTarget(forced_);
    innerRunning_ = true;
}

void TargetedAction::stop() {
    if (innerRunning_) {
        // Clearing the flag first means each start is matched by one stop at most, even if stop is
        // called twice.
        innerRunning_ = false;
        inner_->stop();
    }
    ActionInterval::stop();
}

void TargetedAction::update(float t) {
    inner_->update(t);
}

}  // namespace engine
