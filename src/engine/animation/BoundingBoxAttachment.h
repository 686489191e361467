#pragma once

#include <vector>

#include "engine/animation/Attachment.h"
#include "engine/core/Geometry.h"

namespace engine {

class Bone;

// A polygon in the bone's space that the game tests touches against; never drawn.
class BoundingBoxAttachment : public Attachment {
public:
    explicit BoundingBoxAttachment(const std::string& name) : Attachment(name, AttachmentType::BoundingBox) {}

    std::vector<Vec2> vertices;

    void computeWorldVertices(const Bone& bone, std::vector<Vec2>& out) const;
    // Whether a point in the skeleton's space lies inside the polygon, by the bone's world.
    bool containsPoint(const Bone& bone, Vec2 point) const;
};

}  // namespace engine
