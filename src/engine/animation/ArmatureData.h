#pragma once

#include <string>
#include <vector>

#include "engine/animation/ArmatureBoneData.h"
#include "engine/animation/MovementData.h"
#include "engine/core/Ptr.h"

namespace engine {

// One armature of an armature file. Counted: an armature keeps its data while the file is removed.
class ArmatureData : public Ref {
public:
    static Ptr<ArmatureData> createHeld(std::string name);

    const std::string& getName() const { return name_; }
    std::vector<ArmatureBoneData> bones;  // root first, each after its parent
    std::vector<MovementData> movements;

    int findBoneIndex(const std::string& name) const;
    const MovementData* findMovement(const std::string& name) const;

protected:
    ArmatureData() = default;

private:
    std::string name_;
};

}  // namespace engine
