/*
 * Puts a whole texture on a skeleton slot, swaps a slot's attachment for a skin's, and tests
 * whether a point lies in a slot. The changeDisplay calls end in show, which finds the slot, makes
 * a page with copyAtlasPage, writes it into the attachment's region with setAtlasRegion and sets
 * the attachment's own texture coordinates. The page is what holds the texture; the shared list
 * has weak pointers that merely record it.
 */
#include "scribble/SpineUtils.h"

#include <algorithm>

#include "engine/animation/Atlas.h"
#include "engine/animation/AtlasPage.h"
#include "engine/animation/AtlasRegion.h"
#include "engine/animation/MeshAttachment.h"
#include "engine/animation/RegionAttachment.h"
#include "engine/animation/Skeleton.h"
#include "engine/animation/SkeletonData.h"
#include "engine/animation/SkeletonNode.h"
#include "engine/animation/Skin.h"
#include "engine/animation/Slot.h"
#include "engine/core/Log.h"
#include "engine/graphics/Texture2D.h"
#include "engine/graphics/TextureCache.h"
#include "engine/scene/Director.h"

namespace scribble {

std::vector<engine::WeakPtr<engine::Texture2D>>& SpineUtils::displayTexs() {
    static std::vector<engine::WeakPtr<engine::Texture2D>> textures;
    return textures;
}

bool SpineUtils::changeDisplay(engine::SkeletonNode* skeleton, const std::string& slotName,
                               const std::string& imagePath) {
    engine::Texture2D* texture = engine::Director::getInstance()->getTextureCache()->addImage(imagePath);
    if (!texture) {
        ENGINE_WARN("slot picture %s does not load", imagePath.c_str());
        return false;
    }
    return changeDisplay(skeleton, slotName, texture);
}

bool SpineUtils::changeDisplay(engine::SkeletonNode* skeleton, const std::string& slotName,
                               engine::Texture2D* texture) {
    return show(skeleton, slotName, texture, false);
}

bool SpineUtils::changeDisplayByRendertextrure(engine::SkeletonNode* skeleton, const std::string& slotName,
                                               engine::Texture2D* texture) {
    return show(skeleton, slotName, texture, true);
}

bool SpineUtils::show(engine::SkeletonNode* skeleton, const std::string& slotName, engine::Texture2D* texture,
                      bool bottomUp) {
    // False from here means a missing skeleton or picture. A slot that is absent, or has no region
    // or mesh attachment, still gives true, so the result does not prove that the slot changed.
    if (!skeleton || !texture) {
        ENGINE_WARN("no skeleton or picture for slot %s", slotName.c_str());
        return false;
    }
    auto& textures = displayTexs();
    // A texture that no slot shows any more went with the page that held it: the list forgets it.
    std::erase_if(textures, [](const engine::WeakPtr<engine::Texture2D>& shown) { return !shown; });
    // Listed once, however many slots get the texture.
    if (std::none_of(textures.begin(), textures.end(), [texture](const auto& shown) { return shown.get() == texture; }))
        textures.emplace_back(texture);
    engine::Slot* slot = skeleton->findSlot(slotName);
    if (!slot) return true;
    engine::Attachment* attachment = slot->getAttachment();
    if (!attachment) {
        ENGINE_LOG("==== attachment is nullptr ====");
        return true;
    }
    engine::Atlas* atlas = skeleton->getAtlas();
    const engine::AtlasPage* first = atlas && !atlas->getPages().empty() ? atlas->getPages().front().get() : nullptr;
    // Upright pictures have v = 0 at the top; a bottom-up one is turned back by its texture coordinates.
    float top = bottomUp ? 1 : 0, bottom = bottomUp ? 0 : 1;
    if (attachment->getType() == engine::AttachmentType::Region) {
        auto* region = static_cast<engine::RegionAttachment*>(attachment);
        // The region gets v from 0 to 1 for both kinds of picture; the turn of a bottom-up one
        // lives in the attachment's coordinates alone.
        setAtlasRegion(region->getRegion(), copyAtlasPage(atlas, first, texture));
        region->setUVs(0, top, 1, bottom, false);
    } else if (attachment->getType() == engine::AttachmentType::Mesh ||
               attachment->getType() == engine::AttachmentType::WeightedMesh) {
        auto* mesh = static_cast<engine::MeshAttachment*>(attachment);
        setAtlasRegion(mesh->getRegion(), copyAtlasPage(atlas, first, texture));
        mesh->regionU = 0;
        mesh->regionV = top;
        mesh->regionU2 = 1;
        mesh->regionV2 = bottom;
        mesh->regionRotate = false;
        // Comes after the region fields, because the vertex coordinates are worked out from them.
        // A vertex a quarter of the way down the picture gets v 0.25 when upright and 1 + 0.25 *
        // (0 - 1) = 0.75 when bottom-up.
        mesh->updateUVs();
    }
    return true;
}

engine::AtlasPage* SpineUtils::copyAtlasPage(const engine::Atlas* atlas, const engine::AtlasPage*,
                                             engine::Texture2D* texture) {
    engine::AtlasPage* page = engine::AtlasPage::create(kAtlasPageName);
    if (atlas && !atlas->getPages().empty()) {
        const engine::AtlasPage& first = *atlas->getPages().front();
        page->format = first.format;
        page->minFilter = first.minFilter;
        page->magFilter = first.magFilter;
        page->uWrap = first.uWrap;
        page->vWrap = first.vWrap;
    }
    page->texture = texture;
    if (texture) {
        page->width = static_cast<int>(texture->getContentSize().width);
        page->height = static_cast<int>(texture->getContentSize().height);
    }
    return page;
}

// Describes a picture that fills its page: no trimmed border, no turn, full coordinates. The old
// offsets and rotation must go, since they belong to the picture the region had before.
void SpineUtils::setAtlasRegion(engine::AtlasRegion* region, engine::AtlasPage* page) {
    if (!region || !page) return;
    region->width = region->originalWidth = page->width;
    region->height = region->originalHeight = page->height;
    region->offsetX = region->offsetY = 0;
    region->rotate = false;
    region->u = region->v = 0;
    region->u2 = region->v2 = 1;
    // A page an earlier change made goes with its last holder; the atlas keeps its own pages.
    region->page = page;
}

void SpineUtils::clearDisplayTexs() {
    // Drops the records alone; slots keep their pictures, which their pages hold.
    displayTexs().clear();
}

// Changes one slot and leaves the skeleton's current skin alone. The attachment is looked up under
// the slot's name, so the skin must have it under that name. Each failed lookup is logged and
// leaves the slot as it was.
void SpineUtils::changeSkin(engine::SkeletonNode* skeleton, const std::string& skinName, const std::string& slotName) {
    if (!skeleton) return;
    engine::Skin* skin = skeleton->getSkeletonData()->findSkin(skinName);
    if (!skin) {
        ENGINE_LOG("not found skin named : %s!", skinName.c_str());
        return;
    }
    engine::Slot* slot = skeleton->findSlot(slotName);
    if (!slot) {
        ENGINE_LOG("not found slot named : %s!", slotName.c_str());
        return;
    }
    engine::Attachment* attachment = skin->getAttachment(slot->getIndex(), slotName);
    if (!attachment) {
        ENGINE_LOG("not found attachment in skin named : %s!", skinName.c_str());
        return;
    }
    slot->setAttachment(attachment);
}

// Counts the edges met by a ray going right from the point; an odd count means inside. In a square
// from 0 to 10, the ray from (4, 5) meets the right edge alone, so the count is 1. The bounding
// box is tested first and strictly: a point on its border is outside.
bool SpineUtils::isPointInSlot(const engine::Slot* slot, engine::Vec2 point) {
    if (!slot) return false;
    const engine::QuadCorners& q = slot->getCorners();
    float minX = std::min({q.topLeft.x, q.bottomLeft.x, q.topRight.x, q.bottomRight.x});
    float maxX = std::max({q.topLeft.x, q.bottomLeft.x, q.topRight.x, q.bottomRight.x});
    float minY = std::min({q.topLeft.y, q.bottomLeft.y, q.topRight.y, q.bottomRight.y});
    float maxY = std::max({q.topLeft.y, q.bottomLeft.y, q.topRight.y, q.bottomRight.y});
    if (!(point.x > minX && point.x < maxX && point.y > minY && point.y < maxY)) return false;
    int count = 0;
    // The corners must go round the outline; another order would join them across the middle.
    isCross(q.topLeft, q.topRight, point, &count);
    isCross(q.topRight, q.bottomRight, point, &count);
    isCross(q.bottomRight, q.bottomLeft, point, &count);
    isCross(q.bottomLeft, q.topLeft, point, &count);
    return count % 2 == 1;
}

void SpineUtils::isCross(engine::Vec2 a, engine::Vec2 b, engine::Vec2 p, int* count) {
    // Level edges are left out, which also keeps the slope used below from being zero.
    if (!count || a.y == b.y) return;
    float lowY = std::min(a.y, b.y), highY = std::max(a.y, b.y);
    if (p.y < lowY || p.y > highY) return;
    // x of the edge's line at height p.y; a vertical edge has its own x.
    float x = a.x == b.x ? a.x : (p.y - a.y) / ((a.y - b.y) / (a.x - b.x)) + a.x;
    // An edge counts its upper end but not its lower one, so a corner shared by two edges is not
    // counted twice. In a diamond with corners (0, 5), (5, 10), (10, 5) and (5, 0), the ray from
    // (4, 5) meets two edges at (10, 5), and the one below it counts.
    if (p.x <= x && p.y != lowY) ++*count;
}

}  // namespace scribble
