#pragma once

#include <functional>

namespace engine {
class Node;
}

namespace framework {

// The game's way of asking for a rating, the same on the home screen, the map and every button bar: "rate1" with
// a "not now" button of its own picture; a no asks once more with "rate2" half a second later, as long as the
// screen that asked is still there. Yes on either runs the given answer.
class RatingRequest {
public:
    static constexpr float kAskAgainSeconds = 0.5f;

    // Where a dialog goes, asked again for the second question: a bar puts both on whatever scene runs then.
    using ParentFinder = std::function<engine::Node*()>;

    static void ask(engine::Node* asker, ParentFinder parent, engine::Node* origin, std::function<void()> agree);

private:
    static void askAgain(engine::Node* asker, ParentFinder parent, engine::Node* origin, std::function<void()> agree);
};

}  // namespace framework
