/*
 * Finds, places, smooths and empties the canvases that armature logics paint on. All functions are
 * static and keep no state: the canvas is looked up through the bone's current display, so logics
 * working on the same bone can share one.
 */
#include "tools/logics/BoneCanvas.h"

#include "engine/actions/Actions.h"
#include "engine/animation/Armature.h"
#include "engine/animation/ArmatureBone.h"
#include "engine/core/Log.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/TextureCache.h"
#include "engine/scene/Director.h"
#include "scribble/ScribbleArmatureNode.h"
#include "tools/core/ToolBean.h"

namespace tools {

namespace {
constexpr float kFade = 0.3f;
}

// A null bean and a model of another type end the same way, as null.
engine::Armature* BoneCanvas::armatureOf(const ToolBean* bean, bool complain) {
    auto* armature = bean ? dynamic_cast<engine::Armature*>(bean->operateNode) : nullptr;
    if (!armature && complain) ENGINE_LOG("%s", kWrongModel);
    return armature;
}

engine::Vec2 BoneCanvas::displayToWorld(engine::ArmatureBone* bone, engine::Vec2 point) {
    engine::Node* display = bone->getDisplayRenderNode();
    engine::AffineTransform local = display ? display->getNodeToParentTransform() : engine::AffineTransform{};
    // The right-hand transform applies first: the point goes from the display into the bone, then
    // from the bone into the world. Without a display the local step is the identity.
    return (bone->getNodeToWorldTransform() * local).apply(point);
}

scribble::ScribbleArmatureNode* BoneCanvas::on(engine::ArmatureBone* bone) {
    return bone ? dynamic_cast<scribble::ScribbleArmatureNode*>(bone->getDisplayRenderNode()) : nullptr;
}

std::optional<engine::Size> BoneCanvas::pictureSize(const std::string& path) {
    if (path.empty()) return std::nullopt;
    engine::Texture2D* texture = engine::Director::getInstance()->getTextureCache()->addImage(path);
    if (!texture) return std::nullopt;
    return texture->getContentSize();
}

void BoneCanvas::showOn(scribble::ScribbleArmatureNode* canvas, engine::ArmatureBone* bone) {
    // Adding at index 0 does not by itself choose what is shown, so the index is switched as well.
    bone->addDisplay(canvas, 0);
    bone->changeDisplayWithIndex(0);
}

void BoneCanvas::smooth(scribble::ScribbleArmatureNode* canvas) {
    if (engine::RenderTexture* picture = canvas->getCanvas()) picture->getTexture()->setAntiAliasTexParameters();
}

void BoneCanvas::fadeAway(scribble::ScribbleNode* canvas) {
    if (!canvas || !canvas->getCanvas()) return;
    // Actions advance only on a running node, so the canvas is entered here and left again in the
    // callback.
    canvas->onEnter();
    engine::Sprite* shown = canvas->getCanvas()->getSprite();
    // A fade still running from an earlier clear would end by taking the canvas out of the running ones and
    // so freeze this one half way: this fade replaces it.
    shown->stopAllActions();
    // The canvas may be gone before the fade ends, hence the weak pointer. It is emptied before
    // the opacity returns to 255, so the old paint does not flash up again.
    auto emptied = [held = engine::WeakPtr<scribble::ScribbleNode>(canvas)] {
        scribble::ScribbleNode* canvas = held.get();
        if (!canvas) return;
        canvas->resetCanvas();
        canvas->getCanvas()->getSprite()->setOpacity(255);
        canvas->onExit();
    };
    shown->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::FadeOut::create(kFade), engine::TintTo::create(kFade, 0, 0, 0)),
        engine::CallFunc::create(emptied)));
}

}  // namespace tools
