/*
 * Splits one progress value into a count of whole runs and a fraction of the next. An update first
 * finishes the runs that progress has passed, then feeds the fraction to the run under way. A
 * shared flag pairs each start of the inner action with one stop, also when the repeat is stopped
 * midway.
 */
#include "engine/actions/Repeat.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {

namespace {
// Float progress times a count lands a hair short of a whole run now and then.
constexpr float kRunTolerance = 1e-5f;
}  // namespace

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times) {
    ENGINE_ASSERT(action != nullptr, "a repeat needs an action to repeat");
    if (!action) return nullptr;
    return makeAutoreleased<Repeat>(action, times);
}

bool Repeat::init(FiniteTimeAction* action, unsigned times) {
    inner_ = action;
    times_ = times;
    return initWithDuration(action->getDuration() * static_cast<float>(times));
}

Repeat* Repeat::clone() const {
    return create(inner_->clone(), times_);
}

Repeat* Repeat::reverse() const {
    FiniteTimeAction* back = inner_->reverse();
    return back ? create(back, times_) : nullptr;
}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    finished_ = 0;
    innerRunning_ = false;
}

void Repeat::stop() {
    if (innerRunning_) {
        innerRunning_ = false;
        inner_->stop();
    }
    ActionInterval::stop();
}

void Repeat::update(float t) {
    unsigned reached = runsReachedBy(t);
    // A run's callback may stop this repeat, which lets go of the target: check after every call.
    while (target_ && finished_ < reached) finishRun();
    if (!target_ || finished_ >= times_) return;
    if (!innerRunning_) {
        innerRunning_ = true;
        inner_->startWithTarget(target_);
    }
    float runs = t * static_cast<float>(times_);
    // With 4 runs, a t of 0.625 gives 2.5 runs; two are finished, so the inner action gets 0.5.
    // The clamp covers a run counted slightly early by the tolerance, where the difference falls
    // just below 0.
    inner_->update(std::clamp(runs - static_cast<float>(finished_), 0.0f, 1.0f));
}

unsigned Repeat::runsReachedBy(float t) const {
    // The end gives the full count outright, so rounding cannot lose the last run.
    if (t >= 1) return times_;
    float runs = std::floor(std::max(t, 0.0f) * static_cast<float>(times_) + kRunTolerance);
    return std::min(times_, static_cast<unsigned>(runs));
}

void Repeat::finishRun() {
    if (!innerRunning_) {
        innerRunning_ = true;
        inner_->startWithTarget(target_);
    }
    inner_->update(1.0f);
    // A stop from inside the update has already stopped the inner action, so this run is neither
    // stopped again nor counted.
    if (!target_) return;
    innerRunning_ = false;
    inner_->stop();
    ++finished_;
}

}  // namespace engine
