#pragma once

#include "engine/animation/Attachment.h"
#include "engine/animation/QuadCorners.h"
#include "engine/core/Color.h"

namespace engine {

class Bone;
struct AtlasRegion;

// A picture on a quad. The whole picture's quad is worked out once, from the placement, by updateOffset(); what
// is drawn is the part of it that the region keeps as the region stands, so a region rewritten in place with a
// whole picture (a slot canvas) covers the whole quad again, with the texture coordinates the game gives it through
// setUVs().
class RegionAttachment : public Attachment {
public:
    explicit RegionAttachment(const std::string& name) : Attachment(name, AttachmentType::Region) {}

    float x = 0, y = 0;
    float rotation = 0;  // degrees counter-clockwise, like bones
    float scaleX = 1, scaleY = 1;
    float width = 0, height = 0;
    Color4F color;

    AtlasRegion* getRegion() const { return region_; }
    // Takes the region's texture coordinates too; the whole quad stays until updateOffset().
    void setRegion(AtlasRegion* region);
    void updateOffset();
    // Upright, (u, v) is the picture's top-left and (u2, v2) its bottom-right; rotated, the picture lies
    // turned a quarter clockwise in that rectangle.
    void setUVs(float u, float v, float u2, float v2, bool rotate);

    // The whole picture's quad in the bone's space, trimmed pixels included, and the texture coordinates.
    const QuadCorners& getOffset() const { return offset_; }
    const QuadCorners& getUVs() const { return uvs_; }
    // The quad drawn, the kept pixels of a trimmed region only, in the space of the skeleton by the bone's world.
    QuadCorners computeWorldVertices(const Bone& bone) const;
    // The whole picture's quad in the same space: what a slot's corners record.
    QuadCorners computeWorldPicture(const Bone& bone) const;

private:
    AtlasRegion* region_ = nullptr;
    QuadCorners offset_;
    QuadCorners uvs_{{0, 0}, {0, 1}, {1, 0}, {1, 1}};
};

}  // namespace engine
