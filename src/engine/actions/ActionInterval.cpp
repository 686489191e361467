#include "engine/actions/ActionInterval.h"

#include <algorithm>

namespace engine {

namespace {
// Well below a frame: what float durations and frame times may miss by.
constexpr double kTimeTolerance = 1e-6;
}  // namespace

bool ActionInterval::initWithDuration(float duration) {
    duration_ = std::max(duration, 0.0f);
    elapsed_ = 0;
    return true;
}

void ActionInterval::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    elapsed_ = 0;
}

void ActionInterval::step(float dt) {
    elapsed_ += std::max(dt, 0.0f);
    if (isDone()) {
        update(1.0f);
        return;
    }
    update(std::clamp(static_cast<float>(elapsed_ / duration_), 0.0f, 1.0f));
}

bool ActionInterval::isDone() const {
    return elapsed_ + kTimeTolerance >= duration_;
}

}  // namespace engine
