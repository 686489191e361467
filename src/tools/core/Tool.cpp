/*
 * Keeps a tool's three sprites and turns the touches it is given into calls on its operate logic.
 * A gesture starts with the hit test in toolTouchBegin; the tool manager then calls
 * executeLogicDown, executeLogicMove and executeLogicUp, or executeLogicClick for a tap. The logic
 * receives world points read from where the use sprite stands at that moment, so the sprite has to
 * be moved before a point is read. The down, up and abandon steps share logicInUse_, which tells
 * whether there is still something to stop.
 */
#include "tools/core/Tool.h"

#include <algorithm>

#include "engine/actions/MoveActions.h"
#include "engine/core/Log.h"
#include "engine/graphics/Sprite.h"
#include "engine/input/Touch.h"
#include "tools/core/OperateLogic.h"
#include "tools/core/ToolManager.h"

namespace tools {

namespace {
constexpr float kMoveUseSeconds = 0.3f;
constexpr const char* kDefaultTag = "tag";

// Touch children between the sprites count for the hit test by their local z, each band strictly inside.
constexpr int kBelowAll = -1;
// Both ends of a band are excluded: a touch child at z 15 counts between normal and select, while
// one at exactly 10 falls in no band.
constexpr int kAboveAll = 1000;
}  // namespace

Tool::Tool() = default;

Tool::~Tool() {
    // The logic is reference counted and can outlive the tool, so it is told to drop its way back.
    if (logic_) logic_->forgetTool();
}

Tool* Tool::create(const std::string& normalImage, const std::string& selectImage, const std::string& useImage) {
    auto* tool = new Tool();
    if (tool->init() && tool->initTool(normalImage, selectImage, useImage)) {
        tool->autorelease();
        return tool;
    }
    // Gives up the reference that new returned; on success autorelease takes care of it instead.
    tool->release();
    return nullptr;
}

bool Tool::initTool(const std::string& normalImage, const std::string& selectImage, const std::string& useImage) {
    setIgnoreAnchorPointForPosition(false);
    setAnchorPoint({0.5f, 0.5f});
    // Overwrites the response point, so a custom one has to be set after this call.
    responsePoint_ = getAnchorPoint();
    normal_ = engine::Sprite::create();
    select_ = engine::Sprite::create();
    use_ = engine::Sprite::create();
    if (normalImage.empty()) {
        ENGINE_WARN("normal image shold not be nullptr!");
        return false;
    }
    normal_->setTexture(normalImage);
    setContentSize(normal_->getContentSize());
    if (!selectImage.empty()) select_->setTexture(selectImage);
    if (!useImage.empty()) use_->setTexture(useImage);
    use_->setAnchorPoint(dragPoint_);
    engine::Vec2 centre{getContentSize().width / 2, getContentSize().height / 2};
    // A sprite's position is that of its anchor: with an 80 x 60 normal picture, the use sprite's
    // drag point rests at (40, 30).
    for (engine::Sprite* sprite : {normal_.get(), select_.get(), use_.get()}) sprite->setPosition(centre);
    addChild(normal_, kNormalZ);
    addChild(select_, kSelectZ);
    addChild(use_, kUseZ);
    select_->setVisible(false);
    use_->setVisible(false);
    return true;
}

void Tool::setToolTag(const std::string& tag) {
    tag_ = tag.empty() ? kDefaultTag : tag;
}

void Tool::setDragPoint(const engine::Vec2& point) {
    dragPoint_ = point;
    if (use_) use_->setAnchorPoint(point);
}

void Tool::setLogicData(const ToolBean& bean) {
    bean_ = bean;
    if (logic_) logic_->setData(&bean_);
}

void Tool::refreshLogic(int logicIndex) {
    engine::Ptr<OperateLogic> logic = ToolManager::getInstance()->getLogic(logicIndex);
    if (!logic) return;
    // Has to come before logic_ is replaced, because the abandon reaches the old logic through
    // that member.
    abandonLogicUse();
    if (logic_) logic_->forgetTool();
    logic_ = logic;
    logicInUse_ = false;
    logic->setToolAndNode(this, ToolManager::getInstance()->getParent());
    logic->setData(&bean_);
}

OperateLogic* Tool::getLogic() const {
    return logic_.get();
}

void Tool::setCurrentTouch(engine::Touch* touch) {
    currentTouch_ = touch;
}

// On a 200 x 100 use sprite the fraction (0.5, 0.25) is the local point (100, 25), which is then
// taken to world space.
engine::Vec2 Tool::pointOnUse(const engine::Vec2& fraction) const {
    const engine::Size& size = use_->getContentSize();
    return use_->convertToWorldSpace({fraction.x * size.width, fraction.y * size.height});
}

engine::Vec2 Tool::getReponsePos() const {
    return pointOnUse(responsePoint_);
}

engine::Vec2 Tool::getActionPos() const {
    return pointOnUse(actionPoint_);
}

void Tool::saveOriginPos() {
    originDefault_ = normal_->getPosition();
    originSelect_ = select_->getPosition();
    originUse_ = use_->getPosition();
}

void Tool::stopToolAction() {
    stopAllActions();
    for (engine::Sprite* sprite : {normal_.get(), select_.get(), use_.get()}) sprite->stopAllActions();
}

void Tool::moveUseToTouchPos(bool animated) {
    if (!currentTouch_) return;
    engine::Vec2 target = convertToNodeSpace(currentTouch_->getLocation());
    if (animated) {
        use_->runAction(engine::MoveTo::create(kMoveUseSeconds, target));
    } else {
        use_->setPosition(target);
    }
}

void Tool::addSlefChild(engine::Node* child, bool touchable) {
    if (!child) return;
    addChild(child);
    auto same = [child](const engine::Ptr<engine::Node>& held) { return held.get() == child; };
    // Keeps a child that is already listed from being entered twice.
    if (touchable && std::none_of(touchChildren_.begin(), touchChildren_.end(), same)) {
        touchChildren_.emplace_back(child);
    }
}

bool Tool::isInNode(const engine::Node* node, const engine::Vec2& worldPoint) {
    if (!node) return false;
    engine::Rect box{node->convertToWorldSpace({0, 0}), node->getContentSize()};
    return box.containsPoint(worldPoint);
}

bool Tool::spriteHit(const engine::Sprite* sprite, const engine::Vec2& point) {
    return sprite->isVisible() && isInNode(sprite, point);
}

bool Tool::touchChildHit(int aboveZ, int belowZ, const engine::Vec2& point) const {
    return std::any_of(touchChildren_.begin(), touchChildren_.end(), [&](const engine::Ptr<engine::Node>& child) {
        int z = child->getLocalZOrder();
        return z > aboveZ && z < belowZ && child->isVisible() && isInNode(child, point);
    });
}

// The use sprite of the active tool is left out: a touch on it counts as a touch on no tool, which resumes the
// active tool.
bool Tool::isTouchTool(const engine::Vec2& point) const {
    return touchChildHit(kBelowAll, kNormalZ, point) || spriteHit(normal_, point) ||
           touchChildHit(kNormalZ, kSelectZ, point) || spriteHit(select_, point) ||
           touchChildHit(kSelectZ, kUseZ, point) ||
           (spriteHit(use_, point) && !ToolManager::getInstance()->isActive(const_cast<Tool*>(this))) ||
           touchChildHit(kUseZ, kAboveAll, point);
}

bool Tool::toolTouchBegin(engine::Touch* touch, engine::Event*) {
    if (actionLock_ || !enable_ || !isVisibleOnStage()) return false;
    if (!touch || !isTouchTool(touch->getLocation())) {
        // A miss forgets the old touch, while a hit stores nothing here: the manager sets the
        // touch once it has chosen the tool.
        currentTouch_ = nullptr;
        return false;
    }
    return true;
}

void Tool::toolTouchMove(engine::Touch* touch, engine::Event*) {
    currentTouch_ = touch;
    if (touch) use_->setPosition(convertToNodeSpace(touch->getLocation()));
}

void Tool::toolTouchEnd(engine::Touch* touch, engine::Event*) {
    currentTouch_ = touch;
}

void Tool::executeLogicDown() {
    // The local pointer keeps the logic alive if its own handler makes the tool replace it.
    engine::Ptr<OperateLogic> logic = logic_;
    if (!logic) return;
    // Set before the call, so an abandon made from inside touchDown still reaches the logic.
    logicInUse_ = true;
    logic->touchDown(getReponsePos());
}

void Tool::executeLogicMove(engine::Touch* touch) {
    engine::Ptr<OperateLogic> logic = logic_;
    if (!logic || !touch) return;
    // The sprite is put back at the previous finger position only to read where the response point
    // was, then moved to the present one. With the response point 30 above the drag point, a
    // finger going from (100, 100) to (110, 100) gives the logic (100, 130) and (110, 130).
    use_->setPosition(convertToNodeSpace(touch->getPreviousLocation()));
    engine::Vec2 previous = getReponsePos();
    use_->setPosition(convertToNodeSpace(touch->getLocation()));
    logic->touchMove(previous, getReponsePos());
}

void Tool::executeLogicUp() {
    engine::Ptr<OperateLogic> logic = logic_;
    if (!logic) return;
    // Cleared first, so an abandon made while touchEnd runs does nothing.
    logicInUse_ = false;
    logic->touchEnd(getReponsePos());
}

void Tool::executeLogicClick() {
    engine::Ptr<OperateLogic> logic = logic_;
    if (logic) logic->touchClick(getReponsePos());
}

void Tool::abandonLogicUse() {
    engine::Ptr<OperateLogic> logic = logic_;
    // Makes repeated calls harmless, as when the manager drops a tool that is both current and
    // active.
    if (!logic || !logicInUse_) return;
    logicInUse_ = false;
    logic->abandonUse();
}

}  // namespace tools
