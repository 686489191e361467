/*
 * Turns touches on a skeleton into events that name the slot under the finger. The first down
 * measures the slots named in the bean, and later moves and lifts are looked up in that list.
 * SpineLogic_8 replaces the report on each move: its moves merely note where the finger is, and a
 * one-second timer, running from down to lift, sends the event and plays the effect. The order of
 * the list matters, because cutIndex_ and rectEnabled_ both index into it.
 */
#include "tools/logics/SpineLogic_Rect.h"

#include "engine/actions/Actions.h"
#include "engine/animation/SkeletonNode.h"
#include "engine/animation/Slot.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteFrame.h"
#include "engine/particles/ParticleSystem.h"
#include "framework/helpers/FrameWorkHelper.h"
#include "scribble/ScribbleSpineNode.h"
#include "tools/core/LogicData.h"
#include "tools/core/Tool.h"
#include "tools/core/ToolBean.h"

namespace tools {

namespace {
constexpr float kGrowth = 50;
constexpr const char* kCutTimer = "scheduleCut";
constexpr float kCutEvery = 1.0f;
constexpr int kCuttable = 2;
constexpr float kSnapFrame = 0.06f;
constexpr unsigned kSnaps = 2;
}  // namespace

void SpineLogic_Rect::dataRefresh() {
    OperateLogic::dataRefresh();
    if (!bean_) return;
    paint_.findSlot(bean_, true);
    if (!paint_.skeleton) return;
    framework::FrameWorkHelper::splitWithForm(bean_->boneName, rectNames_);
}

void SpineLogic_Rect::createRectData() {
    if (!paint_.skeleton) return;
    for (const std::string& name : rectNames_) {
        engine::Slot* slot = paint_.skeleton->findSlot(name);
        if (!slot) continue;
        // The origin stays put and only the size grows: a slot of 100 x 40 answers to touches in
        // 150 x 90.
        engine::Rect rect = slot->getCorners().toRect();
        rect.size = {rect.size.width + kGrowth, rect.size.height + kGrowth};
        rects_.emplace_back(rect, name);
    }
}

// The pointer leads into rects_, so it holds only while that list is unchanged. Where rectangles
// overlap, the earlier name wins.
const std::string* SpineLogic_Rect::rectAt(const engine::Vec2& point) const {
    for (const auto& [rect, name] : rects_) {
        if (rect.containsPoint(point)) return &name;
    }
    return nullptr;
}

void SpineLogic_Rect::touchDown(const engine::Vec2& point) {
    OperateLogic::touchDown(point);
    if (rects_.empty()) createRectData();
}

void SpineLogic_Rect::touchMove(const engine::Vec2& previous, const engine::Vec2& current) {
    OperateLogic::touchMove(previous, current);
    if (const std::string* name = rectAt(current)) sendLogicEvent(kLogicMoveEvent, *name);
}

void SpineLogic_Rect::touchEnd(const engine::Vec2& point) {
    OperateLogic::touchEnd(point);
    if (const std::string* name = rectAt(point)) sendLogicEvent(kLogicDoneEvent, std::string(*name));
}

// A new gesture starts uncut: tweezers held still in the tray must not pluck at the last gesture's spot.
void SpineLogic_8::touchDown(const engine::Vec2& point) {
    cutting_ = false;
    SpineLogic_Rect::touchDown(point);
    scheduleTimer([this](float dt) { scheduleCut(dt); }, kCutEvery, kCutTimer);
}

void SpineLogic_8::touchMove(const engine::Vec2& previous, const engine::Vec2& current) {
    // Calls OperateLogic directly, passing over SpineLogic_Rect, whose move event on every touch
    // would count as a pluck outside the timer's rhythm.
    OperateLogic::touchMove(previous, current);
    cutting_ = false;
    if (!rectEnabled_[0] && !rectEnabled_[1]) return;
    for (std::size_t i = 0; i < rects_.size(); ++i) {
        if (!rects_[i].first.containsPoint(current)) continue;
        // The first rectangle that holds the point decides, even when it is finished. The range
        // test must come first, since rectEnabled_ has just two entries.
        if (i >= kCuttable || !rectEnabled_[i]) return;
        cutIndex_ = static_cast<int>(i);
        cutPoint_ = previous;
        cutting_ = true;
        return;
    }
}

// A resting finger sends no moves, so cutting_ keeps the answer of the last one and the plucks go
// on.
void SpineLogic_8::scheduleCut(float) {
    if (!cutting_ || cutIndex_ >= static_cast<int>(rects_.size())) return;
    sendLogicEvent(kLogicMoveEvent, rects_[static_cast<std::size_t>(cutIndex_)].second);
    playEffect();
}

void SpineLogic_8::playEffect() {
    engine::Node* node = getNode();
    if (bean_ && node && !bean_->particle.empty()) {
        for (int i = 0; i < 2; ++i) {
            engine::ParticleSystem* puff = engine::ParticleSystem::create(bean_->particle);
            if (!puff) continue;
            puff->setAutoRemoveOnFinish(true);
            // With cutPoint_ at (100, 100) the puffs sit at (90, 98) and (100, 100).
            puff->setPosition(cutPoint_ + engine::Vec2{10, 2} * static_cast<float>(i - 1));
            node->addChild(puff);
        }
    }
    engine::Sprite* tweezers = getTool() ? getTool()->getUseSprite() : nullptr;
    if (!tweezers) return;
    engine::Animation* snap = engine::Animation::createWithFiles(
        {"content/spa/4/tweezers_s.png", "content/spa/4/tweezers_s1.png"}, kSnapFrame, kSnaps);
    if (!snap || snap->getFrames().empty()) return;
    // Without this the tweezers would keep the last snap picture once the animation ends.
    snap->setRestoreOriginalFrame(true);
    tweezers->runAction(engine::Animate::create(snap));
}

void SpineLogic_8::touchEnd(const engine::Vec2& point) {
    SpineLogic_Rect::touchEnd(point);
    unscheduleTimer(kCutTimer);
}

// The flags follow the rectangles, which skip names without a slot; so the name is looked up among them.
void SpineLogic_8::setLogicUse(const std::string& name) {
    for (std::size_t i = 0; i < rects_.size() && i < kCuttable; ++i) {
        if (rects_[i].second == name) rectEnabled_[i] = false;
    }
    // A finger still resting there plucks again only after a move into an enabled rectangle.
    cutting_ = false;
}

TOOLS_REGISTER(SpineLogic_Rect)
TOOLS_REGISTER(SpineLogic_8)

}  // namespace tools
