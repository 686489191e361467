/*
 * Declares a wrapper that changes the pace of an interval action while it runs.
 */
#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

// Runs an action faster or slower: 2 is twice as fast, 0 holds it.
class Speed : public Action {
public:
    static Speed* create(ActionInterval* action, float speed);
    bool init(ActionInterval* action, float speed);

    Speed* clone() const override;
    Speed* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    bool isDone() const override { return inner_->isDone(); }

    float getSpeed() const { return speed_; }
    // Takes effect from the next step, because step reads the speed anew each time. Time already
    // passed on to the inner action is not rescaled, so a change causes no jump.
    void setSpeed(float speed) { speed_ = speed; }
    ActionInterval* getInnerAction() const { return inner_.get(); }

private:
    Ptr<ActionInterval> inner_;
    float speed_ = 1;
};

}  // namespace engine
