/*
 * Erases from the canvases of several bones with one stroke. dataRefresh hands the bone list to
 * canvases_ and looks for the canvases already there; each down looks again, since a canvas may be
 * made after the data was set. The down then arms the eraser, and the moves draw with it on what
 * canvases_ holds by then.
 */
#include "tools/logics/Logic_11.h"

#include "engine/animation/Armature.h"
#include "engine/animation/ArmatureBone.h"
#include "scribble/ScribbleArmatureNode.h"
#include "tools/core/LogicData.h"
#include "tools/core/ToolBean.h"
#include "tools/logics/BoneCanvas.h"

namespace tools {

using scribble::Scribble;

Logic_11::~Logic_11() = default;

void Logic_11::dataRefresh() {
    OperateLogic::dataRefresh();
    if (!bean_) return;
    armature_ = BoneCanvas::armatureOf(bean_);
    if (canvases_.expect(bean_->boneName)) addScibbleNodeByName();
}

void Logic_11::addScibbleNodeByName() {
    if (!armature_) return;
    canvases_.adoptFound([this](const std::string& name) { return BoneCanvas::on(armature_->getBone(name)); });
}

void Logic_11::touchDown(const engine::Vec2& point) {
    OperateLogic::touchDown(point);
    // The search comes before armWipe, so that a canvas found only at this down gets the eraser in
    // time for the first move.
    addScibbleNodeByName();
    if (bean_) canvases_.armWipe(bean_->brushPath);
    sendLogicEvent(kLogicBeginEvent, bean_ ? bean_->boneName : "");
}

void Logic_11::touchMove(const engine::Vec2& previous, const engine::Vec2& current) {
    OperateLogic::touchMove(previous, current);
    canvases_.paint(previous, current);
}

void Logic_11::touchEnd(const engine::Vec2& point) {
    OperateLogic::touchEnd(point);
    sendLogicEvent(kLogicDoneEvent, bean_ ? bean_->boneName : "");
}

void MyLogic_11::touchEnd(const engine::Vec2& point) {
    OperateLogic::touchEnd(point);
    for (const auto& canvas : canvases_.canvases()) canvas->useBrush(bean_->brushPath, Scribble::MaskErase, 1.0f);
    sendLogicEvent(kLogicDoneEvent, bean_ ? bean_->boneName : "");
}

void Logic_11::addScibbleNode(scribble::ScribbleArmatureNode* canvas) {
    canvases_.adopt(canvas);
}

TOOLS_REGISTER(Logic_11)
TOOLS_REGISTER(MyLogic_11)

}  // namespace tools
