/*
 * Builds a node from named armature data: one bone per data entry, one skin per picture, and an
 * animation that poses them. Each update runs pose, then transforms, then callbacks, and drawing
 * recomputes the transforms once more. The bones belong to one list in parent-first order, while
 * the name map and the draw order hold plain pointers into it.
 */
#include "engine/animation/Armature.h"

#include <algorithm>

#include "engine/animation/ArmatureAnimation.h"
#include "engine/animation/ArmatureBone.h"
#include "engine/animation/ArmatureData.h"
#include "engine/animation/ArmatureDataManager.h"
#include "engine/animation/ArmatureSkin.h"
#include "engine/core/Log.h"

namespace engine {

Armature::Armature() = default;
Armature::~Armature() = default;

Armature* Armature::create(const std::string& name) {
    auto* armature = new Armature();
    if (armature->initWithName(name)) {
        armature->autorelease();
        return armature;
    }
    // The reference that came with new is still held here, so giving it up destroys the failed
    // armature.
    armature->release();
    return nullptr;
}

bool Armature::initWithName(const std::string& name) {
    if (!Node::init()) return false;
    data_ = ArmatureDataManager::getInstance()->getArmatureData(name);
    if (!data_) {
        ENGINE_WARN("no armature named %s has been added", name.c_str());
        return false;
    }
    animation_ = std::make_unique<ArmatureAnimation>(*this);
    makeBones();
    updateBones();
    scheduleUpdate();
    return true;
}

void Armature::makeBones() {
    for (const ArmatureBoneData& data : data_->bones) {
        // The parent comes earlier in the data, so its bone has already been made.
        ArmatureBone* parent = data.bone.parent == BoneData::kNoParent ? nullptr : bones_[data.bone.parent].get();
        auto bone = std::make_unique<ArmatureBone>(data, parent, *this);
        makeDisplays(*bone);
        boneMap_[data.bone.name] = bone.get();
        drawOrder_.push_back(bone.get());
        bones_.push_back(std::move(bone));
    }
    // A stable sort keeps bones of equal z in file order: z values 0, 2, 0 draw bones 0, 2, 1.
    std::stable_sort(drawOrder_.begin(), drawOrder_.end(),
                     [](const ArmatureBone* a, const ArmatureBone* b) { return a->getZ() < b->getZ(); });
}

void Armature::makeDisplays(ArmatureBone& bone) {
    for (const ArmatureDisplayData& display : bone.getBoneData().displays) {
        ArmatureSkin* skin = ArmatureSkin::create(display.image, display.name);
        const BonePose& placement = display.placement;
        skin->setPosition(placement.x, placement.y);
        skin->setRotation(-placement.rotation);  // counter-clockwise in the file, clockwise on a node
        skin->setScale(placement.scaleX, placement.scaleY);
        skin->setAnchorPoint(display.anchor);
        bone.addDisplay(skin, static_cast<int>(bone.getDisplayCount()));
    }
    // Must follow the loop, since a bone refuses an index it has no display for; -1 passes and
    // leaves the bone hidden.
    bone.changeDisplayWithIndex(bone.getBoneData().display);
}

const std::string& Armature::getArmatureName() const {
    return data_->getName();
}

ArmatureBone* Armature::getBone(const std::string& name) const {
    auto it = boneMap_.find(name);
    return it == boneMap_.end() ? nullptr : it->second;
}

void Armature::updateBones() {
    // List order matters: each parent's world is computed before its children use it.
    for (auto& bone : bones_) bone->updateWorldTransform();
}

void Armature::update(float dt) {
    animation_->update(dt);
    updateBones();
    // Callbacks come last, so they see bones whose transforms match the new pose.
    animation_->dispatchEvents();
}

void Armature::draw(Renderer& renderer, const AffineTransform& transform, uint32_t flags) {
    // Bones the game moved since the last update show as they now stand.
    updateBones();
    for (ArmatureBone* bone : drawOrder_) {
        Node* display = bone->getDisplayRenderNode();
        // The bone can move while the display's own transform stays the same, so the dirty flag is
        // forced to make the display follow.
        if (display) display->visit(renderer, transform * bone->getWorldTransform(), flags | kDrawFlagTransformDirty);
    }
}

}  // namespace engine
