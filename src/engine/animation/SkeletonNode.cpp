/*
 * Loads a skeleton with its atlas, moves its pose forward each frame and hands its slots to the
 * renderer. The update step runs the tracks, lets them write into the skeleton and then recomputes
 * the bones' world transforms; drawing recomputes these once more and goes through the slots in
 * order. A slot ends up as a quad or a triangle list, coloured by the product of node, skeleton,
 * slot and attachment colours. The animation and pose calls use the skeleton data, skeleton and
 * tracks without checking them, so they need a successful initWithFile first.
 */
#include "engine/animation/SkeletonNode.h"

#include <algorithm>

#include "engine/animation/Atlas.h"
#include "engine/animation/MeshAttachment.h"
#include "engine/animation/RegionAttachment.h"
#include "engine/animation/Skeleton.h"
#include "engine/animation/SkeletonData.h"
#include "engine/animation/SkeletonJson.h"
#include "engine/animation/SkeletonTracks.h"
#include "engine/core/Log.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/Texture2D.h"

namespace engine {

namespace {
// Clamps to 0..1 and rounds to nearest: 0.5 gives 127.5 + 0.5 = 128, and 1 gives 255.5, cut to
// 255.
uint8_t toByte(float channel) {
    return static_cast<uint8_t>(std::clamp(channel, 0.0f, 1.0f) * 255 + 0.5f);
}

// Null when the attachment has no region or the region no page; both draw methods then skip the
// slot.
Texture2D* textureOf(const AtlasRegion* region) {
    return region && region->page ? region->page->texture.get() : nullptr;
}
}  // namespace

// Defined here and not in the header, because the unique_ptr members need the complete types to be
// destroyed.
SkeletonNode::SkeletonNode() = default;
SkeletonNode::~SkeletonNode() = default;

// The node comes back autoreleased, so a caller that wants to keep it must retain it or add it to
// a parent. A failed load releases the half-built node.
SkeletonNode* SkeletonNode::createWithFile(const std::string& skeletonFile, const std::string& atlasFile, float scale) {
    auto* node = new SkeletonNode();
    if (node->initWithFile(skeletonFile, atlasFile, scale)) {
        node->autorelease();
        return node;
    }
    node->release();
    return nullptr;
}

bool SkeletonNode::initWithFile(const std::string& skeletonFile, const std::string& atlasFile, float scale) {
    if (!Node::init()) return false;
    atlas_ = Atlas::load(atlasFile);
    if (!atlas_) return false;
    // The reader resolves attachments against the atlas, so the atlas has to be loaded first; the
    // skeleton is in turn built on the data, which must outlive it.
    data_ = SkeletonJson(*atlas_, scale).readFile(skeletonFile);
    if (!data_) return false;
    skeleton_ = std::make_unique<Skeleton>(*data_);
    tracks_ = std::make_unique<SkeletonTracks>();
    // Without this the node's update is not called each frame and the animations stand still.
    scheduleUpdate();
    return true;
}

// The pose does not change here: the animation first shows when the next update applies it. Null
// also comes back for a track number out of range. The tracks own the entry, so the caller must
// not delete it.
TrackEntry* SkeletonNode::setAnimation(int track, const std::string& name, bool loop) {
    const SkeletonAnimation* animation = data_->findAnimation(name);
    if (!animation) {
        ENGINE_WARN("skeleton: no animation named %s", name.c_str());
        return nullptr;
    }
    return tracks_->setAnimation(track, animation, loop);
}

TrackEntry* SkeletonNode::addAnimation(int track, const std::string& name, bool loop, float delay) {
    const SkeletonAnimation* animation = data_->findAnimation(name);
    if (!animation) {
        ENGINE_WARN("skeleton: no animation named %s", name.c_str());
        return nullptr;
    }
    return tracks_->addAnimation(track, animation, loop, delay);
}

TrackEntry* SkeletonNode::getCurrent(int track) const {
    return tracks_->getCurrent(track);
}

void SkeletonNode::clearTrack(int track) {
    tracks_->clearTrack(track);
}

void SkeletonNode::clearTracks() {
    tracks_->clearTracks();
}

void SkeletonNode::setTimeScale(float scale) {
    tracks_->setTimeScale(scale);
}

float SkeletonNode::getTimeScale() const {
    return tracks_->getTimeScale();
}

// The world transforms are recomputed at once, so that bone positions read straight after the call
// match the setup pose.
void SkeletonNode::setToSetupPose() {
    skeleton_->setToSetupPose();
    skeleton_->updateWorldTransform();
}

void SkeletonNode::setBonesToSetupPose() {
    skeleton_->setBonesToSetupPose();
    skeleton_->updateWorldTransform();
}

// Slots carry colour and attachment but no transform, so the bones' world transforms need no
// refresh.
void SkeletonNode::setSlotsToSetupPose() {
    skeleton_->setSlotsToSetupPose();
}

Bone* SkeletonNode::findBone(const std::string& name) const {
    return skeleton_->findBone(name);
}

Slot* SkeletonNode::findSlot(const std::string& name) const {
    return skeleton_->findSlot(name);
}

bool SkeletonNode::setAttachment(const std::string& slotName, const std::string& attachmentName) {
    return skeleton_->setAttachment(slotName, attachmentName);
}

bool SkeletonNode::setSkin(const std::string& skinName) {
    return skeleton_->setSkin(skinName);
}

// The order matters: time moves first, the tracks then write the pose for the new time, and the
// world transforms are derived from that pose. Values the game set by hand on something a playing
// animation keys are overwritten here.
void SkeletonNode::update(float dt) {
    tracks_->update(dt);
    tracks_->apply(*skeleton_);
    skeleton_->updateWorldTransform();
}

void SkeletonNode::draw(Renderer& renderer, const AffineTransform& transform, uint32_t) {
    // Bones the game moved since the last update show, and are measured, as they now stand.
    skeleton_->updateWorldTransform();
    for (const auto& slot : skeleton_->getSlots()) drawSlot(renderer, transform, *slot);
}

// Alpha is the product of the four opacities and also scales each colour channel. With a node red
// of 128, a slot alpha of 0.5 and everything else at full, alpha becomes 128 and red 128 / 255 *
// 0.5, which is 64.
Color4B SkeletonNode::vertexColor(const Slot& slot, const Color4F& attachmentColor) const {
    const Color3B& node = getDisplayedColor();
    const Color4F& skeleton = skeleton_->getColor();
    const Color4F& own = slot.getColor();
    float alpha = getDisplayedOpacity() / 255.0f * skeleton.a * own.a * attachmentColor.a;
    // Pictures are premultiplied, so the colour is too.
    auto channel = [alpha](uint8_t nodeChannel, float a, float b, float c) {
        return toByte(nodeChannel / 255.0f * a * b * c * alpha);
    };
    return {channel(node.r, skeleton.r, own.r, attachmentColor.r),
            channel(node.g, skeleton.g, own.g, attachmentColor.g),
            channel(node.b, skeleton.b, own.b, attachmentColor.b), toByte(alpha)};
}

// The type tag decides the static_cast, so an attachment's getType() must match its real class.
// Both mesh kinds share one path, since computeWorldVertices is virtual. Bounding boxes are never
// drawn.
void SkeletonNode::drawSlot(Renderer& renderer, const AffineTransform& transform, Slot& slot) {
    Attachment* attachment = slot.getAttachment();
    if (!attachment) return;
    switch (attachment->getType()) {
        case AttachmentType::Region:
            return drawRegion(renderer, transform, slot, *static_cast<RegionAttachment*>(attachment));
        case AttachmentType::Mesh:
        case AttachmentType::WeightedMesh:
            return drawMesh(renderer, transform, slot, *static_cast<MeshAttachment*>(attachment));
        case AttachmentType::BoundingBox:
            return;
    }
}

// The corners are recorded before the early returns, so a region that is transparent or lacks a
// texture still reports where it stands.
void SkeletonNode::drawRegion(Renderer& renderer, const AffineTransform& transform, Slot& slot,
                              const RegionAttachment& region) {
    // Scenes place things by the whole picture of a slot, whatever the atlas trimmed off it.
    slot.setCorners(region.computeWorldPicture(slot.getBone()).movedBy(getPosition()));
    // These are the corners actually drawn. They leave out the node's position, because the
    // transform given to the renderer places them.
    QuadCorners corners = region.computeWorldVertices(slot.getBone());
    Texture2D* texture = textureOf(region.getRegion());
    Color4B color = vertexColor(slot, region.color);
    // Alpha is tested after rounding to a byte, so a product of 0.001 (0.255 + 0.5, cut to 0)
    // already counts as invisible.
    if (!texture || color.a == 0) return;
    if (renderer.drawsNothing(*texture, getGLProgramState(), slot.getData().blendFunc())) return;
    const QuadCorners& uvs = region.getUVs();
    Quad2D quad{{corners.topLeft, color, uvs.topLeft},
                {corners.bottomLeft, color, uvs.bottomLeft},
                {corners.topRight, color, uvs.topRight},
                {corners.bottomRight, color, uvs.bottomRight}};
    renderer.addQuad(texture->getName(), getGLProgramState(), slot.getData().blendFunc(), quad, transform,
                     getGlobalZOrder());
}

// Unlike drawRegion this records no corners, so a slot that switches from a region to a mesh keeps
// those of the last region.
void SkeletonNode::drawMesh(Renderer& renderer, const AffineTransform& transform, const Slot& slot,
                            const MeshAttachment& mesh) {
    Texture2D* texture = textureOf(mesh.getRegion());
    Color4B color = vertexColor(slot, mesh.color);
    const std::vector<Vec2>& uvs = mesh.getUVs();
    // A mesh the game changed without updating its texture coordinates draws nothing.
    if (!texture || color.a == 0 || mesh.triangles.empty() || uvs.size() != mesh.getVertexCount()) return;
    // Asked before the vertices are computed, so a skipped mesh costs no bone maths.
    if (renderer.drawsNothing(*texture, getGLProgramState(), slot.getData().blendFunc())) return;
    mesh.computeWorldVertices(*skeleton_, slot, worldScratch_);
    // The attachment decides how many vertices it writes, a weighted mesh by its influence lists,
    // so the count is checked again before vertices and texture coordinates are paired by index.
    if (worldScratch_.size() != uvs.size()) return;
    vertexScratch_.resize(uvs.size());
    for (std::size_t i = 0; i < uvs.size(); ++i) vertexScratch_[i] = {worldScratch_[i], color, uvs[i]};
    // Points into vertexScratch_ and the mesh's own index list without copying; the next mesh
    // drawn overwrites the scratch buffer.
    Triangles2D triangles{vertexScratch_.data(), static_cast<uint32_t>(vertexScratch_.size()), mesh.triangles.data(),
                          static_cast<uint32_t>(mesh.triangles.size())};
    renderer.addTriangles(texture->getName(), getGLProgramState(), slot.getData().blendFunc(), triangles, transform,
                          getGlobalZOrder());
}

}  // namespace engine
