#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/WeightedMeshAttachment.h"

namespace engine {

class Atlas;
class DataValue;
class SkeletonData;
struct AtlasRegion;

// Reads one attachment of a skeleton file by its kind, against the atlas and the bones read so far, with lengths
// multiplied by the load scale. Problems go to the document's reader, like every other read.
class AttachmentJson {
public:
    AttachmentJson(Atlas& atlas, float scale, const SkeletonData& data) : atlas_(atlas), scale_(scale), data_(data) {}

    // Null when the entry is damaged.
    std::unique_ptr<Attachment> read(DataValue entry, const std::string& name) const;

private:
    AtlasRegion* findRegion(DataValue entry, const std::string& name) const;
    std::unique_ptr<Attachment> readRegion(DataValue entry, const std::string& name) const;
    std::vector<Vec2> readPairs(DataValue list, float factor, float least, float most) const;
    void readMeshParts(DataValue entry, MeshAttachment& mesh) const;
    std::unique_ptr<Attachment> readMesh(DataValue entry, const std::string& name) const;
    std::unique_ptr<Attachment> readWeightedMesh(DataValue entry, const std::string& name) const;
    std::vector<WeightedMeshAttachment::Influence> readInfluences(DataValue list) const;
    std::unique_ptr<Attachment> readBoundingBox(DataValue entry, const std::string& name) const;

    Atlas& atlas_;
    float scale_;
    const SkeletonData& data_;
};

}  // namespace engine
