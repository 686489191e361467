/*
 * Gives its members one common length at init, so that a single progress value can drive them all
 * side by side. Starting, stopping and updating go through the padded list, while cloning and
 * reversing use the members as given.
 */
#include "engine/actions/Spawn.h"

#include <algorithm>

#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/core/Log.h"

namespace engine {

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions) {
    return makeAutoreleased<Spawn>(actions);
}

Spawn* Spawn::createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second) {
    return create({first, second});
}

bool Spawn::init(const std::vector<FiniteTimeAction*>& actions) {
    float longest = 0;
    for (FiniteTimeAction* action : actions) {
        if (!action) continue;
        members_.push_back(action);
        longest = std::max(longest, action->getDuration());
    }
    // A second pass, because the longest duration is known only once all members have been seen.
    for (const auto& member : members_) {
        float rest = longest - member->getDuration();
        // For members of 1 and 3 seconds, the first becomes a sequence of itself and a 2 second
        // wait. Both entries then last 3 seconds, and a t of one third is the end of the first
        // member's own action.
        padded_.push_back(rest > 0 ? Sequence::create(member.get(), DelayTime::create(rest)) : member.get());
    }
    return initWithDuration(longest);
}

Spawn* Spawn::clone() const {
    std::vector<FiniteTimeAction*> copies;
    // Copies the unpadded members, since init of the new spawn adds the waits itself.
    for (const auto& member : members_) copies.push_back(member->clone());
    return create(copies);
}

Spawn* Spawn::reverse() const {
    std::vector<FiniteTimeAction*> reversed;
    for (const auto& member : members_) {
        FiniteTimeAction* back = member->reverse();
        if (!back) {
            ENGINE_WARN("a spawn member has no reverse; the spawn has none either");
            return nullptr;
        }
        reversed.push_back(back);
    }
    return create(reversed);
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    for (const auto& action : padded_) action->startWithTarget(target);
    started_ = true;
}

void Spawn::stop() {
    if (started_) {
        // Cleared first, so that a stop arriving while the members are being stopped does not go
        // through the list again.
        started_ = false;
        for (const auto& action : padded_) action->stop();
    }
    ActionInterval::stop();
}

void Spawn::update(float t) {
    for (const auto& action : padded_) {
        // A member's callback may stop the whole spawn.
        if (!target_) return;
        action->update(t);
    }
}

}  // namespace engine
