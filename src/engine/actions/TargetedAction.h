#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

// Runs an action on another node, in step with whatever runs this one: a sequence on one node can move
// another. The other node is kept alive as long as this action.
class TargetedAction : public ActionInterval {
public:
    static TargetedAction* create(Node* target, FiniteTimeAction* action);
    bool init(Node* target, FiniteTimeAction* action);

    TargetedAction* clone() const override;
    TargetedAction* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

    Node* getForcedTarget() const { return forced_.get(); }

private:
    Ptr<Node> forced_;
    Ptr<FiniteTimeAction> inner_;
    bool innerRunning_ = false;
};

}  // namespace engine
