#pragma once

#include <cstdint>
#include <vector>

#include "engine/animation/Attachment.h"
#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

namespace engine {

class Skeleton;
class Slot;
struct AtlasRegion;

// A picture on triangles. Each vertex has a texture coordinate over the whole picture (0 to 1, v down), which
// updateUVs() maps into the region's bounds; the game rewrites those bounds and calls it again.
class MeshAttachment : public Attachment {
public:
    explicit MeshAttachment(const std::string& name) : MeshAttachment(name, AttachmentType::Mesh) {}

    float regionU = 0, regionV = 0, regionU2 = 1, regionV2 = 1;
    bool regionRotate = false;
    std::vector<Vec2> regionUVs;  // as the file gives them
    std::vector<uint16_t> triangles;
    std::vector<Vec2> vertices;  // in the bone's space; a weighted mesh has influences instead
    Color4F color;

    AtlasRegion* getRegion() const { return region_; }
    // Takes the region's bounds and rotation too; the texture coordinates follow at updateUVs().
    void setRegion(AtlasRegion* region);
    void updateUVs();
    const std::vector<Vec2>& getUVs() const { return uvs_; }
    std::size_t getVertexCount() const { return regionUVs.size(); }

    // The vertices in the space of the skeleton; `out` is resized to the vertex count.
    virtual void computeWorldVertices(const Skeleton& skeleton, const Slot& slot, std::vector<Vec2>& out) const;

protected:
    MeshAttachment(const std::string& name, AttachmentType type) : Attachment(name, type) {}

private:
    AtlasRegion* region_ = nullptr;
    std::vector<Vec2> uvs_;
};

}  // namespace engine
