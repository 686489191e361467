#include "framework/helpers/BoneDisplays.h"

#include "engine/animation/Armature.h"
#include "engine/animation/ArmatureBone.h"
#include "engine/core/Log.h"
#include "engine/graphics/BlendFunc.h"
#include "engine/scene/Node.h"

namespace framework {

void BoneDisplays::setPremultipliedBlend(engine::Armature* armature) {
    if (!armature) return;
    for (const auto& [name, bone] : armature->getBoneMap()) bone->setBlendFunc(engine::BlendFunc::ALPHA_PREMULTIPLIED);
}

bool BoneDisplays::dressWithScale(engine::Armature* armature, const std::string& boneName, engine::Node* node,
                                  float scale, bool scaleNode) {
    if (!armature || !node) return false;
    engine::ArmatureBone* bone = armature->getBone(boneName);
    if (!bone) {
        engine::logf(engine::LogLevel::Warning, "No bone %s to dress", boneName.c_str());
        return false;
    }
    const engine::BonePose& setup = bone->getBoneData().bone.setup;
    node->setPosition(setup.x * (1 - scale), setup.y * (1 - scale));
    if (scaleNode) node->setScale(scale);
    bone->addDisplay(node, 0);
    bone->changeDisplayWithIndex(0);
    return true;
}

engine::Vec2 BoneDisplays::displayCentreInWorld(const engine::ArmatureBone& bone) {
    engine::Node* display = bone.getDisplayRenderNode();
    if (!display) return bone.getNodeToWorldTransform().apply(engine::Vec2{0, 0});
    const engine::Size& size = display->getContentSize();
    return (bone.getNodeToWorldTransform() * display->getNodeToParentTransform())
        .apply(engine::Vec2{size.width / 2, size.height / 2});
}

}  // namespace framework
