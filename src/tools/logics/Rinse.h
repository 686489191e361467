#pragma once

#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Ptr.h"

namespace engine {
class Node;
}

namespace tools {

// The rinse the bubble-popping logics share: every tick, up to ten result nodes that lie where the water
// runs shrink away and leave the results. The water runs either along the 45-degree line ending at the
// finger, tested at a number of points, or over a square around the finger.
class Rinse {
public:
    using Nodes = std::vector<engine::Ptr<engine::Node>>;

    struct Row {
        int linePoints = 20;  // 0: the square instead of the line
        float pop = 0.3f;     // seconds the popped node takes to shrink
    };

    explicit Rinse(Row row) : row_(row) {}

    engine::Vec2 point;

    // Pops what the water reaches; the walk steps past the node that slides into a popped one's place.
    void check(Nodes& results) const;
    // Whether the water, as the row runs it, reaches the node.
    bool isCrossRect(engine::Node* node, engine::Vec2 finger) const;

    static bool onLine(engine::Node* node, engine::Vec2 finger, int points);
    static bool inSquare(engine::Node* node, engine::Vec2 finger);
    // Adopts the nodes another logic made, each once.
    static void adopt(Nodes& results, const Nodes& nodes);
    // Every result fades out and goes; the list is emptied.
    static void fadeAll(Nodes& results, float seconds);

private:
    Row row_;
};

}  // namespace tools
