#pragma once

#include "engine/animation/MeshAttachment.h"

namespace engine {

// A mesh whose vertices follow several bones: each lies at the sum of weight * (that bone's world * (x, y)).
class WeightedMeshAttachment : public MeshAttachment {
public:
    static constexpr std::size_t kMaxInfluences = 8;

    struct Influence {
        int bone = 0;  // index in the skeleton
        Vec2 position;
        float weight = 1;
    };

    explicit WeightedMeshAttachment(const std::string& name) : MeshAttachment(name, AttachmentType::WeightedMesh) {}

    // One list of influences per vertex.
    std::vector<std::vector<Influence>> influences;

    void computeWorldVertices(const Skeleton& skeleton, const Slot& slot, std::vector<Vec2>& out) const override;
};

}  // namespace engine
