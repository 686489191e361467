/*
 * Leaves growing bubbles where a stroke crosses the opaque pixels of a slot's mask. dataRefresh
 * loads the mask, touchDown measures the slot, and touchMove tests each move's start against both
 * before a bubble is made. Bubbles go into results_ for fading and into bubbles_ for getBubbles.
 */
#include "tools/logics/MySpineLogic_Pop.h"

#include <cmath>
#include <cstdlib>

#include "engine/actions/Actions.h"
#include "engine/animation/SkeletonNode.h"
#include "engine/animation/Slot.h"
#include "engine/core/Log.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Sprite.h"
#include "tools/core/LogicData.h"
#include "tools/core/ToolBean.h"
#include "tools/logics/BoneCanvas.h"
#include "tools/logics/Rinse.h"

namespace tools {

namespace {
constexpr float kBornScale = 0.1f, kGrowth = 0.1f, kClearFade = 0.3f;
constexpr int kBubbleZ = 10;
}  // namespace

MySpineLogic_Pop::~MySpineLogic_Pop() = default;

void MySpineLogic_Pop::dataRefresh() {
    OperateLogic::dataRefresh();
    if (!bean_) return;
    skeleton_ = dynamic_cast<engine::SkeletonNode*>(bean_->operateNode);
    if (!skeleton_) {
        ENGINE_LOG("%s", BoneCanvas::kWrongModel);
        return;
    }
    if (skeleton_->findSlot(bean_->boneName)) mask_ = engine::Image::load("content/spa/" + bean_->boneName + ".png");
}

void MySpineLogic_Pop::touchDown(const engine::Vec2& point) {
    OperateLogic::touchDown(point);
    engine::Slot* slot = skeleton_ && bean_ ? skeleton_->findSlot(bean_->boneName) : nullptr;
    // Measured anew at each down, so the rectangle fits the pose at that moment; it stays fixed
    // for the rest of the stroke.
    if (slot) slotRect_ = slot->getCorners().toRect();
}

void MySpineLogic_Pop::touchMove(const engine::Vec2& previous, const engine::Vec2& current) {
    OperateLogic::touchMove(previous, current);
    if (active && isInRect(previous)) createBubbles(previous);
}

// The mask is read one pixel a point, rows from its top while y grows upwards; outside it is outside.
bool MySpineLogic_Pop::isInRect(const engine::Vec2& point) const {
    if (!mask_ || !slotRect_.containsPoint(point)) return false;
    // With the slot's corner at (200, 100) and a mask 64 high, point (210.7, 120) gives column 10
    // and row 44. The mask is not scaled to the slot, so a larger slot has points beyond the mask,
    // which the range check turns away.
    long column = static_cast<long>(std::trunc(point.x - slotRect_.getMinX()));
    long row = static_cast<long>(std::trunc(mask_->getHeight() - (point.y - slotRect_.getMinY())));
    if (column < 0 || row < 0 || column >= mask_->getWidth() || row >= mask_->getHeight()) return false;
    return mask_->getPixel(static_cast<int>(column), static_cast<int>(row)).a != 0;
}

void MySpineLogic_Pop::createBubbles(const engine::Vec2& point) {
    engine::Sprite* bubble = bean_ ? engine::Sprite::create(bean_->targetPath) : nullptr;
    if (!bubble) return;
    bubble->setPosition(point);
    if (engine::Node* node = getNode()) {
        node->addChild(bubble, -1);
        // This replaces the order given to addChild, so the bubble ends up at 10 among its
        // siblings.
        bubble->setLocalZOrder(kBubbleZ);
    }
    bubble->setScale(kBornScale);
    // Grows to between 0.5 and 1.4; a remainder of 3 gives 0.8.
    bubble->runAction(engine::ScaleTo::create(kGrowth, static_cast<float>(std::rand() % 10) / 10 + 0.5f));
    addResult(bubble);
    bubbles_.emplace_back(bubble);
}

void MySpineLogic_Pop::touchEnd(const engine::Vec2& point) {
    OperateLogic::touchEnd(point);
    if (active && bean_) sendLogicEvent(kLogicDoneEvent, bean_->boneName);
}

void MySpineLogic_Pop::clearResults() {
    Rinse::fadeAll(results_, kClearFade);
    // Only bubbles still in results_ are faded above; the others are merely let go here.
    bubbles_.clear();
}

TOOLS_REGISTER(MySpineLogic_Pop)

}  // namespace tools
