#pragma once

#include <vector>

#include "engine/actions/ActionInterval.h"

namespace engine {

// Runs actions one after another. Each starts when the one before it ends, so a move-to takes its start
// from wherever the earlier ones left the node. Instant members at the same moment all run in one step,
// in order. Null members are skipped, so a list may end with nullptr.
class Sequence : public ActionInterval {
public:
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
    template <typename... Rest>
    static Sequence* create(FiniteTimeAction* first, Rest... rest) {
        return create(std::vector<FiniteTimeAction*>{first, rest...});
    }
    static Sequence* createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second);
    bool init(const std::vector<FiniteTimeAction*>& actions);

    Sequence* clone() const override;
    // The members reversed, last first; nothing when one of them has no reverse.
    Sequence* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    // Only runs forwards: progress that goes back leaves finished members finished.
    void update(float t) override;

private:
    std::vector<Ptr<FiniteTimeAction>> members_;
    std::vector<float> ends_;  // when each member ends, in seconds from the start
    std::size_t current_ = 0;  // the first member that has not ended
    bool currentStarted_ = false;

    void startCurrent();
    void finishCurrent();
    float localProgress(float now) const;
};

}  // namespace engine
