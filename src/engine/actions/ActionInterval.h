#pragma once

#include "engine/actions/Action.h"

namespace engine {

// An action spread over its duration. Each step adds the frame's time and hands update() the progress,
// clamped to [0, 1]; the step that reaches the end always hands exactly 1. A zero duration ends at its first step.
class ActionInterval : public FiniteTimeAction {
public:
    ActionInterval* clone() const override = 0;
    ActionInterval* reverse() const override { return nullptr; }

    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override;
    float getElapsed() const { return static_cast<float>(elapsed_); }

    // The value at progress t from `from` to `to`, exactly `to` at the end; eased progress may run past either.
    static float between(float from, float to, float t) { return t == 1 ? to : from + (to - from) * t; }

protected:
    bool initWithDuration(float duration);

private:
    // Summed in double: sixty frames of 1/60 s must make one second, not one second less a hair.
    double elapsed_ = 0;
};

}  // namespace engine
