#pragma once

#include "engine/animation/Attachment.h"
#include "engine/animation/QuadCorners.h"
#include "engine/core/Color.h"

namespace engine {

class Bone;
struct AtlasRegion;

// A picture on a quad. The quad is worked out once, from the placement and the region's trim, by
// updateOffset(); a region rewritten later is stretched over that same quad, with the texture coordinates
// the game gives it through setUVs().
class RegionAttachment : public Attachment {
public:
    explicit RegionAttachment(const std::string& name) : Attachment(name, AttachmentType::Region) {}

    float x = 0, y = 0;
    float rotation = 0;  // degrees counter-clockwise, like bones
    float scaleX = 1, scaleY = 1;
    float width = 0, height = 0;
    Color4F color;

    AtlasRegion* getRegion() const { return region_; }
    // Takes the region's texture coordinates too; the quad stays until updateOffset().
    void setRegion(AtlasRegion* region);
    void updateOffset();
    // Upright, (u, v) is the picture's top-left and (u2, v2) its bottom-right; rotated, the picture lies
    // turned a quarter clockwise in that rectangle.
    void setUVs(float u, float v, float u2, float v2, bool rotate);

    // The quad in the bone's space, and its texture coordinates.
    const QuadCorners& getOffset() const { return offset_; }
    const QuadCorners& getUVs() const { return uvs_; }
    // The quad in the space of the skeleton, by the bone's world.
    QuadCorners computeWorldVertices(const Bone& bone) const;

private:
    AtlasRegion* region_ = nullptr;
    QuadCorners offset_;
    QuadCorners uvs_{{0, 0}, {0, 1}, {1, 0}, {1, 1}};
};

}  // namespace engine
