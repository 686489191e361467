#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

// Hides and shows the node `times` times over the duration; when it ends or is stopped the node is
// left as visible as it was before.
class Blink : public ActionInterval {
public:
    static Blink* create(float duration, int times);
    bool init(float duration, int times);
    Blink* clone() const override;
    Blink* reverse() const override { return clone(); }
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    int times_ = 1;
    bool wasVisible_ = true;
};

}  // namespace engine
