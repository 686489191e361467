/*
 * Shows the scribble canvas as the skin of one skeleton slot and keeps the node over that slot
 * while the skeleton moves. displaySkin points the slot's attachment at an atlas page backed by
 * the canvas texture, and update then follows the attachment every frame, by its quad for a region
 * or its bounding box for a mesh. Both need skeletonAnimation_ and slot_ to be set and do nothing
 * before that. Nodes can also be kept by name in a cache shared by the whole class.
 */
#include "scribble/ScribbleSpineNode.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/animation/Atlas.h"
#include "engine/animation/AtlasPage.h"
#include "engine/animation/AtlasRegion.h"
#include "engine/animation/Bone.h"
#include "engine/animation/MeshAttachment.h"
#include "engine/animation/RegionAttachment.h"
#include "engine/animation/SkeletonNode.h"
#include "engine/animation/Slot.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "scribble/SpineUtils.h"

namespace scribble {

namespace {
// Room for the vertices of the attachments our models have; a larger one grows the buffer.
constexpr std::size_t kReservedVertices = 500;

// Both kinds are handled as MeshAttachment by displaySkin and update.
bool isMesh(const engine::Attachment* attachment) {
    return attachment->getType() == engine::AttachmentType::Mesh ||
           attachment->getType() == engine::AttachmentType::WeightedMesh;
}
}  // namespace

// The map is built on first use. Its entries own their nodes, so a cached node stays alive off the
// stage until it is removed here.
std::map<std::string, engine::Ptr<ScribbleSpineNode>>& ScribbleSpineNode::cache() {
    static std::map<std::string, engine::Ptr<ScribbleSpineNode>> nodes;
    return nodes;
}

ScribbleSpineNode::ScribbleSpineNode() = default;

ScribbleSpineNode::~ScribbleSpineNode() {
    skeletonAnimation_ = nullptr;
    slot_ = nullptr;
}

ScribbleSpineNode* ScribbleSpineNode::create(const engine::Size& size) {
    return adopt(new (std::nothrow) ScribbleSpineNode(), size);
}

ScribbleSpineNode* ScribbleSpineNode::create(const engine::Size& size, const std::string& name) {
    // A name already in the cache returns its node as it is, and the requested size is ignored. A
    // node that could not be created is not stored, so the next call tries again.
    if (ScribbleSpineNode* cached = getScribbleNodeIncache(name)) return cached;
    ScribbleSpineNode* node = create(size);
    if (node) cache()[name] = node;
    return node;
}

ScribbleSpineNode* ScribbleSpineNode::getScribbleNodeIncache(const std::string& name) {
    auto it = cache().find(name);
    // The pointer is borrowed: once the entry is removed, the node lives on only if something else
    // holds it.
    return it == cache().end() ? nullptr : it->second.get();
}

void ScribbleSpineNode::removeScribbleNodeInCache(const std::string& name) {
    cache().erase(name);
}

void ScribbleSpineNode::clearScribbleNodeInCache(const std::string&) {
    // The argument is not used; all entries are dropped, whatever name is given.
    cache().clear();
}

bool ScribbleSpineNode::init(const engine::Size& size) {
    if (!ScribbleTouchNode::init(size)) return false;
    worldVertices_.reserve(kReservedVertices);
    // Touches handled here still reach the listeners behind this node.
    getListener()->setSwallowTouches(false);
    // Without this the engine would not call update and the node would not follow the slot.
    scheduleUpdate();
    return true;
}

engine::AtlasPage* ScribbleSpineNode::createScribbleAtlasPage() const {
    engine::RenderTexture* canvas = getCanvas();
    engine::AtlasPage* page = SpineUtils::copyAtlasPage(skeletonAnimation_ ? skeletonAnimation_->getAtlas() : nullptr,
                                                        nullptr, canvas ? canvas->getTexture() : nullptr);
    page->name = kAtlasPageName;
    return page;
}

void ScribbleSpineNode::displayScribbleAtlasPage(engine::AtlasPage* page, engine::AtlasRegion* region) const {
    SpineUtils::setAtlasRegion(region, page);
}

void ScribbleSpineNode::displaySkin() {
    if (!slot_ || !skeletonAnimation_ || !slot_->getAttachment()) return;
    engine::Attachment* attachment = slot_->getAttachment();
    // The canvas is stored bottom-up: v runs from 1 at the top of the slot to 0 at the bottom.
    if (attachment->getType() == engine::AttachmentType::Region) {
        auto* region = static_cast<engine::RegionAttachment*>(attachment);
        displayScribbleAtlasPage(createScribbleAtlasPage(), region->getRegion());
        // The canvas fills its whole texture upright, so the rotation flag that a packed atlas
        // region may carry is turned off.
        region->setUVs(0, 1, 1, 0, false);
    } else if (isMesh(attachment)) {
        auto* mesh = static_cast<engine::MeshAttachment*>(attachment);
        displayScribbleAtlasPage(createScribbleAtlasPage(), mesh->getRegion());
        mesh->regionU = 0;
        mesh->regionV = 1;
        mesh->regionU2 = 1;
        mesh->regionV2 = 0;
        mesh->regionRotate = false;
        // The fields above take effect only when the vertex coordinates are recomputed, so this
        // comes last. A mesh coordinate of (0.25, 0.25) becomes (0.25, 0.75).
        mesh->updateUVs();
    }
}

void ScribbleSpineNode::update(float) {
    // An animation can empty the slot or change its attachment, so both are looked up every frame.
    // While the slot is empty the node stays where it was.
    if (!slot_ || !skeletonAnimation_ || !slot_->getAttachment()) return;
    engine::Attachment* attachment = slot_->getAttachment();
    if (attachment->getType() == engine::AttachmentType::Region) {
        followRegion();
    } else if (isMesh(attachment)) {
        followMesh();
    }
}

void ScribbleSpineNode::followRegion() {
    auto* region = static_cast<engine::RegionAttachment*>(slot_->getAttachment());
    engine::Vec2 origin = skeletonAnimation_->getPosition();
    engine::QuadCorners quad = region->computeWorldPicture(slot_->getBone()).movedBy(origin);
    // The midpoint of a diagonal is the centre of the quad however it is turned.
    placeAt((quad.topLeft + quad.bottomRight) * 0.5f);
    setScale(slot_->getBone().getScaleX());
    // The right edge's direction; a quad turned counter-clockwise by a gives -a, our clockwise degrees.
    float dy = quad.topRight.y - quad.bottomRight.y;
    float dx = quad.bottomRight.x - quad.topRight.x;
    // An upright quad of height 10 has dx = 0 and dy = 10, giving 0; turned a quarter
    // counter-clockwise it has dx = 10 and dy = 0, giving -90. A right edge of no length has no
    // direction and gives 0.
    setRotation(dx == 0 && dy == 0 ? 0 : -engine::radiansToDegrees(std::atan2(dx, dy)));
}

void ScribbleSpineNode::followMesh() {
    auto* mesh = static_cast<engine::MeshAttachment*>(slot_->getAttachment());
    mesh->computeWorldVertices(*skeletonAnimation_->getSkeleton(), *slot_, worldVertices_);
    // Without vertices the box below would have no extent to measure, so the last placement is
    // kept.
    if (worldVertices_.empty()) return;
    constexpr float kFar = std::numeric_limits<float>::max();
    // The limits start inverted, so the first vertex sets both of them.
    engine::Vec2 low{kFar, kFar}, high{-kFar, -kFar};
    for (engine::Vec2 v : worldVertices_) {
        // Scaling comes before the comparison, so a mirrored skeleton still gives an ordered box:
        // x values 10 and 30 at scale -1 give low -30 and high -10.
        v = {v.x * skeletonAnimation_->getScaleX(), v.y * skeletonAnimation_->getScaleY()};
        low = {std::min(low.x, v.x), std::min(low.y, v.y)};
        high = {std::max(high.x, v.x), std::max(high.y, v.y)};
    }
    placeAt(skeletonAnimation_->getPosition() + (low + high) * 0.5f);
    setScale(slot_->getBone().getScaleX(), slot_->getBone().getScaleY());
    // The box is aligned to the axes and has no angle of its own. The reset also clears a rotation
    // left by followRegion when the slot changes from a region to a mesh.
    setRotation(0);
}

void ScribbleSpineNode::placeAt(engine::Vec2 centre) {
    // setPosition expects the parent's coordinates, so the centre is converted as a world point;
    // without a parent it is used unchanged.
    setPosition(getParent() ? getParent()->convertToNodeSpace(centre) : centre);
}

}  // namespace scribble
