/*
 * Tells which bone's rectangle the finger is in and lets each kind act on it: show the picture,
 * hide it, fade it in steps or just report it. dataRefresh stores one world rectangle per bone
 * name in rects_, and touchMove looks up the start of each move there. The rectangles are not
 * measured again during a gesture, so they do not follow a moving bone.
 */
#include "tools/logics/OperateLogic_rect.h"

#include <vector>

#include "engine/animation/Armature.h"
#include "engine/animation/ArmatureBone.h"
#include "engine/core/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "framework/helpers/FrameWorkHelper.h"
#include "tools/core/LogicData.h"
#include "tools/core/ToolBean.h"
#include "tools/logics/BoneCanvas.h"

namespace tools {

namespace {
// The moves in a rectangle before a rub counts.
constexpr int kQuietMoves = 40;
// From 255 the steps go 204, 153, 102, 51, 0. The limit of 50 lets 51 through for the last step
// and stops anything lower, whose subtraction would fall below 0 and wrap round in the uint8_t.
constexpr int kRubbedAway = 51;
constexpr int kStillShowing = 50;
}  // namespace

void OperateLogic_rect::dataRefresh() {
    OperateLogic::dataRefresh();
    if (!bean_) return;
    armature_ = BoneCanvas::armatureOf(bean_, false);
    if (!armature_) return;
    // Removes the former bean's bones, and lets the refill bring back rectangles that Logic_5 has
    // used up.
    rects_.clear();
    for (const auto& [name, bone] : armature_->getBoneMap()) {
        engine::Node* display = bone->getDisplayRenderNode();
        // A name need only contain the bean's: "spot" takes in "spot1" and "left_spot", and an
        // empty name takes in each bone that shows something.
        if (display && name.find(bean_->boneName) != std::string::npos) rects_[name] = rectOf(bone);
    }
}

engine::Rect OperateLogic_rect::rectOf(engine::ArmatureBone* bone) {
    // The bone must have a display node; both callers check that first.
    return {BoneCanvas::displayToWorld(bone, {0, 0}), bone->getDisplayRenderNode()->getContentSize()};
}

std::string OperateLogic_rect::isInRect(const engine::Vec2& point) const {
    for (const auto& [name, rect] : rects_) {
        // Where rectangles overlap, the first in the order of rects_ wins and the others are not
        // reported.
        if (rect.containsPoint(point)) return name;
    }
    return kNoRect;
}

engine::Node* OperateLogic_rect::displayOf(const std::string& name) const {
    engine::ArmatureBone* bone = armature_ ? armature_->getBone(name) : nullptr;
    return bone ? bone->getDisplayRenderNode() : nullptr;
}

void Logic_5::touchMove(const engine::Vec2& previous, const engine::Vec2& current) {
    OperateLogic::touchMove(previous, current);
    std::string name = isInRect(previous);
    if (name == kNoRect) return;
    if (engine::Node* display = displayOf(name)) {
        display->setOpacity(255);
        sendLogicEvent(kLogicDoneEvent, name);
    }
    // Each rectangle works once. It is erased by the copied name, which still holds if a listener
    // has changed rects_ meanwhile.
    rects_.erase(name);
}

void Logic_6::touchMove(const engine::Vec2& previous, const engine::Vec2& current) {
    OperateLogic::touchMove(previous, current);
    std::string name = isInRect(previous);
    if (name == kNoRect) return;
    if (engine::Node* display = displayOf(name)) {
        // The rectangle stays in rects_, so further moves inside it report again.
        display->setOpacity(0);
        sendLogicEvent(kLogicDoneEvent, name);
    }
}

void MyLogic_e6::touchMove(const engine::Vec2& previous, const engine::Vec2& current) {
    Logic_6::touchMove(previous, current);
}

// The follow particle stays put while rubbing: the puffs show where the finger works.
void Logic_8::touchMove(const engine::Vec2& previous, const engine::Vec2&) {
    std::string name = isInRect(previous);
    // Held through the report: a listener may take the model away.
    engine::Ptr<engine::Node> display(name == kNoRect ? nullptr : displayOf(name));
    if (!display) return;
    // Counting from 0, 41 moves pass quietly and the 42nd rubs. One count serves all rectangles,
    // and moves outside them leave it as it is.
    if (moves_++ <= kQuietMoves) return;
    moves_ = 0;
    if (display->getOpacity() <= kStillShowing) return;
    // Reported before the fade, so a listener still sees the opacity from before this step.
    sendLogicEvent(kLogicDoneEvent, name);
    puff(previous);
    display->setOpacity(static_cast<uint8_t>(display->getOpacity() - kRubbedAway));
}

void Logic_8::puff(const engine::Vec2& point) {
    if (!bean_ || bean_->particle.empty()) return;
    engine::ParticleSystem* particle = engine::ParticleSystem::create(bean_->particle);
    engine::Node* node = getNode();
    if (!particle || !node) return;
    particle->setAutoRemoveOnFinish(true);
    particle->setPosition(point);
    node->addChild(particle);
}

void MyLogic_3::dataRefresh() {
    if (!bean_) return;
    armature_ = BoneCanvas::armatureOf(bean_);
    if (!armature_) return;
    std::vector<std::string> names;
    // Here the bean lists whole bone names, which are looked up exactly and not as parts of names.
    framework::FrameWorkHelper::splitWithForm(bean_->boneName, names);
    for (const std::string& name : names) {
        ENGINE_LOG("bone name = %s", name.c_str());
        engine::ArmatureBone* bone = armature_->getBone(name);
        // A name listed twice keeps its first rectangle, and one without a bone or a display is
        // passed over.
        if (bone && bone->getDisplayRenderNode()) rects_.emplace(name, rectOf(bone));
    }
}

void MyLogic_3::touchMove(const engine::Vec2& previous, const engine::Vec2&) {
    std::string name = isInRect(previous);
    // Only reports, at each move that starts inside a rectangle; the picture is left unchanged.
    if (name != kNoRect) sendLogicEvent(kLogicDoneEvent, name);
}

TOOLS_REGISTER(OperateLogic_rect)
TOOLS_REGISTER(Logic_5)
TOOLS_REGISTER(Logic_6)
TOOLS_REGISTER(Logic_8)
TOOLS_REGISTER(MyLogic_3)
TOOLS_REGISTER(MyLogic_e6)

}  // namespace tools
