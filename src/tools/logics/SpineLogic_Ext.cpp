/*
 * Two paint logics whose new slot canvas starts with one dab of a fixed picture, laid down once
 * the canvas is in the scene. Both leave a cached canvas as they find it during a refresh. They
 * part at the stroke: one sends its target when the index changes, the other arms target and blend
 * at each down.
 */
#include "tools/logics/SpineLogic_Ext.h"

#include "scribble/ScribbleSpineNode.h"
#include "tools/core/ToolBean.h"

// A recipe or look names only the fields that differ from their defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace tools {

using scribble::Scribble;

namespace {
constexpr const char* kColourPicture = "makeup/%s/%ld.png";
constexpr const char* kMouthPicture = "makeup/mouth/%ld.png";
constexpr const char* kLipBase = "content/111.png";
constexpr const char* kBrowMask = "browmask.png";

// One dab of `brush` at the world origin, then the canvas is the logic's alone again.
SlotPaint::Step dabOf(const std::string& brush, const std::string& after) {
    // The strings are captured by value, since the step runs after this function has returned.
    return [brush, after](scribble::ScribbleSpineNode* canvas) {
        canvas->enable();
        canvas->useBrush(brush, Scribble::Paint, 1.0f);
        canvas->paint(engine::Vec2{0, 0});
        canvas->disable();
        // An empty name leaves the dab's picture as the brush, in place of the bean's brush that
        // SlotPaint loaded when it made the canvas.
        if (!after.empty()) canvas->useBrush(after, Scribble::Paint, 1.0f);
    };
}
}  // namespace

void SpineLogic_Ext::dataRefresh() {
    OperateLogic::dataRefresh();
    if (!bean_) return;
    // The refresh path ignores the bean's target, while updateIndex uses it: index 4 gives
    // "makeup/mouth/4.png" here, and "makeup/lip/4.png" there for target "lip".
    paint_.targetPath = SlotPaint::format(kMouthPicture, index_);
    paint_.setUp(bean_, {.armCached = false, .afterShowing = dabOf(kLipBase, bean_->brushPath)});
}

void SpineLogic_Ext::touchDown(const engine::Vec2& point) {
    OperateLogic::touchDown(point);
    // Sets blend and solid paint but neither target nor results, unlike rearm. The canvas paints
    // with the target it was last given.
    if (auto* canvas = paint_.canvas.get()) {
        canvas->useBrush(Scribble::Paint);
        canvas->setBrushSolid(true, 1.0f);
    }
}

void SpineLogic_Ext::touchMove(const engine::Vec2& previous, const engine::Vec2& current) {
    OperateLogic::touchMove(previous, current);
    paint_.paint(previous, current);
}

void SpineLogic_Ext::clearResults() {
    results_.clear();
    paint_.fadeAway();
}

void SpineLogic_Ext::updateIndex(long index) {
    Logic_MakeUp::updateIndex(index);
    if (!bean_) return;
    paint_.targetPath = SlotPaint::format(kColourPicture, bean_->targetPath, index_);
    // Must happen here, because this class's touchDown does not send the target.
    paint_.retarget();
}

void SpineLogic_Ext1::dataRefresh() {
    OperateLogic::dataRefresh();
    if (!bean_) return;
    paint_.targetPath = SlotPaint::format(kColourPicture, bean_->targetPath, index_);
    // With no brush to follow the dab, strokes go on using the brow mask.
    paint_.setUp(bean_, {.armCached = false, .afterShowing = dabOf(kBrowMask, "")});
}

void SpineLogic_Ext1::touchDown(const engine::Vec2& point) {
    OperateLogic::touchDown(point);
    // Names no brush to reload, so the mask stays in use while the target path is sent again.
    paint_.rearm(*this, Scribble::Paint);
}

void SpineLogic_Ext1::touchMove(const engine::Vec2& previous, const engine::Vec2& current) {
    OperateLogic::touchMove(previous, current);
    paint_.paint(previous, current);
}

void SpineLogic_Ext1::clearResults() {
    results_.clear();
    paint_.fadeAway();
}

void SpineLogic_Ext1::updateIndex(long index) {
    Logic_MakeUp::updateIndex(index);
    // Enough without a retarget, since the next down sends the new path to the canvas.
    if (bean_) paint_.targetPath = SlotPaint::format(kColourPicture, bean_->targetPath, index_);
}

scribble::ScribbleSpineNode* SpineLogic_Ext::getCanvas() const {
    return paint_.canvas.get();
}

scribble::ScribbleSpineNode* SpineLogic_Ext1::getCanvas() const {
    return paint_.canvas.get();
}

TOOLS_REGISTER(SpineLogic_Ext)
TOOLS_REGISTER(SpineLogic_Ext1)

}  // namespace tools
