/*
 * Works out visibility from progress alone, and puts back what was noted at the start both at full
 * progress and on stop.
 */
#include "engine/actions/Blink.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Node.h"

namespace engine {

Blink* Blink::create(float duration, int times) {
    return makeAutoreleased<Blink>(duration, times);
}

bool Blink::init(float duration, int times) {
    // At least one, since update divides by it.
    times_ = std::max(times, 1);
    return initWithDuration(duration);
}

Blink* Blink::clone() const {
    return create(getDuration(), times_);
}

void Blink::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    wasVisible_ = target->isVisible();
}

void Blink::stop() {
    if (target_) target_->setVisible(wasVisible_);
    ActionInterval::stop();
}

// Each blink is hidden for its first half and shown for its second.
void Blink::update(float t) {
    float slice = 1.0f / static_cast<float>(times_);
    // With two blinks a slice is 0.5: at t = 0.2 the node is hidden, at 0.3 shown.
    target_->setVisible(t >= 1 ? wasVisible_ : std::fmod(t, slice) > slice / 2);
}

}  // namespace engine
