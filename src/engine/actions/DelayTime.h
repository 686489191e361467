#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

// Waits. A delay of 0 s ends at its first step, in the frame after it was run.
class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float duration);
    bool init(float duration) { return initWithDuration(duration); }
    DelayTime* clone() const override;
    DelayTime* reverse() const override { return clone(); }
};

}  // namespace engine
