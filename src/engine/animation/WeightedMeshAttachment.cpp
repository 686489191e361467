/*
 * Places each vertex at the weighted sum of its bones' positions: x of 0 and 8 with weights 0.25
 * and 0.75 gives 6. Weights are used as given, not normalised.
 */
#include "engine/animation/WeightedMeshAttachment.h"

#include "engine/animation/Bone.h"
#include "engine/animation/Skeleton.h"

namespace engine {

void WeightedMeshAttachment::computeWorldVertices(const Skeleton& skeleton, const Slot&, std::vector<Vec2>& out) const {
    const auto& bones = skeleton.getBones();
    out.resize(influences.size());
    for (std::size_t i = 0; i < influences.size(); ++i) {
        Vec2 sum;
        for (const Influence& influence : influences[i]) {
            sum += bones[influence.bone]->localToWorld(influence.position) * influence.weight;
        }
        out[i] = sum;
    }
}

}  // namespace engine
