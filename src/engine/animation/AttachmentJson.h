#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/WeightedMeshAttachment.h"

namespace engine {

class Atlas;
class JsonValue;
class SkeletonData;
struct AtlasRegion;

// Reads one attachment of a skeleton file by its kind, against the atlas and the bones read so far, with lengths
// multiplied by the load scale. Problems go to the document's reader, like every other read.
class AttachmentJson {
public:
    AttachmentJson(Atlas& atlas, float scale, const SkeletonData& data) : atlas_(atlas), scale_(scale), data_(data) {}

    // Null when the entry is damaged.
    std::unique_ptr<Attachment> read(JsonValue entry, const std::string& name) const;

private:
    AtlasRegion* findRegion(JsonValue entry, const std::string& name) const;
    std::unique_ptr<Attachment> readRegion(JsonValue entry, const std::string& name) const;
    std::vector<Vec2> readPairs(JsonValue list, float factor, float least, float most) const;
    void readMeshParts(JsonValue entry, MeshAttachment& mesh) const;
    std::unique_ptr<Attachment> readMesh(JsonValue entry, const std::string& name) const;
    std::unique_ptr<Attachment> readWeightedMesh(JsonValue entry, const std::string& name) const;
    std::vector<WeightedMeshAttachment::Influence> readInfluences(JsonValue list) const;
    std::unique_ptr<Attachment> readBoundingBox(JsonValue entry, const std::string& name) const;

    Atlas& atlas_;
    float scale_;
    const SkeletonData& data_;
};

}  // namespace engine
