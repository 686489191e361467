/*
 * Rubs paint off one bone's canvas at the pace of a timer. dataRefresh finds the canvas or makes
 * one, a down arms the eraser and starts the timer, moves only store the latest segment, and
 * schdulePaint draws it until the finger lifts. RinsingErase runs a second timer beside it that
 * hands results_ to its rinse.
 */
#include "tools/logics/Logic_2.h"

#include "engine/animation/Armature.h"
#include "engine/animation/ArmatureBone.h"
#include "scribble/ScribbleArmatureNode.h"
#include "tools/core/LogicData.h"
#include "tools/core/ToolBean.h"
#include "tools/logics/BoneCanvas.h"

namespace tools {

using scribble::Scribble;

namespace {
// The names are the keys by which touchEnd stops what a down started; the two must differ, as both
// timers run on the same object in RinsingErase.
constexpr const char* kPaintTimer = "schdulePaint";
constexpr const char* kRinseTimer = "checkBubbles";
constexpr float kPaintEvery = 0.05f, kRinseEvery = 0.1f, kClearFade = 0.1f;
// A non-solid dab at this rate leaves 90 % of what it passes over.
constexpr float kRubRate = 0.1f, kRubAlphaTest = 0.99f;
}  // namespace

void Logic_2::dataRefresh() {
    OperateLogic::dataRefresh();
    if (!bean_) return;
    armature_ = BoneCanvas::armatureOf(bean_);
    if (!armature_) return;
    engine::ArmatureBone* bone = armature_->getBone(bean_->boneName);
    // Without a measurable target picture no canvas can be sized, so only one already on the bone
    // is taken. If there is none yet, touchDown looks again.
    if (!BoneCanvas::pictureSize(bean_->targetPath)) {
        canvas_ = BoneCanvas::on(bone);
        return;
    }
    if (bone) setUpCanvas(bone);
}

// The canvas starts with the target picture painted in, one dab of it at the armature's place; rubbing
// takes that away.
void Logic_2::setUpCanvas(engine::ArmatureBone* bone) {
    scribble::ScribbleArmatureNode* canvas = BoneCanvas::on(bone);
    bool found = canvas != nullptr;
    if (!found) {
        // The size is dereferenced unchecked: dataRefresh calls this only after pictureSize has
        // given one for the same path.
        canvas = scribble::ScribbleArmatureNode::create(*BoneCanvas::pictureSize(bean_->targetPath));
        if (!canvas) return;
        canvas->disable();
    }
    canvas->useTarget(bean_->targetPath);
    canvas->useBrush(bean_->targetPath, Scribble::Paint, 1.0f);
    canvas->setArmatureTransform(armature_->getNodeToWorldTransform());
    if (!found) BoneCanvas::showOn(canvas, bone);
    canvas->paint(armature_->getPosition());
    canvas->setBone(bone);
    BoneCanvas::smooth(canvas);
    // The picture must not stay the brush, or the next stroke would stamp it again. A new canvas
    // is left in Paint mode until armEraser switches it at the down.
    canvas->useBrush(bean_->brushPath, found ? Scribble::MaskErase : Scribble::Paint, 1.0f);
    canvas_ = canvas;
}

void Logic_2::touchDown(const engine::Vec2& point) {
    OperateLogic::touchDown(point);
    if (!canvas_.get() && armature_ && bean_) {
        if (auto* found = BoneCanvas::on(armature_->getBone(bean_->boneName))) {
            canvas_ = found;
            armEraser(found);
        }
    } else if (auto* canvas = canvas_.get()) {
        // Both ends start at the down point, so a finger that has not moved yet rubs there and not
        // along the previous gesture's last segment.
        strokeStart_ = strokeEnd_ = point;
        armEraser(canvas);
    }
    sendLogicEvent(kLogicBeginEvent, bean_ ? bean_->boneName : "");
}

// Sets the whole brush at each down, because setUpCanvas, or another tool on the same canvas, may
// have left a different one.
void Logic_2::armEraser(scribble::ScribbleArmatureNode* canvas) {
    canvas->useBrush(bean_->brushPath, Scribble::MaskErase, 1.0f);
    canvas->setBrushSolid(false, kRubRate);
    canvas->setBrushAlphaTestValue(kRubAlphaTest);
    scheduleTimer([this](float dt) { schdulePaint(dt); }, kPaintEvery, kPaintTimer);
}

void Logic_2::touchMove(const engine::Vec2& previous, const engine::Vec2& current) {
    OperateLogic::touchMove(previous, current);
    if (!canvas_.get()) return;
    // Stored, not painted: the fade then follows the timer, 20 rubs a second, however many moves
    // arrive.
    strokeStart_ = previous;
    strokeEnd_ = current;
}

void Logic_2::schdulePaint(float) {
    // The weak pointer is asked at each tick, since the canvas can go away while the finger is
    // still down.
    if (auto* canvas = canvas_.get()) canvas->paint(strokeStart_, strokeEnd_);
}

void Logic_2::touchEnd(const engine::Vec2& point) {
    OperateLogic::touchEnd(point);
    unscheduleTimer(kPaintTimer);
    sendLogicEvent(kLogicDoneEvent, bean_ ? bean_->boneName : "");
}

// The rinse starts before the erase half reports the down: a listener that ends the tool's use then stops
// the rinse too, instead of leaving it running after the gesture.
void RinsingErase::touchDown(const engine::Vec2& point) {
    // The point is set before the timer starts, so that the first check does not use the place
    // where the last gesture ended.
    rinse_.point = point;
    scheduleTimer([this](float dt) { checkBubbles(dt); }, kRinseEvery, kRinseTimer);
    Logic_2::touchDown(point);
}

void RinsingErase::touchMove(const engine::Vec2& previous, const engine::Vec2& current) {
    Logic_2::touchMove(previous, current);
    rinse_.point = current;
}

void RinsingErase::touchEnd(const engine::Vec2& point) {
    Logic_2::touchEnd(point);
    // Logic_2::touchEnd stops only the paint timer; the rinse has a key of its own and would
    // otherwise run on.
    unscheduleTimer(kRinseTimer);
}

void RinsingErase::clearResults() {
    Rinse::fadeAll(results_, kClearFade);
}

void RinsingErase::checkBubbles(float) {
    rinse_.check(results_);
}

TOOLS_REGISTER(Logic_2)
TOOLS_REGISTER(Logic_2_ext)
TOOLS_REGISTER(MyLogic_2)
TOOLS_REGISTER(MyLogic_2_Rect)

}  // namespace tools
