/*
 * Works out a picture's quad and texture coordinates. updateOffset() turns the placement fields
 * into the whole picture's quad in the bone's space; the compute methods carry that quad through
 * the bone's world transform on each call. The trim is read from the region at that moment rather
 * than stored, so a changed region needs no new offset, whereas a changed placement or size does.
 */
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
    // The corners lie around (0, 0), so a width of 40 runs from -20 to 20, and y points up, unlike
    // v in the texture coordinates.
    float left = -width / 2, right = width / 2;
    float bottom = -height / 2, top = height / 2;
    AffineTransform placement = BonePose{x, y, rotation, scaleX, scaleY}.toTransform();
    offset_ = {placement.apply({left, top}), placement.apply({left, bottom}), placement.apply({right, top}),
               placement.apply({right, bottom})};
}

void RegionAttachment::setUVs(float u, float v, float u2, float v2, bool rotate) {
    if (rotate) {
        // Values go in the order of QuadCorners: top-left, bottom-left, top-right, bottom-right.
        // Turned, the picture's top edge runs down the rectangle's right side, from (u2, v) to
        // (u2, v2).
        uvs_ = {{u2, v}, {u, v}, {u2, v2}, {u, v2}};
    } else {
        uvs_ = {{u, v}, {u, v2}, {u2, v}, {u2, v2}};
    }
}

QuadCorners RegionAttachment::computeWorldVertices(const Bone& bone) const {
    QuadCorners whole = computeWorldPicture(bone);
    // An original size of zero would be divided by below, so such a region is drawn whole.
    if (!region_ || region_->originalWidth <= 0 || region_->originalHeight <= 0) return whole;
    // A trimmed region covers only the pixels it kept of the original picture: fractions of the whole quad from
    // its left and top edges, which the placement and the bone carry over as they are.
    auto origWide = static_cast<float>(region_->originalWidth);
    auto origHigh = static_cast<float>(region_->originalHeight);
    // A region that keeps 50 pixels of 100, starting at 20, gives left 0.2 and right 0.7.
    float left = static_cast<float>(region_->offsetX) / origWide;
    float right = static_cast<float>(region_->offsetX + region_->width) / origWide;
    float top = static_cast<float>(region_->offsetY) / origHigh;
    float bottom = static_cast<float>(region_->offsetY + region_->height) / origHigh;
    if (left == 0 && top == 0 && right == 1 && bottom == 1) return whole;
    // Two edges are enough to reach any point, because an affine transform keeps the quad a
    // parallelogram.
    Vec2 across = whole.topRight - whole.topLeft, down = whole.bottomLeft - whole.topLeft;
    auto at = [&](float s, float t) { return whole.topLeft + across * s + down * t; };
    return {at(left, top), at(left, bottom), at(right, top), at(right, bottom)};
}

QuadCorners RegionAttachment::computeWorldPicture(const Bone& bone) const {
    const AffineTransform& world = bone.getWorldTransform();
    return {world.apply(offset_.topLeft), world.apply(offset_.bottomLeft), world.apply(offset_.topRight),
            world.apply(offset_.bottomRight)};
}

}  // namespace engine
