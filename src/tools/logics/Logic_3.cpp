/*
 * Drops small growing sprites where the finger passes over the visible pixels of a bone's picture.
 * dataRefresh measures the picture in world coordinates and reads its pixels into memory;
 * touchMove asks isInRect about each move's start and lets createBubbles add the sprite. Place and
 * pixels are taken at dataRefresh only, so a bone that moves later is not followed. The row in
 * bubbling_ sets how the kinds differ.
 */
#include "tools/logics/Logic_3.h"

#include <cmath>
#include <cstdlib>

#include "engine/actions/Actions.h"
#include "engine/animation/Armature.h"
#include "engine/animation/ArmatureBone.h"
#include "engine/animation/ArmatureSkin.h"
#include "engine/core/Log.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Sprite.h"
#include "tools/core/LogicData.h"
#include "tools/core/ToolBean.h"
#include "tools/logics/BoneCanvas.h"
#include "tools/logics/Rinse.h"

namespace tools {

namespace {
constexpr const char* kRearm = "canCreateBubbles";
constexpr float kRearmAfter = 0.02f;
constexpr float kBornScale = 0.1f;
constexpr float kClearFade = 0.3f;
}  // namespace

bool Logic_3::init() {
    bubbleFlag_ = true;
    return true;
}

void Logic_3::dataRefresh() {
    OperateLogic::dataRefresh();
    if (!bean_) return;
    bubbleImage_ = bean_->targetPath;
    // Dropped before the checks below, so that an early return leaves isInRect answering false
    // instead of using the former bone's pixels.
    pixels_ = nullptr;
    armature_ = BoneCanvas::armatureOf(bean_, false);
    if (!armature_) return;
    engine::ArmatureBone* bone = armature_->getBone(bean_->boneName);
    ENGINE_ASSERT(bone, "操作逻辑的中的骨骼名称有误");
    if (!bone) return;
    engine::Node* shown = bone->getDisplayRenderNode();
    // A bone showing nothing, or a node of the wrong kind, gives null here and ends the set-up
    // without pixels.
    auto* display =
        bubbling_.anySprite ? dynamic_cast<engine::Sprite*>(shown) : dynamic_cast<engine::ArmatureSkin*>(shown);
    if (!display) return;
    engine::Size size = display->getContentSize();
    if (bubbling_.boneScale) {
        // The scale comes from the bone's data: a 200 by 100 picture at scales 0.5 and 2 is
        // measured as 100 by 200.
        const engine::BonePose& pose = bone->getBoneData().bone.setup;
        size = {size.width * pose.scaleX, size.height * pose.scaleY};
    }
    pictureRect_ = {BoneCanvas::displayToWorld(bone, {0, 0}), size};
    readSpritePixels(display, size);
}

// The picture is drawn once into a canvas of its own and read back, so that every move is answered from memory.
void Logic_3::readSpritePixels(engine::Sprite* display, engine::Size size) {
    pixelWidth_ = static_cast<int>(size.width);
    pixelHeight_ = static_cast<int>(size.height);
    // A side shorter than one point is cut to 0 by the casts. No canvas is made then, and no point
    // counts as inside.
    if (pixelWidth_ <= 0 || pixelHeight_ <= 0) return;
    // A second sprite of the same frame is drawn, so that the one on screen keeps its anchor,
    // place and scale.
    engine::Sprite* copy = engine::Sprite::createWithSpriteFrame(display->getSpriteFrame());
    engine::RenderTexture* canvas = engine::RenderTexture::create(pixelWidth_, pixelHeight_);
    if (!copy || !canvas) return;
    copy->setAnchorPoint({0, 0});
    copy->setPosition(0, 0);
    const engine::Size& own = copy->getContentSize();
    // Stretches the copy to the measured size, so that one pixel stands for one point: a frame 100
    // wide measured at 50 is drawn at 0.5.
    if (own.width > 0 && own.height > 0) copy->setScale(size.width / own.width, size.height / own.height);
    canvas->beginWithClear(0, 0, 0, 0);
    canvas->drawNode(copy);
    canvas->end();
    pixels_ = canvas->newImage();
}

// A point on the picture's right or top edge lies one past its pixels, and counts as outside.
bool Logic_3::isInRect(const engine::Vec2& point) const {
    if (!pixels_ || !pictureRect_.containsPoint(point)) return false;
    // Rows count down from the top. With the rectangle's corner at (100, 50) and a height of 80,
    // point (130, 60) gives column 30 and row 70. The top edge gives row 0 and can count; the
    // bottom edge gives row 80 and fails the check below. The lower limit of 0 catches the
    // fraction lost when the height was cut to whole pixels.
    int column = static_cast<int>(std::max(0.0f, point.x - pictureRect_.getMinX()));
    int row = static_cast<int>(std::max(0.0f, pixelHeight_ - (point.y - pictureRect_.getMinY())));
    if (column >= pixels_->getWidth() || row >= pixels_->getHeight()) return false;
    return pixels_->getPixel(column, row).a != 0;
}

void Logic_3::touchMove(const engine::Vec2& previous, const engine::Vec2& current) {
    OperateLogic::touchMove(previous, current);
    if (isInRect(previous)) createBubbles(previous);
}

void Logic_3::createBubbles(const engine::Vec2& point) {
    if (!bubbleFlag_) return;
    // With a cap of 150 a bubble is still made while 150 are held, and refused at 151.
    if (bubbling_.cap >= 0 && static_cast<int>(results_.size()) > bubbling_.cap) return;
    if (bubbling_.throttled) bubbleFlag_ = false;
    engine::Sprite* bubble = engine::Sprite::create(bubbleImage_);
    if (!bubble) {
        // The timer that raises the flag is started further down, so a picture that fails to load
        // must raise it here or no bubble would follow.
        bubbleFlag_ = true;
        return;
    }
    bubble->setPosition(point);
    if (engine::Node* node = getNode()) node->addChild(bubble, bubbling_.z);
    grow(bubble);
    if (bubbling_.throttled) scheduleTimerOnce([this](float dt) { canCreateBubbles(dt); }, kRearmAfter, kRearm);
    addResult(bubble);
}

void Logic_3::grow(engine::Sprite* bubble) const {
    bubble->setScale(kBornScale);
    if (bubbling_.randomGrowth) {
        // The remainder is 0 to 9; 7 gives 0.7 + 0.5 = 1.2. The cast comes before the division,
        // which would otherwise drop the fraction.
        bubble->runAction(engine::ScaleTo::create(0.1f, static_cast<float>(std::rand() % 10) / 10 + 0.5f));
    } else {
        bubble->runAction(engine::ScaleTo::create(0.3f, 1.0f));
    }
}

void Logic_3::canCreateBubbles(float) {
    bubbleFlag_ = true;
}

void Logic_3::touchEnd(const engine::Vec2& point) {
    OperateLogic::touchEnd(point);
    sendLogicEvent(kLogicDoneEvent, bean_ ? bean_->boneName : "");
}

void Logic_3::clearResults() {
    Rinse::fadeAll(results_, kClearFade);
}

// The timers stop with the gesture, the re-arming one among them: the next bubble must not wait for it.
void Logic_3::abandonUse() {
    OperateLogic::abandonUse();
    bubbleFlag_ = true;
}

TOOLS_REGISTER(Logic_3)
TOOLS_REGISTER(Logic_1_ext)
TOOLS_REGISTER(Logic_5_ext)
TOOLS_REGISTER(MyLogic_1)
TOOLS_REGISTER(MyLogic_5)

}  // namespace tools
