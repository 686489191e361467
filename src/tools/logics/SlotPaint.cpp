/*
 * Finds a slot's canvas in the shared cache or builds one, then gives it the target and brush that
 * strokes use. Callers set targetPath first, then call setUp, then rearm at a down and paint on
 * the moves. The canvas is held weakly, so the stroke calls do nothing once it is gone.
 */
#include "tools/logics/SlotPaint.h"

#include <cstdio>

#include "engine/animation/SkeletonNode.h"
#include "engine/core/Log.h"
#include "scribble/ScribbleSpineNode.h"
#include "tools/core/OperateLogic.h"
#include "tools/core/ToolBean.h"
#include "tools/logics/BoneCanvas.h"

namespace tools {

using scribble::Scribble;

engine::Slot* SlotPaint::findSlot(const ToolBean* bean, bool quietWithoutSlot) {
    // Overwritten on every call, so a failed lookup leaves no earlier model behind in skeleton.
    skeleton = bean ? dynamic_cast<engine::SkeletonNode*>(bean->operateNode) : nullptr;
    if (!skeleton) {
        ENGINE_LOG("%s", BoneCanvas::kWrongModel);
        return nullptr;
    }
    engine::Slot* slot = skeleton->findSlot(bean->boneName);
    if (!slot && !quietWithoutSlot) ENGINE_LOG(BoneCanvas::kNoBone, bean->boneName.c_str());
    return slot;
}

void SlotPaint::setUp(const ToolBean* bean, const Recipe& recipe) {
    engine::Slot* slot = findSlot(bean, recipe.quietWithoutSlot);
    if (!slot) return;
    if (auto* cached = scribble::ScribbleSpineNode::getScribbleNodeIncache(bean->boneName)) {
        canvas = cached;
        // Neither recipe step runs on a cached canvas, and its z stays as it was made. With
        // armCached false it also keeps the target and brush it last had.
        if (!recipe.armCached) return;
        cached->useTarget(targetPath);
        cached->useBrush(bean->brushPath, recipe.brush, 1.0f);
        return;
    }
    canvas = create(bean, slot, recipe);
}

scribble::ScribbleSpineNode* SlotPaint::create(const ToolBean* bean, engine::Slot* slot, const Recipe& recipe) {
    auto size = BoneCanvas::pictureSize(targetPath);
    // Without a picture size there is no canvas, and setUp then stores null.
    if (!size) return nullptr;
    auto* made = scribble::ScribbleSpineNode::create(*size, bean->boneName);
    if (!made) return nullptr;
    made->setSkeletonAnimation(skeleton);
    made->setSlot(slot);
    made->displaySkin();
    made->setIgnoreAnchorPointForPosition(false);
    // beforeShowing replaces the default arming below, so a recipe that sets it must give the
    // canvas its target and brush itself.
    if (recipe.beforeShowing) {
        recipe.beforeShowing(made);
    } else {
        made->useTarget(targetPath);
        made->useBrush(bean->brushPath, recipe.brush, 1.0f);
        made->disable();
        made->setBrushSolid(true, 1.0f);
    }
    if (engine::Node* parent = skeleton->getParent()) parent->addChild(made, recipe.z);
    // Comes after addChild, so the step can already use the canvas's parent if the skeleton has
    // one.
    if (recipe.afterShowing) recipe.afterShowing(made);
    return made;
}

void SlotPaint::rearm(OperateLogic& logic, Scribble::BrushType type, const std::string& reloadBrush) {
    auto* held = canvas.get();
    if (!held) return;
    held->useTarget(targetPath);
    // An empty reloadBrush passes the blend alone and names no picture to load.
    if (reloadBrush.empty()) {
        held->useBrush(type);
    } else {
        held->useBrush(reloadBrush, type, 1.0f);
    }
    held->getScribble()->setTargetSolid(true, 1.0f);
    logic.addResult(held);
}

void SlotPaint::paint(const engine::Vec2& previous, const engine::Vec2& current) const {
    if (auto* held = canvas.get()) held->paint(previous, current);
}

void SlotPaint::retarget() const {
    if (auto* held = canvas.get()) held->useTarget(targetPath);
}

void SlotPaint::fadeAway() const {
    BoneCanvas::fadeAway(canvas.get());
}

std::string SlotPaint::format(const char* pattern, const std::string& text, long index) {
    char path[256];
    // The pattern must take the text first and the long second: "makeup/%s/%ld.png" with "lip" and
    // 3 gives "makeup/lip/3.png". snprintf cuts a longer path to 255 characters and a terminator.
    std::snprintf(path, sizeof path, pattern, text.c_str(), index);
    return path;
}

std::string SlotPaint::format(const char* pattern, long index) {
    char path[256];
    std::snprintf(path, sizeof path, pattern, index);
    return path;
}

}  // namespace tools
