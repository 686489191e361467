#pragma once

#include <string>
#include <vector>

#include "engine/animation/BoneKeys.h"
#include "engine/core/Color.h"
#include "engine/keys/KeyTrack.h"

namespace engine {

class Skeleton;

// An animation of a skeleton, keyed in seconds. It lasts until its last key, and sets only what it keys:
// bones by their keys, slot colours (replacing the slot's) and what slots show (held until the next key).
class SkeletonAnimation {
public:
    struct BoneTrack {
        int bone = 0;
        BoneKeys keys;
    };
    struct SlotTrack {
        int slot = 0;
        KeyTrack<Color4F> color;
        KeyTrack<std::string> attachment;  // an empty name shows nothing
    };

    explicit SkeletonAnimation(std::string name) : name_(std::move(name)) {}

    const std::string& getName() const { return name_; }
    float getDuration() const { return duration_; }
    void addBoneTrack(BoneTrack track);
    void addSlotTrack(SlotTrack track);

    void apply(Skeleton& skeleton, float time) const;

private:
    std::string name_;
    float duration_ = 0;
    std::vector<BoneTrack> bones_;
    std::vector<SlotTrack> slots_;
};

}  // namespace engine
