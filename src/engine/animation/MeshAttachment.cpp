/*
 * Maps a mesh's texture coordinates into its atlas region and places its vertices by the slot's
 * bone. setRegion() copies the region's bounds into the public fields; updateUVs() reads those
 * fields but takes the trim sizes from the region itself, so it has to run again after either
 * changes.
 */
#include "engine/animation/MeshAttachment.h"

#include "engine/animation/AtlasRegion.h"
#include "engine/animation/Bone.h"
#include "engine/animation/Slot.h"

namespace engine {

void MeshAttachment::setRegion(AtlasRegion* region) {
    region_ = region;
    // Without a region the last bounds and rotation stay, and updateUVs() treats the picture as
    // untrimmed.
    if (!region) return;
    regionU = region->u, regionV = region->v, regionU2 = region->u2, regionV2 = region->v2;
    regionRotate = region->rotate;
}

void MeshAttachment::updateUVs() {
    // The file's coordinates cover the untrimmed picture; a trimmed region holds only part of it.
    float left = 0, top = 0, wide = 1, high = 1;
    if (region_ && region_->width > 0 && region_->height > 0 && region_->originalWidth > 0 &&
        region_->originalHeight > 0) {
        // With 50 pixels kept from 100, starting at 20, wide is 2 and left is 0.4: coordinate 0.2
        // maps to 0 and 0.7 to 1, the kept part's edges.
        wide = static_cast<float>(region_->originalWidth) / static_cast<float>(region_->width);
        high = static_cast<float>(region_->originalHeight) / static_cast<float>(region_->height);
        left = static_cast<float>(region_->offsetX) / static_cast<float>(region_->width);
        top = static_cast<float>(region_->offsetY) / static_cast<float>(region_->height);
    }
    float spanU = regionU2 - regionU, spanV = regionV2 - regionV;
    uvs_.resize(regionUVs.size());
    for (std::size_t i = 0; i < regionUVs.size(); ++i) {
        float px = regionUVs[i].x * wide - left;
        float py = regionUVs[i].y * high - top;
        // Turned a quarter clockwise, the picture's x runs down the page and its y right to left.
        uvs_[i] = regionRotate ? Vec2{regionU + (1 - py) * spanU, regionV + px * spanV}
                               : Vec2{regionU + px * spanU, regionV + py * spanV};
    }
}

// The whole mesh follows the slot's one bone, so the skeleton is not needed here.
void MeshAttachment::computeWorldVertices(const Skeleton&, const Slot& slot, std::vector<Vec2>& out) const {
    const AffineTransform& world = slot.getBone().getWorldTransform();
    out.resize(vertices.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) out[i] = world.apply(vertices[i]);
}

}  // namespace engine
