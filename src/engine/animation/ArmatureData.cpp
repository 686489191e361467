/*
 * Creates counted armature data and looks up its bones and movements by name, taking the first
 * match.
 */
#include "engine/animation/ArmatureData.h"

namespace engine {

Ptr<ArmatureData> ArmatureData::createHeld(std::string name) {
    Ptr<ArmatureData> data(new ArmatureData());
    data->release();  // the Ptr's reference is the only one
    data->name_ = std::move(name);
    return data;
}

int ArmatureData::findBoneIndex(const std::string& name) const {
    for (std::size_t i = 0; i < bones.size(); ++i) {
        if (bones[i].bone.name == name) return static_cast<int>(i);
    }
    return -1;
}

const MovementData* ArmatureData::findMovement(const std::string& name) const {
    for (const MovementData& movement : movements) {
        // Points into the movements list, so the result holds only while that list is unchanged
        // and the data is alive.
        if (movement.name == name) return &movement;
    }
    return nullptr;
}

}  // namespace engine
