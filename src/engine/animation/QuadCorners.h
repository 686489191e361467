#pragma once

#include "engine/core/Geometry.h"

namespace engine {

// The four corners of a drawn picture, in the order the game reads them.
struct QuadCorners {
    Vec2 topLeft, bottomLeft, topRight, bottomRight;

    QuadCorners movedBy(Vec2 offset) const {
        return {topLeft + offset, bottomLeft + offset, topRight + offset, bottomRight + offset};
    }
    // x, y at the bottom-left corner; as wide as the bottom edge and as high as the left edge.
    Rect toRect() const { return {bottomLeft, Size{bottomRight.x - bottomLeft.x, topLeft.y - bottomLeft.y}}; }
    bool operator==(const QuadCorners&) const = default;
};

}  // namespace engine
