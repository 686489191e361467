/*
 * Keeps a paintable canvas attached to an armature bone. Touch points pass through
 * positionInArmature before the base class paints them, while drawing goes through visit and
 * getNodeToParentTransform, which join the bone's current transform to the stored skin placement.
 * The bone is held by a plain pointer and must stay alive while it is set here.
 */
#include "scribble/ScribbleArmatureNode.h"

#include <cmath>

#include "engine/animation/ArmatureBone.h"
#include "engine/core/Log.h"
#include "engine/input/EventListenerTouchOneByOne.h"

namespace scribble {

namespace {
constexpr const char* kNoBone = "bone can not be null";
constexpr float kDegreesPerRadian = 57.29578f;
}  // namespace

ScribbleArmatureNode* ScribbleArmatureNode::create(const engine::Size& size) {
    return adopt(new (std::nothrow) ScribbleArmatureNode(), size);
}

bool ScribbleArmatureNode::init(const engine::Size& size) {
    if (!ScribbleTouchNode::init(size)) return false;
    // Lets touches that this canvas takes go on to other listeners as well.
    getListener()->setSwallowTouches(false);
    return true;
}

std::optional<engine::Vec2> ScribbleArmatureNode::positionInArmature(engine::Vec2 p) const {
    const engine::AffineTransform& t = armatureTransform_;
    if (t.a == 0 || t.d == 0) return std::nullopt;
    // With a scale of 2 and a translation of 100, x = 140 becomes 20.
    return engine::Vec2{(p.x - t.tx) / t.a, (p.y - t.ty) / t.d};
}

void ScribbleArmatureNode::paint(engine::Vec2 point) {
    // The call names the base class, since a plain paint would come straight back to this
    // override.
    if (auto mapped = positionInArmature(point)) ScribbleNode::paint(*mapped);
}

void ScribbleArmatureNode::paint(engine::Vec2 from, engine::Vec2 to) {
    auto mappedFrom = positionInArmature(from), mappedTo = positionInArmature(to);
    if (mappedFrom && mappedTo) ScribbleNode::paint(*mappedFrom, *mappedTo);
}

void ScribbleArmatureNode::paint(const std::vector<engine::Vec2>& points) {
    std::vector<engine::Vec2> mapped;
    mapped.reserve(points.size());
    for (engine::Vec2 p : points) {
        if (auto m = positionInArmature(p)) mapped.push_back(*m);
    }
    ScribbleNode::paint(mapped);
}

void ScribbleArmatureNode::setSkinData(const SkinData& data) {
    skinData_ = data;
    setScale(data.scaleX, data.scaleY);
    // Our nodes turn as one: the x skew gives the turn, the y skew the shear left over.
    setRotation(data.skewX * kDegreesPerRadian);
    // Must follow setRotation, whose result it subtracts. For a pure turn, such as skewX 0.5 and
    // skewY -0.5, both terms are about 28.65 degrees and the skew left is 0.
    setSkewY(-data.skewY * kDegreesPerRadian - getRotation());
    setPosition(data.x, data.y);
    hasBoneTransform_ = false;
    // A snapshot of the skin placement alone. updateTransform later overwrites the node's position
    // and rotation, and working from the snapshot keeps the bone's movement from being added
    // twice.
    skinTransform_ = Node::getNodeToParentTransform();
    // Expects a bone to be set already, and asserts otherwise.
    updateArmatureTransform();
}

void ScribbleArmatureNode::setBone(engine::ArmatureBone* bone) {
    ENGINE_ASSERT(bone, kNoBone);
    bone_ = bone;
    if (bone_) updateArmatureTransform();
}

// Stores no matrix, only the flag that lets the bone take part; getNodeToParentTransform asks the
// bone afresh at each call.
void ScribbleArmatureNode::updateArmatureTransform() {
    if (!bone_) {
        ENGINE_ASSERT(false, kNoBone);
        return;
    }
    hasBoneTransform_ = true;
}

void ScribbleArmatureNode::setAdditionalTransform(const engine::AffineTransform*) {
    updateArmatureTransform();
}

engine::AffineTransform ScribbleArmatureNode::getNodeToParentTransform() const {
    if (!hasBoneTransform_ || !bone_) return Node::getNodeToParentTransform();
    return bone_->getNodeToArmatureTransform() * skinTransform_;
}

void ScribbleArmatureNode::updateTransform() {
    if (!isVisible()) {
        setScale(0);
        return;
    }
    engine::AffineTransform t = getNodeToParentTransform();
    if (!hasBoneTransform_) return;
    setPosition(t.tx, t.ty);
    setRotation(t.a == 0 ? 0 : std::atan(t.b / t.a) * kDegreesPerRadian);
}

void ScribbleArmatureNode::visit(engine::Renderer& renderer, const engine::AffineTransform& parentTransform,
                                 uint32_t parentFlags) {
    // Runs before the visibility test, so that a hidden canvas still gets its scale of 0.
    updateTransform();
    if (!isVisible()) return;
    // The armature hands its displays the armature's world times the bone's; the bone is in our own transform.
    engine::AffineTransform armatureWorld =
        hasBoneTransform_ && bone_ ? parentTransform * bone_->getNodeToArmatureTransform().inverse() : parentTransform;
    // The bone can move without any setter of this node being called, so the transform is marked
    // dirty on every visit.
    Node::visit(renderer, armatureWorld, parentFlags | engine::kDrawFlagTransformDirty);
}

}  // namespace scribble
