#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Bone.h"
#include "engine/animation/Slot.h"
#include "engine/core/Color.h"

namespace engine {

class Attachment;
class SkeletonData;
class Skin;

// A skeleton as it stands now, over data it does not own: bones (root first), slots in drawing order and the
// current skin. It starts in the setup pose, its world transforms up to date.
class Skeleton {
public:
    explicit Skeleton(const SkeletonData& data);
    Skeleton(const Skeleton&) = delete;
    Skeleton& operator=(const Skeleton&) = delete;

    const SkeletonData& getData() const { return data_; }
    const std::vector<std::unique_ptr<Bone>>& getBones() const { return bones_; }
    const std::vector<std::unique_ptr<Slot>>& getSlots() const { return slots_; }
    Bone* getRootBone() const { return bones_.empty() ? nullptr : bones_.front().get(); }
    Bone* findBone(const std::string& name) const;
    Slot* findSlot(const std::string& name) const;

    Skin* getSkin() const { return skin_; }
    // False, and nothing changed, when there is no skin of that name.
    bool setSkin(const std::string& name);
    // In the current skin, then in the default one; null when neither has it.
    Attachment* getAttachment(int slotIndex, const std::string& name) const;
    // An empty name shows nothing. False, and nothing changed, when the slot or the attachment is unknown.
    bool setAttachment(const std::string& slotName, const std::string& attachmentName);

    const Color4F& getColor() const { return color_; }
    void setColor(const Color4F& color) { color_ = color; }

    void setToSetupPose();
    void setBonesToSetupPose();
    void setSlotsToSetupPose();
    void updateWorldTransform();

private:
    const SkeletonData& data_;
    std::vector<std::unique_ptr<Bone>> bones_;
    std::vector<std::unique_ptr<Slot>> slots_;
    Skin* skin_ = nullptr;
    Color4F color_;
};

}  // namespace engine
