#pragma once

#include "engine/core/Geometry.h"

namespace engine {

// Where a bone stands in its parent: translate(x, y) * rotate(rotation) * scale(scaleX, scaleY).
// Bone angles are degrees counter-clockwise, the opposite of a node's rotation.
struct BonePose {
    float x = 0, y = 0;
    float rotation = 0;
    float scaleX = 1, scaleY = 1;

    AffineTransform toTransform() const;
    bool operator==(const BonePose&) const = default;
};

}  // namespace engine
