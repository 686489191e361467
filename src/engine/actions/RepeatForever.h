#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

// Runs an action over and over until stopped. Time left over at the end of a run goes to the next one.
// A zero-length action runs once a frame.
class RepeatForever : public ActionInterval {
public:
    static RepeatForever* create(ActionInterval* action);
    bool init(ActionInterval* action);

    RepeatForever* clone() const override;
    RepeatForever* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    bool isDone() const override { return false; }

    ActionInterval* getInnerAction() const { return inner_.get(); }

private:
    Ptr<ActionInterval> inner_;
};

}  // namespace engine
