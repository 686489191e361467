/*
 * Adds a list of displays to a bone, with one index choosing which is shown and -1 showing none. A
 * blend function, once set, goes to the sprites already listed and to those added later.
 */
#include "engine/animation/ArmatureBone.h"

#include "engine/animation/Armature.h"
#include "engine/core/Log.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Node.h"

namespace engine {

// The data is kept by reference, so the armature data it belongs to must outlive the bone and its
// bone list must not be changed.
ArmatureBone::ArmatureBone(const ArmatureBoneData& data, ArmatureBone* parent, Armature& armature)
    : Bone(data.bone, parent), boneData_(data), armature_(armature) {}

ArmatureBone::~ArmatureBone() = default;

namespace {
void blendPicture(Node* display, const BlendFunc& blend) {
    if (auto* sprite = dynamic_cast<Sprite*>(display)) sprite->setBlendFunc(blend);
}
}  // namespace

void ArmatureBone::setBlendFunc(const BlendFunc& blend) {
    blend_ = blend;
    blendSet_ = true;
    for (const Ptr<Node>& display : displays_) blendPicture(display, blend);
}

void ArmatureBone::addDisplay(Node* display, int index) {
    if (!display) return;
    if (blendSet_) blendPicture(display, blend_);
    // A negative index falls through to the append, just like one past the end.
    if (index >= 0 && static_cast<std::size_t>(index) < displays_.size()) {
        displays_[static_cast<std::size_t>(index)] = display;
    } else {
        displays_.push_back(display);
    }
}

void ArmatureBone::changeDisplayWithIndex(int index) {
    // Adding displays has to come before choosing one, or the request is refused and the old index
    // stays.
    if (index != ArmatureBoneData::kHidden && !getDisplay(index)) {
        ENGINE_WARN("armature bone %s has no display %d", getName().c_str(), index);
        return;
    }
    displayIndex_ = index;
}

Node* ArmatureBone::getDisplay(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= displays_.size()) return nullptr;
    return displays_[static_cast<std::size_t>(index)].get();
}

// Read right to left: bone space to armature space, then armature space to world.
AffineTransform ArmatureBone::getNodeToWorldTransform() const {
    return armature_.getNodeToWorldTransform() * getWorldTransform();
}

}  // namespace engine
