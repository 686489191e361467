/*
 * Finds a skeleton's parts by name with one shared linear search. Bones and slots come back as
 * indices, -1 when absent; skins and animations come back as pointers that the data still owns,
 * null when absent.
 */
#include "engine/animation/SkeletonData.h"

namespace engine {

namespace {
// nameOf lets the search serve lists of values and of unique_ptrs alike, and returns a reference
// so that no name is copied. The first match wins when names repeat.
template <typename List, typename Name>
int indexByName(const List& list, const std::string& name, Name nameOf) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (nameOf(list[i]) == name) return static_cast<int>(i);
    }
    return -1;
}
}  // namespace

int SkeletonData::findBoneIndex(const std::string& name) const {
    return indexByName(bones, name, [](const BoneData& b) -> const std::string& { return b.name; });
}

int SkeletonData::findSlotIndex(const std::string& name) const {
    return indexByName(slots, name, [](const SlotData& s) -> const std::string& { return s.name; });
}

Skin* SkeletonData::findSkin(const std::string& name) const {
    int i = indexByName(skins, name, [](const auto& s) -> const std::string& { return s->getName(); });
    return i < 0 ? nullptr : skins[i].get();
}

SkeletonAnimation* SkeletonData::findAnimation(const std::string& name) const {
    int i = indexByName(animations, name, [](const auto& a) -> const std::string& { return a->getName(); });
    return i < 0 ? nullptr : animations[i].get();
}

}  // namespace engine
