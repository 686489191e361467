#include "engine/animation/BoundingBoxAttachment.h"

#include "engine/animation/Bone.h"

namespace engine {

void BoundingBoxAttachment::computeWorldVertices(const Bone& bone, std::vector<Vec2>& out) const {
    out.resize(vertices.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) out[i] = bone.localToWorld(vertices[i]);
}

bool BoundingBoxAttachment::containsPoint(const Bone& bone, Vec2 point) const {
    std::vector<Vec2> polygon;
    computeWorldVertices(bone, polygon);
    // Even-odd rule: a ray to the right crosses the edges an odd number of times from inside.
    bool inside = false;
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const Vec2& a = polygon[i];
        const Vec2& b = polygon[j];
        if ((a.y > point.y) != (b.y > point.y) && point.x < (b.x - a.x) * (point.y - a.y) / (b.y - a.y) + a.x) {
            inside = !inside;
        }
    }
    return inside;
}

}  // namespace engine
