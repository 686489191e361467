#pragma once

#include <string>

namespace engine {

enum class AttachmentType { Region, Mesh, WeightedMesh, BoundingBox };

// What a slot can show, in the space of the slot's bone. Each skeleton node has attachments of its own.
class Attachment {
public:
    virtual ~Attachment() = default;
    Attachment(const Attachment&) = delete;
    Attachment& operator=(const Attachment&) = delete;

    const std::string& getName() const { return name_; }
    AttachmentType getType() const { return type_; }

protected:
    Attachment(std::string name, AttachmentType type) : name_(std::move(name)), type_(type) {}

private:
    std::string name_;
    AttachmentType type_;
};

}  // namespace engine
