#include "engine/actions/Sequence.h"

#include "engine/core/Log.h"

namespace engine {

namespace {
// Members that end within this of the present count as ended: float sums of durations drift.
constexpr float kEndTolerance = 1e-5f;
}  // namespace

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) {
    return makeAutoreleased<Sequence>(actions);
}

Sequence* Sequence::createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second) {
    return create({first, second});
}

bool Sequence::init(const std::vector<FiniteTimeAction*>& actions) {
    float end = 0;
    for (FiniteTimeAction* action : actions) {
        if (!action) continue;
        members_.push_back(action);
        end += action->getDuration();
        ends_.push_back(end);
    }
    return initWithDuration(end);
}

Sequence* Sequence::clone() const {
    std::vector<FiniteTimeAction*> copies;
    for (const auto& member : members_) copies.push_back(member->clone());
    return create(copies);
}

Sequence* Sequence::reverse() const {
    std::vector<FiniteTimeAction*> reversed;
    for (auto it = members_.rbegin(); it != members_.rend(); ++it) {
        FiniteTimeAction* back = (*it)->reverse();
        if (!back) {
            ENGINE_WARN("a sequence member has no reverse; the sequence has none either");
            return nullptr;
        }
        reversed.push_back(back);
    }
    return create(reversed);
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    current_ = 0;
    currentStarted_ = false;
}

void Sequence::stop() {
    if (currentStarted_ && current_ < members_.size()) members_[current_]->stop();
    currentStarted_ = false;
    ActionInterval::stop();
}

void Sequence::update(float t) {
    float now = t * getDuration();
    // A member's callback may stop this sequence, which lets go of the target: check after every call.
    while (target_ && current_ < members_.size() && (t >= 1 || ends_[current_] <= now + kEndTolerance)) {
        finishCurrent();
    }
    if (!target_ || current_ >= members_.size()) return;
    startCurrent();
    if (target_) members_[current_]->update(localProgress(now));
}

void Sequence::startCurrent() {
    if (currentStarted_) return;
    currentStarted_ = true;
    members_[current_]->startWithTarget(target_);
}

void Sequence::finishCurrent() {
    startCurrent();
    FiniteTimeAction* member = members_[current_];
    member->update(1.0f);
    if (!target_) return;
    member->stop();
    currentStarted_ = false;
    ++current_;
}

float Sequence::localProgress(float now) const {
    float begin = current_ == 0 ? 0.0f : ends_[current_ - 1];
    // Only members with a duration are ever current: a zero-length one ends the moment it is reached.
    return (now - begin) / members_[current_]->getDuration();
}

}  // namespace engine
