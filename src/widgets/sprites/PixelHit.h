#pragma once

#include <cstdint>

#include "engine/core/Geometry.h"

namespace engine {
class Image;
}

namespace widgets {

// The shaped sprites hit-test against their decoded picture, indexed by their content size with rows counted
// from the top. A point that falls outside the decoded pixels (an edge of the box, a picture smaller than the
// sprite, no picture at all) is a miss; a picture without alpha is opaque everywhere.
class PixelHit {
public:
    static bool isOpaqueAt(const engine::Image* image, const engine::Size& contentSize, engine::Vec2 point,
                           uint8_t alphaLimit);
};

}  // namespace widgets
