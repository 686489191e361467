#pragma once

#include "engine/core/Geometry.h"

namespace engine {
class Node;
}

namespace widgets {

// Where a dragged node stands when its drag point, a fraction of its size, lies on `place`, a point of its
// parent's space.
engine::Vec2 grabbedAt(const engine::Node& node, engine::Vec2 dragPoint, engine::Vec2 place);

// A world point in the space of the node's parent; the point itself while the node has no parent.
engine::Vec2 inParentOf(const engine::Node& node, engine::Vec2 world);

}  // namespace widgets
