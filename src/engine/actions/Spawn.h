#pragma once

#include <vector>

#include "engine/actions/ActionInterval.h"

namespace engine {

// Runs actions together. It lasts as long as its longest member; a shorter one holds its end state until then,
// and an instant member runs at the start. Null members are skipped, so a list may end with nullptr.
class Spawn : public ActionInterval {
public:
    static Spawn* create(const std::vector<FiniteTimeAction*>& actions);
    template <typename... Rest>
    static Spawn* create(FiniteTimeAction* first, Rest... rest) {
        return create(std::vector<FiniteTimeAction*>{first, rest...});
    }
    static Spawn* createWithTwoActions(FiniteTimeAction* first, FiniteTimeAction* second);
    bool init(const std::vector<FiniteTimeAction*>& actions);

    Spawn* clone() const override;
    // Every member reversed; nothing when one of them has no reverse.
    Spawn* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    std::vector<Ptr<FiniteTimeAction>> members_;  // as given, for clone and reverse
    std::vector<Ptr<FiniteTimeAction>> padded_;   // each member followed by a wait up to the longest one
    bool started_ = false;
};

}  // namespace engine
