/*
 * Wipes several slot canvases with one stroke. A refresh reads the slot names and adopts the
 * canvases that already exist; each down tries the remaining names again, arms what it has for
 * erasing, and the moves then paint on all of them. The begin and done events go out even when no
 * canvas was found.
 */
#include "tools/logics/SpineLogic2.h"

#include "engine/animation/SkeletonNode.h"
#include "scribble/ScribbleSpineNode.h"
#include "tools/core/LogicData.h"
#include "tools/core/ToolBean.h"
#include "tools/logics/BoneCanvas.h"

namespace tools {

SpineLogic2::~SpineLogic2() = default;

void SpineLogic2::dataRefresh() {
    OperateLogic::dataRefresh();
    if (!bean_) return;
    skeleton_ = dynamic_cast<engine::SkeletonNode*>(bean_->operateNode);
    if (!skeleton_) {
        ENGINE_LOG("%s", BoneCanvas::kWrongModel);
        return;
    }
    if (canvases_.expect(bean_->boneName)) addScibbleNodeByName();
}

void SpineLogic2::addScibbleNodeByName() {
    if (!skeleton_) return;
    canvases_.adoptFound([this](const std::string& name) -> scribble::ScribbleSpineNode* {
        // The cache is searched by name alone, so this check leaves a name pending when this
        // skeleton has no such slot.
        if (!skeleton_->findSlot(name)) return nullptr;
        return scribble::ScribbleSpineNode::getScribbleNodeIncache(name);
    });
}

void SpineLogic2::touchDown(const engine::Vec2& point) {
    OperateLogic::touchDown(point);
    // Must come before armWipe, so that a canvas made since the last down is armed for this very
    // stroke.
    addScibbleNodeByName();
    if (bean_) canvases_.armWipe(bean_->brushPath);
    sendLogicEvent(kLogicBeginEvent, bean_ ? bean_->boneName : "");
}

void SpineLogic2::touchMove(const engine::Vec2& previous, const engine::Vec2& current) {
    OperateLogic::touchMove(previous, current);
    canvases_.paint(previous, current);
}

void SpineLogic2::touchEnd(const engine::Vec2& point) {
    OperateLogic::touchEnd(point);
    sendLogicEvent(kLogicDoneEvent, bean_ ? bean_->boneName : "");
}

void SpineLogic2::addScibbleNode(scribble::ScribbleSpineNode* canvas) {
    // Takes the canvas without the slot check or the name list; one already held is not added
    // twice.
    canvases_.adopt(canvas);
}

TOOLS_REGISTER(SpineLogic2)

}  // namespace tools
