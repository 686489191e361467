/*
 * Holds keyed tracks and writes their values at a given time into a skeleton's bone poses and
 * slots. It does not refresh world transforms, so the caller does that after apply().
 */
#include "engine/animation/SkeletonAnimation.h"

#include <algorithm>

#include "engine/animation/Bone.h"
#include "engine/animation/Skeleton.h"
#include "engine/animation/Slot.h"

namespace engine {

void SkeletonAnimation::addBoneTrack(BoneTrack track) {
    // Read before the move below, which may leave the track's keys empty.
    duration_ = std::max(duration_, track.keys.lastAt());
    bones_.push_back(std::move(track));
}

void SkeletonAnimation::addSlotTrack(SlotTrack track) {
    duration_ = std::max({duration_, track.color.lastAt(), track.attachment.lastAt()});
    slots_.push_back(std::move(track));
}

void SkeletonAnimation::apply(Skeleton& skeleton, float time) const {
    for (const BoneTrack& track : bones_) {
        // Indices are used unchecked, so the skeleton must come from the data this animation was
        // read with.
        Bone& bone = *skeleton.getBones()[track.bone];
        track.keys.apply(bone.getData().setup, time, bone.getPose());
    }
    for (const SlotTrack& track : slots_) {
        Slot& slot = *skeleton.getSlots()[track.slot];
        if (!track.color.empty()) slot.setColor(track.color.sample(time));
        if (!track.attachment.empty()) {
            // Looked up by name on each call, so the same key follows the skeleton's current skin.
            std::string name = track.attachment.held(time);
            slot.setAttachment(name.empty() ? nullptr : skeleton.getAttachment(track.slot, name));
        }
    }
}

}  // namespace engine
