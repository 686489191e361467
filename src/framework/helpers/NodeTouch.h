#pragma once

#include <functional>

namespace engine {
class Event;
class EventDispatcher;
class Node;
class Touch;
}  // namespace engine

namespace framework {

// A plain node made touchable on its bounding box, the way both utility singletons do it.
class NodeTouch {
public:
    enum State { Began = 0, Moved = 1, Ended = 2, Cancelled = 3 };
    using Handler = std::function<void(State, engine::Touch*, engine::Event*)>;

    // The node claims a touch that begins on its box while it and its ancestors show. With `follow` it moves by
    // each move's screen delta before the handler hears of it. The end and the cancel are told wherever the
    // finger is by then.
    static void attach(engine::Node* node, engine::EventDispatcher* dispatcher, bool follow, bool swallow,
                       Handler handler);
    // A null node counts as showing.
    static bool isAncestorsVisible(const engine::Node* node);
};

}  // namespace framework
