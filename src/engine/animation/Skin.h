#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "engine/animation/Attachment.h"

namespace engine {

// Attachments by slot and name. A slot's attachment is looked up in the skeleton's current skin, then in the
// default one.
class Skin {
public:
    explicit Skin(std::string name) : name_(std::move(name)) {}

    const std::string& getName() const { return name_; }
    void addAttachment(int slotIndex, const std::string& name, std::unique_ptr<Attachment> attachment);
    // Null when the skin has no attachment of that name for the slot.
    Attachment* getAttachment(int slotIndex, const std::string& name) const;
    const std::map<std::pair<int, std::string>, std::unique_ptr<Attachment>>& getAttachments() const {
        return attachments_;
    }

private:
    std::string name_;
    std::map<std::pair<int, std::string>, std::unique_ptr<Attachment>> attachments_;
};

}  // namespace engine
