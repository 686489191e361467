#pragma once

#include <string>
#include <vector>

#include "engine/animation/BoneData.h"

namespace engine {

// A picture a bone can show, placed in the bone's space by translate * rotate * scale at its anchor.
struct ArmatureDisplayData {
    std::string name;   // the picture's name as the file gives it
    std::string image;  // its full path, found beside the armature file
    BonePose placement;
    Vec2 anchor{0.5f, 0.5f};
};

// A bone of an armature file: the bone itself, its drawing order among the bones (higher in front) and the
// pictures it can show, with the one shown at first (-1: none).
struct ArmatureBoneData {
    static constexpr int kHidden = -1;

    BoneData bone;
    int z = 0;
    std::vector<ArmatureDisplayData> displays;
    int display = 0;
};

}  // namespace engine
