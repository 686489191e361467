#pragma once

#include "engine/core/Geometry.h"

namespace engine {
class Node;
}

namespace widgets {

// How far a sprite may stand beyond each edge of the area it is pushed back into after a release.
struct AreaMargins {
    float top = 0, bottom = 0, left = 0, right = 0;

    // Where the node goes to lie inside `area` (its parent's space, from the origin). Only the lower and left
    // sides compare the box scaled once more, as the touch sprites always have; a box inside stays put.
    engine::Vec2 placeInside(const engine::Node& node, const engine::Size& area) const;
};

}  // namespace widgets
