#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/BoneData.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/animation/Skin.h"
#include "engine/animation/SlotData.h"

namespace engine {

// Everything a skeleton file holds: bones, slots in drawing order, skins with their attachments, animations.
class SkeletonData {
public:
    std::vector<BoneData> bones;
    std::vector<SlotData> slots;
    std::vector<std::unique_ptr<Skin>> skins;
    std::vector<std::unique_ptr<SkeletonAnimation>> animations;

    int findBoneIndex(const std::string& name) const;
    int findSlotIndex(const std::string& name) const;
    Skin* findSkin(const std::string& name) const;
    Skin* getDefaultSkin() const { return findSkin("default"); }
    SkeletonAnimation* findAnimation(const std::string& name) const;
};

}  // namespace engine
