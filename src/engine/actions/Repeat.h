#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

// Runs an action a number of times, each run starting afresh from where the last one left the node.
// An instant or zero-length action runs exactly that many times, all in one step.
class Repeat : public ActionInterval {
public:
    static Repeat* create(FiniteTimeAction* action, unsigned times);
    bool init(FiniteTimeAction* action, unsigned times);

    Repeat* clone() const override;
    Repeat* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

    FiniteTimeAction* getInnerAction() const { return inner_.get(); }

private:
    Ptr<FiniteTimeAction> inner_;
    unsigned times_ = 0;
    unsigned finished_ = 0;  // runs completed since the start
    bool innerRunning_ = false;

    unsigned runsReachedBy(float t) const;
    void finishRun();
};

}  // namespace engine
