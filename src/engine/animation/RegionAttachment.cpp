#include "engine/animation/RegionAttachment.h"

#include "engine/animation/AtlasRegion.h"
#include "engine/animation/Bone.h"
#include "engine/animation/BonePose.h"

namespace engine {

void RegionAttachment::setRegion(AtlasRegion* region) {
    region_ = region;
    if (region) setUVs(region->u, region->v, region->u2, region->v2, region->rotate);
}

void RegionAttachment::updateOffset() {
    float left = -width / 2, right = width / 2;
    float bottom = -height / 2, top = height / 2;
    if (region_ && region_->originalWidth > 0 && region_->originalHeight > 0) {
        // A trimmed region covers only the pixels it kept of the original picture.
        auto origWide = static_cast<float>(region_->originalWidth);
        auto origHigh = static_cast<float>(region_->originalHeight);
        float keptLeft = static_cast<float>(region_->offsetX) / origWide;
        float keptRight = static_cast<float>(region_->offsetX + region_->width) / origWide;
        float keptTop = static_cast<float>(region_->offsetY) / origHigh;
        float keptBottom = static_cast<float>(region_->offsetY + region_->height) / origHigh;
        left = -width / 2 + width * keptLeft;
        right = -width / 2 + width * keptRight;
        top = height / 2 - height * keptTop;
        bottom = height / 2 - height * keptBottom;
    }
    AffineTransform placement = BonePose{x, y, rotation, scaleX, scaleY}.toTransform();
    offset_ = {placement.apply({left, top}), placement.apply({left, bottom}), placement.apply({right, top}),
               placement.apply({right, bottom})};
}

void RegionAttachment::setUVs(float u, float v, float u2, float v2, bool rotate) {
    if (rotate) {
        uvs_ = {{u2, v}, {u, v}, {u2, v2}, {u, v2}};
    } else {
        uvs_ = {{u, v}, {u, v2}, {u2, v}, {u2, v2}};
    }
}

QuadCorners RegionAttachment::computeWorldVertices(const Bone& bone) const {
    const AffineTransform& world = bone.getWorldTransform();
    return {world.apply(offset_.topLeft), world.apply(offset_.bottomLeft), world.apply(offset_.topRight),
            world.apply(offset_.bottomRight)};
}

}  // namespace engine
