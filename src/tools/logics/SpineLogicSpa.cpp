/*
 * Paints the picked spa picture into a slot canvas, following the same path as the other skeleton
 * paint logics: a refresh sets path and canvas, a down arms, moves paint. An index change reaches
 * the canvas at the next down, or at once in the subclass that retargets.
 */
#include "tools/logics/SpineLogicSpa.h"

#include "engine/core/Log.h"
#include "scribble/ScribbleSpineNode.h"
#include "tools/core/ToolBean.h"

// A recipe or look names only the fields that differ from their defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace tools {

using scribble::Scribble;

namespace {
constexpr const char* kSpaPicture = "%s/%ld.png";
constexpr int kAboveTheModel = 1000;
}  // namespace

void SpineLogicSpa::dataRefresh() {
    OperateLogic::dataRefresh();
    if (!bean_) return;
    paint_.targetPath = SlotPaint::format(kSpaPicture, bean_->targetPath, index_);
    paint_.setUp(bean_, {.afterShowing =
                             [](scribble::ScribbleSpineNode* canvas) {
                                 // A skeleton without a parent leaves the new canvas without one
                                 // too, and then its own position is logged unconverted.
                                 engine::Vec2 at = canvas->getParent()
                                                       ? canvas->getParent()->convertToWorldSpace(canvas->getPosition())
                                                       : canvas->getPosition();
                                 ENGINE_LOG("x == %f, y == %f", at.x, at.y);
                             },
                         .z = kAboveTheModel});
}

void SpineLogicSpa::touchDown(const engine::Vec2& point) {
    OperateLogic::touchDown(point);
    // Passing the brush path makes rearm load the picture again. An empty path would change the
    // blend alone.
    if (bean_) paint_.rearm(*this, Scribble::Paint, bean_->brushPath);
}

void SpineLogicSpa::touchMove(const engine::Vec2& previous, const engine::Vec2& current) {
    OperateLogic::touchMove(previous, current);
    // The base call above still runs while painting is off.
    if (paintFlag) paint_.paint(previous, current);
}

void SpineLogicSpa::clearResults() {
    results_.clear();
    paint_.fadeAway();
}

void SpineLogicSpa::updateIndex(long index) {
    Logic_MakeUp::updateIndex(index);
    // With target "spa/mask" and index 2 the path becomes "spa/mask/2.png".
    if (bean_) paint_.targetPath = SlotPaint::format(kSpaPicture, bean_->targetPath, index_);
}

void SpineLogic1_Spa::updateIndex(int index) {
    SpineLogicSpa::updateIndex(static_cast<long>(index));
    // Needs the path rebuilt by the line above, or the canvas would get the previous picture.
    paint_.retarget();
}

scribble::ScribbleSpineNode* SpineLogicSpa::getCanvas() const {
    return paint_.canvas.get();
}

TOOLS_REGISTER(SpineLogicSpa)
TOOLS_REGISTER(SpineLogic1_Spa)

}  // namespace tools
