/*
 * Builds a live skeleton from its data and changes its skin, attachments and pose. Bones and slots
 * keep the indices they have in the data, so an index found there by name picks the matching
 * object here. World transforms are refreshed only by updateWorldTransform(), which the
 * constructor calls but the setup pose methods do not.
 */
#include "engine/animation/Skeleton.h"

#include "engine/animation/SkeletonData.h"

namespace engine {

Skeleton::Skeleton(const SkeletonData& data) : data_(data) {
    for (const BoneData& bone : data.bones) {
        // A parent has to be listed before its children, since its object must already exist here.
        // Each bone is allocated on its own, so these parent pointers stay good while the vector
        // grows.
        Bone* parent = bone.parent == BoneData::kNoParent ? nullptr : bones_[bone.parent].get();
        bones_.push_back(std::make_unique<Bone>(bone, parent));
    }
    for (const SlotData& slot : data.slots) {
        slots_.push_back(std::make_unique<Slot>(slot, *bones_[slot.bone], static_cast<int>(slots_.size())));
    }
    skin_ = data.getDefaultSkin();
    setSlotsToSetupPose();
    updateWorldTransform();
}

Bone* Skeleton::findBone(const std::string& name) const {
    int index = data_.findBoneIndex(name);
    return index < 0 ? nullptr : bones_[index].get();
}

Slot* Skeleton::findSlot(const std::string& name) const {
    int index = data_.findSlotIndex(name);
    return index < 0 ? nullptr : slots_[index].get();
}

bool Skeleton::setSkin(const std::string& name) {
    Skin* skin = data_.findSkin(name);
    if (!skin) return false;
    // Slots keep showing what they had; the new skin counts from the next attachment lookup on.
    skin_ = skin;
    return true;
}

Attachment* Skeleton::getAttachment(int slotIndex, const std::string& name) const {
    if (skin_) {
        if (Attachment* found = skin_->getAttachment(slotIndex, name)) return found;
    }
    Skin* fallback = data_.getDefaultSkin();
    // When the current skin is the default one it has just been searched, so a second search is
    // skipped.
    return fallback && fallback != skin_ ? fallback->getAttachment(slotIndex, name) : nullptr;
}

bool Skeleton::setAttachment(const std::string& slotName, const std::string& attachmentName) {
    Slot* slot = findSlot(slotName);
    if (!slot) return false;
    if (attachmentName.empty()) {
        slot->setAttachment(nullptr);
        return true;
    }
    Attachment* attachment = getAttachment(slot->getIndex(), attachmentName);
    if (!attachment) return false;
    slot->setAttachment(attachment);
    return true;
}

void Skeleton::setToSetupPose() {
    setBonesToSetupPose();
    setSlotsToSetupPose();
}

void Skeleton::setBonesToSetupPose() {
    for (auto& bone : bones_) bone->setToSetupPose();
}

void Skeleton::setSlotsToSetupPose() {
    for (auto& slot : slots_) {
        slot->setColor(slot->getData().color);
        const std::string& shown = slot->getData().attachment;
        // A name found in neither skin also gives null, which clears the slot.
        slot->setAttachment(shown.empty() ? nullptr : getAttachment(slot->getIndex(), shown));
    }
}

void Skeleton::updateWorldTransform() {
    // Parents come before children, so one pass in list order is enough.
    for (auto& bone : bones_) bone->updateWorldTransform();
}

}  // namespace engine
