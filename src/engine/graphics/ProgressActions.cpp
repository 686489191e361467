/*
 * Animates the percentage of a ProgressTimer as interval actions. Each update() interpolates
 * between two stored ends and hands the result to a shared helper, which applies it to the target.
 * One action takes its start from the timer when it begins, while the other carries both ends and
 * so can be reversed.
 */
#include "engine/graphics/ProgressActions.h"

#include "engine/graphics/ProgressTimer.h"

namespace engine {

namespace {
void setPercentage(Node* target, float percentage) {
    // The cast yields null for another kind of node or a null target, and the action then runs
    // without effect.
    if (auto* timer = dynamic_cast<ProgressTimer*>(target)) timer->setPercentage(percentage);
}
}  // namespace

ProgressTo* ProgressTo::create(float duration, float percentage) {
    return makeAutoreleased<ProgressTo>(duration, percentage);
}

bool ProgressTo::init(float duration, float percentage) {
    to_ = percentage;
    return initWithDuration(duration);
}

ProgressTo* ProgressTo::clone() const {
    return create(getDuration(), to_);
}

void ProgressTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    auto* timer = dynamic_cast<ProgressTimer*>(target);
    // Read at start, not at creation, so the run continues from what the timer shows by then.
    from_ = timer ? timer->getPercentage() : 0;
}

void ProgressTo::update(float t) {
    setPercentage(target_, between(from_, to_, t));
}

ProgressFromTo* ProgressFromTo::create(float duration, float fromPercentage, float toPercentage) {
    return makeAutoreleased<ProgressFromTo>(duration, fromPercentage, toPercentage);
}

bool ProgressFromTo::init(float duration, float fromPercentage, float toPercentage) {
    from_ = fromPercentage;
    to_ = toPercentage;
    return initWithDuration(duration);
}

ProgressFromTo* ProgressFromTo::clone() const {
    return create(getDuration(), from_, to_);
}

ProgressFromTo* ProgressFromTo::reverse() const {
    return create(getDuration(), to_, from_);
}

void ProgressFromTo::update(float t) {
    setPercentage(target_, between(from_, to_, t));
}

}  // namespace engine
