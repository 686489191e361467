#include "tools/logics/SpineLogic_Soft.h"

#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Texture2D.h"
#include "scribble/ScribbleSpineNode.h"
#include "tools/core/LogicData.h"
#include "tools/core/ToolBean.h"

// A recipe names only the steps that differ from the reference.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace tools {

using scribble::Scribble;

namespace {
constexpr const char* kPaintTimer = "schdulePaint";
constexpr float kPaintEvery = 0.05f;
// A non-solid dab at this rate leaves 90 % of what it passes over.
constexpr float kRubRate = 0.1f, kRubAlphaTest = 0.99f;

void softenBrush(scribble::ScribbleSpineNode* canvas) {
    canvas->getScribble()->setTargetSolid(false, kRubRate);
    canvas->setBrushAlphaTestValue(kRubAlphaTest);
}

void armEraser(scribble::ScribbleSpineNode* canvas, const std::string& brush) {
    canvas->useBrush(brush, Scribble::MaskErase, 1.0f);
    softenBrush(canvas);
}
}  // namespace

// The canvas outlives this logic on the slot, but no later tool may find it in the cache. A logic freed after
// its scene left must not take out the canvas a new scene has made on a slot of the same name.
SpineLogic_Soft::~SpineLogic_Soft() {
    scribble::ScribbleSpineNode* mine = paint_.canvas.get();
    if (mine && scribble::ScribbleSpineNode::getScribbleNodeIncache(cachedSlot_) == mine) {
        scribble::ScribbleSpineNode::removeScribbleNodeInCache(cachedSlot_);
    }
}

void SpineLogic_Soft::dataRefresh() {
    OperateLogic::dataRefresh();
    if (!bean_) return;
    paint_.targetPath = SlotPaint::format("%s/%ld.png", bean_->targetPath, index_);
    std::string target = paint_.targetPath, brush = bean_->brushPath;
    paint_.setUp(bean_, {.armCached = false, .beforeShowing = [target, brush](scribble::ScribbleSpineNode* canvas) {
                             canvas->useTarget(target);
                             canvas->useBrush(brush, Scribble::MaskErase, 1.0f);
                             canvas->disable();
                             softenBrush(canvas);
                             canvas->getCanvas()->getTexture()->setAntiAliasTexParameters();
                         }});
    if (paint_.canvas.get()) cachedSlot_ = bean_->boneName;
}

void SpineLogic_Soft::touchDown(const engine::Vec2& point) {
    OperateLogic::touchDown(point);
    scribble::ScribbleSpineNode* canvas = paint_.canvas.get();
    if (!canvas || !bean_) return;
    armEraser(canvas, bean_->brushPath);
    strokeStart_ = strokeEnd_ = point;
    scheduleTimer([this](float dt) { schdulePaint(dt); }, kPaintEvery, kPaintTimer);
}

void SpineLogic_Soft::touchMove(const engine::Vec2& previous, const engine::Vec2& current) {
    OperateLogic::touchMove(previous, current);
    if (!paint_.canvas.get()) return;
    strokeStart_ = previous;
    strokeEnd_ = current;
}

void SpineLogic_Soft::schdulePaint(float) {
    paint_.paint(strokeStart_, strokeEnd_);
}

void SpineLogic_Soft::touchEnd(const engine::Vec2& point) {
    OperateLogic::touchEnd(point);
    unscheduleTimer(kPaintTimer);
    sendLogicEvent(kLogicDoneEvent, bean_ ? bean_->boneName : "");
}

TOOLS_REGISTER(SpineLogic_Soft)

}  // namespace tools
