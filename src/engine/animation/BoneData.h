#pragma once

#include <string>

#include "engine/animation/BonePose.h"

namespace engine {

// A bone as a file describes it. Bones are listed root first, each after its parent.
struct BoneData {
    static constexpr int kNoParent = -1;

    std::string name;
    int parent = kNoParent;  // index in the list
    BonePose setup;
    float length = 0;
};

}  // namespace engine
