/*
 * Paints numbered colour pictures onto a bone's canvas. The canvas is made or found when the data
 * is refreshed, each down arms it with target and brush, and moves draw the strokes. The variants
 * change three things: whether a new canvas starts with the picture stamped on it, how the brush
 * mixes, and whether a new index reaches the canvas at once.
 */
#include "tools/logics/Logic_10.h"

#include <cstdio>

#include "engine/animation/Armature.h"
#include "engine/animation/ArmatureBone.h"
#include "engine/core/Log.h"
#include "scribble/ScribbleArmatureNode.h"
#include "tools/core/ToolBean.h"
#include "tools/logics/BoneCanvas.h"

namespace tools {

using scribble::Scribble;

namespace {

std::string colourPicture(const std::string& target, long index) {
    // Target "lips" with index 3 gives "makeup/lips/3.png". A path beyond 255 characters is cut.
    char path[256];
    std::snprintf(path, sizeof path, "makeup/%s/%ld.png", target.c_str(), index);
    return path;
}

// The solid rate of the two blending brushes, against 1.0 for plain painting.
constexpr float kBlendRate = 0.05f;

}  // namespace

void Logic_10::dataRefresh() {
    setUp(false);
}

void Logic_10::setUp(bool prepainted) {
    OperateLogic::dataRefresh();
    if (!bean_) return;
    armature_ = BoneCanvas::armatureOf(bean_);
    if (!armature_) return;
    engine::ArmatureBone* bone = armature_->getBone(bean_->boneName);
    if (!bone) {
        ENGINE_LOG(BoneCanvas::kNoBone, bean_->boneName.c_str());
        return;
    }
    // Built before the canvas, which takes its size from this picture.
    targetPath_ = colourPicture(bean_->targetPath, index_);
    // A canvas already on the bone is kept with its paint, so the prepainted start applies only to
    // a new one.
    canvas_ = BoneCanvas::on(bone);
    if (!canvas_.get()) createCanvas(bone, prepainted);
}

void Logic_10::createCanvas(engine::ArmatureBone* bone, bool prepainted) {
    auto size = BoneCanvas::pictureSize(targetPath_);
    if (!size) return;
    auto* canvas = scribble::ScribbleArmatureNode::create(*size);
    if (!canvas) return;
    if (prepainted) {
        // The picture serves as its own brush for a single stamp at the armature's position. The
        // bean's brush must come after that, or the stamp would have the brush's shape.
        canvas->disable();
        canvas->useTarget(targetPath_);
        canvas->useBrush(targetPath_, Scribble::Paint, 1.0f);
        canvas->setArmatureTransform(armature_->getNodeToWorldTransform());
        BoneCanvas::showOn(canvas, bone);
        canvas->paint(armature_->getPosition());
        canvas->setBone(bone);
        BoneCanvas::smooth(canvas);
        canvas->useBrush(bean_->brushPath, Scribble::Paint, 1.0f);
    } else {
        canvas->setBone(bone);
        canvas->disable();
        canvas->useTarget(targetPath_);
        canvas->useBrush(bean_->brushPath, Scribble::Paint, 1.0f);
        canvas->setArmatureTransform(armature_->getNodeToWorldTransform());
        BoneCanvas::smooth(canvas);
        BoneCanvas::showOn(canvas, bone);
    }
    canvas_ = canvas;
}

void Logic_10::touchDown(const engine::Vec2& point) {
    OperateLogic::touchDown(point);
    rearm(Scribble::Paint, 1.0f, false);
}

void Logic_10::rearm(Scribble::BrushType type, float solidRate, bool reloadBrush) {
    auto* canvas = canvas_.get();
    if (!canvas || !bean_) return;
    // The index may have changed since the last stroke, so the target is set at each down.
    canvas->useTarget(targetPath_);
    if (reloadBrush) {
        canvas->useBrush(bean_->brushPath, type, 1.0f);
    } else {
        // Changes only how the brush works; its picture stays the one loaded before.
        canvas->useBrush(type);
    }
    canvas->getScribble()->setTargetSolid(true, solidRate);
    addResult(canvas);
}

void Logic_10::touchMove(const engine::Vec2& previous, const engine::Vec2& current) {
    OperateLogic::touchMove(previous, current);
    if (auto* canvas = canvas_.get()) canvas->paint(previous, current);
}

void Logic_10::clearResults() {
    results_.clear();
    BoneCanvas::fadeAway(canvas_.get());
}

void Logic_10::updateIndex(long index) {
    Logic_MakeUp::updateIndex(index);
    // Only the path changes here. The canvas goes on with the old picture until the next down or a
    // call of retarget.
    if (bean_) targetPath_ = colourPicture(bean_->targetPath, index_);
}

void Logic_10::retarget() {
    if (auto* canvas = canvas_.get()) canvas->useTarget(targetPath_);
}

void Logic_12::dataRefresh() {
    // Differs from Logic_10 only in asking for the stamped start.
    setUp(true);
}

void MyLogic_4::updateIndex(int index) {
    Logic_10::updateIndex(static_cast<long>(index));
    // Needed after the index update, which renews the path; a canvas in use then switches picture
    // without waiting for a down.
    retarget();
}

void MyLogic_4_s::touchDown(const engine::Vec2& point) {
    // Goes straight to the base class, because Logic_10's own down would arm the canvas for plain
    // painting and add a result first.
    OperateLogic::touchDown(point);
    rearm(Scribble::Blend, kBlendRate, true);
}

void MyLogic_4_s::updateIndex(int index) {
    Logic_10::updateIndex(static_cast<long>(index));
    retarget();
}

void MyLogic_4_s_alpha::touchDown(const engine::Vec2& point) {
    OperateLogic::touchDown(point);
    // Reloads the brush picture with the new type, as its sibling does, but mixes through
    // AlphaBlend.
    rearm(Scribble::AlphaBlend, kBlendRate, true);
}

void MyLogic_4_s_alpha::updateIndex(int index) {
    Logic_10::updateIndex(static_cast<long>(index));
    retarget();
}

TOOLS_REGISTER(Logic_MakeUp)
TOOLS_REGISTER(Logic_10)
TOOLS_REGISTER(Logic_12)
TOOLS_REGISTER(MyLogic_4)
TOOLS_REGISTER(MyLogic_4_s)
TOOLS_REGISTER(MyLogic_4_s_alpha)

}  // namespace tools
