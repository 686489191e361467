/*
 * Turns a colour index into a picture path and paints that picture into the slot canvas that
 * SlotPaint finds or makes. A refresh sets the path and then the canvas, a down arms the canvas
 * with the path, and moves paint. An index change therefore waits for the next down, unless the
 * class retargets the canvas itself. The variants differ in how they build the path and in what a
 * new canvas holds before the first stroke.
 */
#include "tools/logics/SpineLogic.h"

#include <cstdio>

#include "scribble/ScribbleSpineNode.h"
#include "tools/core/ToolBean.h"

// A recipe or look names only the fields that differ from their defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace tools {

using scribble::Scribble;

namespace {
constexpr const char* kColourPicture = "makeup/%s/%ld.png";
constexpr const char* kBrowPicture = "makeup/brow/%ld.png";
constexpr const char* kDarkCircles = "content/spa/dark_circles/dark_circles.png";
}  // namespace

void SpineLogic::dataRefresh() {
    OperateLogic::dataRefresh();
    if (!bean_) return;
    // The path must be ready before setUp, which sizes a new canvas by that picture.
    paint_.targetPath = SlotPaint::format(kColourPicture, bean_->targetPath, index_);
    paint_.setUp(bean_, {});
}

void SpineLogic::touchDown(const engine::Vec2& point) {
    OperateLogic::touchDown(point);
    // Another tool on the same slot may have left its own target on the canvas, so moves rely on
    // this down having come first.
    paint_.rearm(*this, Scribble::Paint);
}

void SpineLogic::touchMove(const engine::Vec2& previous, const engine::Vec2& current) {
    OperateLogic::touchMove(previous, current);
    paint_.paint(previous, current);
}

void SpineLogic::clearResults() {
    results_.clear();
    paint_.fadeAway();
}

void SpineLogic::updateIndex(long index) {
    Logic_MakeUp::updateIndex(index);
    // Changes the path alone; the canvas keeps its old target until the next rearm.
    if (bean_) paint_.targetPath = SlotPaint::format(kColourPicture, bean_->targetPath, index_);
}

void SpineLogic1::updateIndex(int index) {
    // The cast selects the long overload, which rebuilds the path that retarget then hands to the
    // canvas.
    SpineLogic::updateIndex(static_cast<long>(index));
    paint_.retarget();
}

void SpineLogic3::updateIndex(int index, int kind) {
    // Kept even without a bean, so a later refresh starts from this index. Index 2 and kind 1 with
    // target "lash" give "makeup/lash/1/2.png".
    index_ = index;
    if (!bean_) return;
    char path[256];
    std::snprintf(path, sizeof path, "makeup/%s/%d/%ld.png", bean_->targetPath.c_str(), kind, index_);
    paint_.targetPath = path;
    paint_.retarget();
}

void SpineLogic1_brow::dataRefresh() {
    OperateLogic::dataRefresh();
    if (!bean_) return;
    paint_.targetPath = SlotPaint::format(kBrowPicture, index_);
    std::string target = paint_.targetPath, brush = bean_->brushPath;
    // Runs for a new canvas, not a cached one. The target picture serves as the brush for one dab
    // at (0, 0), so the bean's brush must be loaded after that dab, or strokes would stamp the
    // whole picture.
    paint_.setUp(bean_, {.beforeShowing = [target, brush](scribble::ScribbleSpineNode* canvas) {
                     canvas->useTarget(target);
                     canvas->useBrush(target, Scribble::Paint, 1.0f);
                     canvas->paint(engine::Vec2{0, 0});
                     canvas->useBrush(brush, Scribble::Paint, 1.0f);
                     canvas->disable();
                     canvas->setBrushSolid(true, 1.0f);
                 }});
}

void SpineLogic1_brow::touchDown(const engine::Vec2& point) {
    // Restarting the count makes the first move of each stroke paint with the brush as rearm left
    // it; moves 2, 4, 6 and so on set it up again.
    moves_ = 0;
    SpineLogic::touchDown(point);
}

void SpineLogic1_brow::touchMove(const engine::Vec2& previous, const engine::Vec2& current) {
    // Calls OperateLogic directly, because SpineLogic's version would paint the same move a second
    // time.
    OperateLogic::touchMove(previous, current);
    scribble::ScribbleSpineNode* canvas = paint_.canvas.get();
    if (!canvas) return;
    if (++moves_ % 2 == 0) {
        canvas->getScribble()->setTargetSolid(true, 1.0f);
        canvas->useBrush(Scribble::Paint);
        canvas->getScribble()->setAntiAliasingBrush(true);
    }
    canvas->paint(previous, current);
}

void SpineLogic1_brow::updateIndex(int index) {
    SpineLogic::updateIndex(static_cast<long>(index));
    paint_.retarget();
}

// The canvas outlives this logic on the slot, but no later tool may find it in the cache. A logic freed after
// its scene left must not take out the canvas a new scene has made on a slot of the same name.
SpineLogic2_Ext::~SpineLogic2_Ext() {
    scribble::ScribbleSpineNode* mine = paint_.canvas.get();
    if (mine && scribble::ScribbleSpineNode::getScribbleNodeIncache(cachedSlot_) == mine) {
        scribble::ScribbleSpineNode::removeScribbleNodeInCache(cachedSlot_);
    }
}

void SpineLogic2_Ext::dataRefresh() {
    OperateLogic::dataRefresh();
    if (!bean_) return;
    // The index is fixed at 1 here, whatever colour is picked; this picture both sizes and fills
    // the new canvas.
    paint_.targetPath = SlotPaint::format("%s/%ld.png", bean_->targetPath, 1);
    std::string filled = paint_.targetPath, brush = bean_->brushPath;
    bool made = false;
    // The step may hold made by reference because setUp runs it before returning. It stays false
    // when the canvas came from the cache or the slot is missing.
    paint_.setUp(bean_, {.armCached = false,
                         .quietWithoutSlot = true,
                         .afterShowing = [&made, filled, brush](scribble::ScribbleSpineNode* canvas) {
                             canvas->enable();
                             canvas->useBrush(brush, Scribble::Paint, 1.0f);
                             canvas->disable();
                             canvas->paint(filled);
                             made = true;
                         }});
    // Switched after the fill, so the next down arms the canvas with the dark circles instead of
    // the picture it was filled with.
    if (made) paint_.targetPath = kDarkCircles;
    // The destructor looks the canvas up by this name, so it must be the name setUp used for the
    // cache.
    if (paint_.canvas.get()) cachedSlot_ = bean_->boneName;
}

scribble::ScribbleSpineNode* SpineLogic::getCanvas() const {
    return paint_.canvas.get();
}

TOOLS_REGISTER(SpineLogic)
TOOLS_REGISTER(SpineLogic1)
TOOLS_REGISTER(SpineLogic1_brow)
TOOLS_REGISTER(SpineLogic3)
TOOLS_REGISTER(SpineLogic2_Ext)

}  // namespace tools
