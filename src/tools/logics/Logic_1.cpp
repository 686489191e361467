/*
 * Paints a picture through a brush onto a canvas shown by a bone. A down finds or creates the
 * canvas, moves paint on it, and clearing fades it away. The subclasses differ in clearing at each
 * lift.
 */
#include "tools/logics/Logic_1.h"

#include "engine/animation/Armature.h"
#include "engine/animation/ArmatureBone.h"
#include "scribble/ScribbleArmatureNode.h"
#include "tools/core/ToolBean.h"
#include "tools/logics/BoneCanvas.h"

namespace tools {

using scribble::Scribble;

void Logic_1::dataRefresh() {
    OperateLogic::dataRefresh();
    if (bean_) armature_ = BoneCanvas::armatureOf(bean_);
}

void Logic_1::touchDown(const engine::Vec2& point) {
    OperateLogic::touchDown(point);
    // The canvas is held weakly, so this search runs again whenever it has gone.
    if (!canvas_.get() && armature_ && bean_) {
        engine::ArmatureBone* bone = armature_->getBone(bean_->boneName);
        if (!bone) return;
        // A canvas another logic left on the bone is taken over and armed at once; only a newly
        // created one returns without arming.
        canvas_ = BoneCanvas::on(bone);
        if (!canvas_.get()) return createCanvas(bone);
    }
    if (auto* canvas = canvas_.get()) arm(canvas);
}

void Logic_1::touchMove(const engine::Vec2& previous, const engine::Vec2& current) {
    OperateLogic::touchMove(previous, current);
    if (auto* canvas = canvas_.get()) canvas->paint(previous, current);
}

void Logic_1::clearResults() {
    // The results are dropped immediately, while the paint itself takes the fade's time to go.
    results_.clear();
    BoneCanvas::fadeAway(canvas_.get());
}

void Logic_1::createCanvas(engine::ArmatureBone* bone) {
    auto size = BoneCanvas::pictureSize(bean_->targetPath);
    // Without a loadable picture there is no size and no canvas; the next down tries again.
    if (!size) return;
    auto* canvas = scribble::ScribbleArmatureNode::create(*size);
    if (!canvas) return;
    canvas->setBone(bone);
    BoneCanvas::showOn(canvas, bone);
    canvas->setArmatureTransform(armature_->getNodeToWorldTransform());
    canvas->disable();
    canvas->useTarget(bean_->targetPath);
    canvas->useBrush(bean_->brushPath, Scribble::Paint, 1.0f);
    BoneCanvas::smooth(canvas);
    canvas_ = canvas;
}

void Logic_1::arm(scribble::ScribbleArmatureNode* canvas) {
    // Set anew at each down, since another logic may have changed target or brush on a shared
    // canvas.
    canvas->useTarget(bean_->targetPath);
    canvas->useBrush(bean_->brushPath, Scribble::Paint, 1.0f);
    canvas->setBrushSolid(true, 1.0f);
    canvas->setBrushAlphaTestValue(0);
    addResult(canvas);
}

void Logic_9::touchEnd(const engine::Vec2& point) {
    OperateLogic::touchEnd(point);
    // The base class handles the lift first, while the results are still there.
    clearResults();
}

void MyLogic_e1::touchEnd(const engine::Vec2& point) {
    OperateLogic::touchEnd(point);
    clearResults();
}

void MyLogic_e1::clearResults() {
    Logic_1::clearResults();
}

TOOLS_REGISTER(Logic_1)
TOOLS_REGISTER(Logic_9)
TOOLS_REGISTER(MyLogic_e1)

}  // namespace tools
