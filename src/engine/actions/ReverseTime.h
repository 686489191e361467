#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

// Plays an action backwards in time: it begins at the action's end state. Suits actions whose state follows
// from their progress alone (move-to, scale-to, fades); a sequence only runs forwards.
class ReverseTime : public ActionInterval {
public:
    static ReverseTime* create(ActionInterval* action);
    bool init(ActionInterval* action);

    ReverseTime* clone() const override;
    // Backwards twice is forwards.
    ActionInterval* reverse() const override { return inner_->clone(); }
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override { inner_->update(1 - t); }

private:
    Ptr<ActionInterval> inner_;
    bool innerRunning_ = false;
};

}  // namespace engine
