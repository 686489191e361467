/*
 * Owns attachments in a map keyed by slot index and name; adding under a taken key destroys the
 * attachment that was there.
 */
#include "engine/animation/Skin.h"

namespace engine {

void Skin::addAttachment(int slotIndex, const std::string& name, std::unique_ptr<Attachment> attachment) {
    attachments_[{slotIndex, name}] = std::move(attachment);
}

Attachment* Skin::getAttachment(int slotIndex, const std::string& name) const {
    auto it = attachments_.find({slotIndex, name});
    return it == attachments_.end() ? nullptr : it->second.get();
}

}  // namespace engine
