/*
 * Lets a mask piece move between the hand and an eye by swapping opacities: the bone's skin and
 * the tool's use sprite trade 0 and 255. dataRefresh finds the eyes and lays a touch area over
 * each; touchMove puts the piece on an eye; a tap on the area dispatches a custom event, and
 * maskClicked gives the piece back. Eye names, boxes and masking tools are static, so an area set
 * up by one logic serves the others. The opacities are the state: 0 means a bare eye, 255 a masked
 * one, and values between belong to a running fade.
 */
#include "tools/logics/LogicEyeMask_1.h"

#include <vector>

#include "engine/actions/Actions.h"
#include "engine/animation/Armature.h"
#include "engine/animation/ArmatureBone.h"
#include "engine/animation/ArmatureSkin.h"
#include "engine/input/Event.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerCustom.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/Touch.h"
#include "engine/scene/Director.h"
#include "framework/helpers/FrameWorkHelper.h"
#include "tools/core/LogicData.h"
#include "tools/core/Tool.h"
#include "tools/core/ToolBean.h"
#include "tools/core/ToolManager.h"
#include "tools/effects/EyeMaskEffects.h"
#include "tools/logics/BoneCanvas.h"
#include "tools/logics/OperateLogic_rect.h"

namespace tools {

namespace {
// The hit areas lie far in front among the manager's children, as scene graph priority offers a
// touch to the front nodes first.
constexpr int kHitAreaZ = 65534;
constexpr float kTakeOff = 0.5f;
constexpr const char* kClosedEyes = "close_eye";
}  // namespace

engine::Rect LogicEyeMask_1::_leftBoundingBox, LogicEyeMask_1::_rightBoundingBox;
std::string LogicEyeMask_1::_leftBoneName, LogicEyeMask_1::_rightBoneName;
// Which tool masked each eye. The pointers own nothing, and stay null until a piece is placed.
Tool* LogicEyeMask_1::_leftTool = nullptr;
Tool* LogicEyeMask_1::_rightTool = nullptr;

// The eyes are forgotten with any of these logics, as the tool that set them up may be gone with it.
LogicEyeMask_1::~LogicEyeMask_1() {
    _leftBoneName.clear();
    _rightBoneName.clear();
    _leftBoundingBox = _rightBoundingBox = {};
    _leftTool = _rightTool = nullptr;
    // The listener and the areas belong to the engine generation noted in dataRefresh; once that
    // has ended, neither is touched.
    if (!engine::Director::isAlive(engineGeneration_)) return;
    engine::EventDispatcher* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    if (clickListener_) dispatcher->removeEventListener(clickListener_);
    ToolManager* manager = ToolManager::getInstance();
    // Both eyes' areas carry the same tag, so the search repeats until none is left.
    while (engine::Node* area = manager->getChildByTag(kHitAreaTag)) {
        dispatcher->removeEventListenersForTarget(area);
        manager->removeChild(area, true);
    }
}

void LogicEyeMask_1::dataRefresh() {
    OperateLogic::dataRefresh();
    if (!bean_) return;
    engineGeneration_ = engine::Director::currentGeneration();
    armature_ = BoneCanvas::armatureOf(bean_, false);
    if (armature_) {
        // The first name is the left eye and the second the right; a single name sets up the left
        // only. An eye already named is skipped, so another refresh or another logic adds no
        // second area.
        std::vector<std::string> eyes;
        framework::FrameWorkHelper::splitWithForm(bean_->boneName, eyes);
        if (_leftBoneName.empty() && eyes.size() > 0) setUpEye(eyes[0], true);
        if (_rightBoneName.empty() && eyes.size() > 1) setUpEye(eyes[1], false);
    }
    // One listener per logic, however often the data is refreshed.
    if (clickListener_) return;
    clickListener_ = engine::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
        kMaskClickEvent, [this](engine::EventCustom* event) { maskClicked(event); });
}

// An eye whose bone or picture cannot be found is left out.
void LogicEyeMask_1::setUpEye(const std::string& name, bool left) {
    engine::ArmatureBone* bone = armature_->getBone(name);
    // The display gives the box its size. A name is stored only past this check, so an eye left
    // out stays empty and is tried again at the next refresh.
    if (!bone || !bone->getDisplayRenderNode()) return;
    (left ? _leftBoneName : _rightBoneName) = name;
    (left ? _leftBoundingBox : _rightBoundingBox) = getBoundingBox(bone, left);
}

engine::Rect LogicEyeMask_1::getBoundingBox(engine::ArmatureBone* bone, bool left) {
    engine::Node* display = bone->getDisplayRenderNode();
    const engine::Size& size = display->getContentSize();
    engine::Node* area = engine::Node::create();
    // Anchored at its middle and placed on the display's middle, the area scales evenly around the
    // eye: a display of 100 by 60 with a setup scale of 0.5 gives a box of 50 by 30.
    area->setAnchorPoint({0.5f, 0.5f});
    area->setContentSize(size);
    area->setPosition(BoneCanvas::displayToWorld(bone, {size.width / 2, size.height / 2}));
    const engine::BonePose& pose = bone->getBoneData().bone.setup;
    area->setScale(pose.scaleX, pose.scaleY);
    ToolManager::getInstance()->addChild(area, kHitAreaZ, kHitAreaTag);
    engine::Rect box = area->getBoundingBox();
    registerEvent(area, box, left);
    return box;
}

void LogicEyeMask_1::registerEvent(engine::Node* node, engine::Rect rect, bool left) {
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    // The box was taken in the parent's space, so the touch is converted there too. It is a copy
    // from set-up time and does not follow later movement of the bone.
    auto inside = [node, rect](engine::Touch* touch) {
        engine::Node* parent = node->getParent();
        engine::Vec2 at = parent ? parent->convertToNodeSpace(touch->getLocation()) : touch->getLocation();
        return rect.containsPoint(at);
    };
    listener->onTouchBegan = [inside](engine::Touch* touch, engine::Event*) { return inside(touch); };
    // A finger that slides off before lifting does not count as a tap. Tool and name are read now,
    // not at registration, because the masking tool is known only after a piece was placed.
    listener->onTouchEnded = [inside, left](engine::Touch* touch, engine::Event*) {
        if (!inside(touch)) return;
        LogicData data;
        data.tool = left ? _leftTool : _rightTool;
        data.name = left ? _leftBoneName : _rightBoneName;
        engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(kMaskClickEvent, &data);
    };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
}

std::string LogicEyeMask_1::isInRect(const engine::Vec2& point) const {
    // Where the boxes overlap, the left eye wins.
    if (_leftBoundingBox.containsPoint(point)) return _leftBoneName;
    if (_rightBoundingBox.containsPoint(point)) return _rightBoneName;
    return OperateLogic_rect::kNoRect;
}

engine::Node* LogicEyeMask_1::skinOf(const std::string& name) const {
    engine::ArmatureBone* bone = armature_ && !name.empty() ? armature_->getBone(name) : nullptr;
    return bone ? dynamic_cast<engine::ArmatureSkin*>(bone->getDisplayRenderNode()) : nullptr;
}

void LogicEyeMask_1::touchMove(const engine::Vec2& previous, const engine::Vec2& current) {
    OperateLogic::touchMove(previous, current);
    std::string name = isInRect(previous);
    Tool* tool = getTool();
    // The empty name covers an eye that was never set up. A use sprite at opacity 0 has already
    // given its piece to an eye, so one drag cannot mask both.
    if (name == OperateLogic_rect::kNoRect || name.empty() || !tool || tool->getUseSprite()->getOpacity() == 0) return;
    auto* skin = dynamic_cast<engine::ArmatureSkin*>(skinOf(name));
    // Only a fully bare eye takes a piece; one that is masked or still fading is passed over.
    if (!skin || skin->getOpacity() != 0) return;
    // The skin remembers the tool's name, which maskClicked hands back with the piece.
    skin->setName(tool->getName());
    skin->setSpriteFrame(tool->getUseSprite()->getSpriteFrame());
    skin->setOpacity(255);
    tool->getUseSprite()->setOpacity(0);
    if (name == _leftBoneName) {
        _leftTool = tool;
    } else if (name == _rightBoneName) {
        _rightTool = tool;
    }
    sendLogicEvent(kLogicDoneEvent, name);
}

void LogicEyeMask_1::maskClicked(engine::EventCustom* event) {
    auto* data = static_cast<LogicData*>(event->getUserData());
    if (!data || !data->tool || data->name == OperateLogic_rect::kNoRect) return;
    engine::Node* skin = skinOf(data->name);
    // Several logics may hear the same tap. The first to handle it sets the skin to 0, so others
    // on the same armature stop here.
    if (!skin || skin->getOpacity() != 255) return;
    Tool* tool = data->tool;
    const engine::Size& size = skin->getContentSize();
    // The skin's middle goes through the world into the tool's space, so the piece reappears in
    // the hand exactly where it lay on the eye.
    engine::Vec2 onEye = BoneCanvas::displayToWorld(armature_->getBone(data->name), {size.width / 2, size.height / 2});
    engine::Vec2 centre = tool->convertToNodeSpace(onEye);
    skin->setOpacity(0);
    tool->setName(skin->getName());
    tool->getUseSprite()->setPosition(centre);
    tool->getUseSprite()->setOpacity(255);
    ToolManager* manager = ToolManager::getInstance();
    // The effects run once the sprite is visible on the eye, so they start from there.
    manager->executeEffect(tool, tool->getAfterState(), manager->getAfterNames(), manager->isActive(tool));
    const std::string& other = data->name == _leftBoneName ? _rightBoneName : _leftBoneName;
    engine::Node* otherSkin = skinOf(other);
    // The closed eyes are hidden only when both eyes are bare: lifting the left mask while the
    // right still lies at 255 leaves them as they are.
    if (otherSkin && otherSkin->getOpacity() == 0) {
        engine::ArmatureBone* closedEyes = armature_->getBone(kClosedEyes);
        if (engine::Node* closed = closedEyes ? closedEyes->getDisplayRenderNode() : nullptr) closed->setOpacity(0);
    }
}

void LogicEyeMask_1::clearResults() {
    for (const std::string& eye : {_leftBoneName, _rightBoneName}) {
        engine::Node* skin = skinOf(eye);
        // Skips bare eyes and masks already fading.
        if (!skin || skin->getOpacity() != 255) continue;
        skin->stopAllActions();
        // A bone's display is outside the scene graph, so it is entered for the fade and left when
        // it ends. Meanwhile its opacity is below 255 and taps on it are ignored.
        skin->onEnter();
        auto rest = [held = engine::WeakPtr<engine::Node>(skin)] {
            if (engine::Node* skin = held.get()) skin->onExit();
        };
        skin->runAction(engine::Sequence::create(engine::FadeOut::create(kTakeOff), engine::CallFunc::create(rest)));
    }
    Tool* tool = getTool();
    if (!tool) return;
    // The pieces lying in the tool become visible and opaque again, ready to be picked up.
    for (const char* piece : {DefaultEyeMask_1::kLeftPiece, DefaultEyeMask_1::kRightPiece}) {
        if (engine::Node* lying = tool->getChildByName(piece)) {
            lying->setOpacity(255);
            lying->setVisible(true);
        }
    }
}

TOOLS_REGISTER(LogicEyeMask_1)

}  // namespace tools
