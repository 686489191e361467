/*
 * Sets both target pointers at start; stop() clears only target_, so originalTarget_ stays
 * readable.
 */
#include "engine/actions/Action.h"

namespace engine {

void Action::startWithTarget(Node* target) {
    originalTarget_ = target_ = target;
}

void Action::stop() {
    target_ = nullptr;
}

}  // namespace engine
