/*
 * Builds the more-games button, fills it with pictures from the manager and handles its touches.
 * create() leads through init() to updateButtonInfo(), which registers the button as the manager's
 * delegate, starts the service and puts initButton() off to the next frame. If pictures are
 * missing then, the button stays hidden, and the download notice runs the same step again.
 * iconShown_ and smallShown_ let the entrance play once, however many notices come. A full button
 * also changes its icon on a timer, with an index that all full buttons share.
 */
#include "platform/moregames/QUVMoreGameButton.h"

#include <cstdio>

#include "engine/actions/ActionEase.h"
#include "engine/actions/ActionInstant.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/TransformActions.h"
#include "engine/core/Log.h"
#include "engine/graphics/ClippingNode.h"
#include "engine/graphics/GLView.h"
#include "engine/graphics/Texture2D.h"
#include "engine/graphics/TextureCache.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/Touch.h"
#include "engine/scene/Director.h"
#include "platform/moregames/QUVMoreGameManager.h"
#include "platform/system/QUVInternalLibManager.h"

using engine::Size;
using engine::Vec2;

namespace platform {

namespace {
constexpr Size kDefaultSmallButtonSize{90, 96};
constexpr Size kDefaultButtonSize{103, 142};
constexpr Size kDefaultIconSize{160, 160};
// Measured in the button picture's own units, before scaling.
constexpr float kIconWindowY = 176;
constexpr float kPopSeconds = 0.3f;
constexpr float kIconGrowSeconds = 0.2f;
constexpr float kHiddenRotation = -180;
constexpr engine::Color3B kPressed{166, 166, 166};
constexpr float kBaseMargin = 10;
constexpr float kTabletBarMargin = 100;
constexpr float kPhoneBarMargin = 60;
constexpr float kLandscapeBarMargin = 92;
constexpr float kMarginWidth = 18;
constexpr int kOnTop = 9999;
constexpr const char* kIconKey = "changeIcon";

// Shared by every full button, so that two buttons on one screen never show the same app at once.
unsigned nextIconIndex = 1;

QUVMoreGameManager* manager() {
    return QUVMoreGameManager::getInstance();
}

// A path that names no readable picture counts as no path: a sprite of width 0 would be divided by.
bool loads(const std::string& path) {
    if (path.empty()) return false;
    engine::Texture2D* texture = engine::Director::getInstance()->getTextureCache()->addImage(path);
    return texture && texture->getPixelsWide() > 0;
}

// Leaves the sprite as it was when the picture can't be loaded, so callers can stop or keep the
// old one.
bool setPicture(engine::Sprite* sprite, const std::string& path) {
    if (!loads(path)) return false;
    sprite->setTexture(path);
    return true;
}

// Only 0 x 0 means the default; a size with one zero side, such as 0 x 50, is kept.
Size orDefault(const Size& size, const Size& fallback) {
    return size.width == 0 && size.height == 0 ? fallback : size;
}
}  // namespace

QUVMoreGameButton* QUVMoreGameButton::create(bool small) {
    auto* button = new QUVMoreGameButton(small);
    if (button->init()) {
        button->autorelease();
        return button;
    }
    button->release();
    return nullptr;
}

bool QUVMoreGameButton::init() {
    if (!Sprite::init()) return false;
    setVisible(false);
    smallButtonSize_ = kDefaultSmallButtonSize;
    buttonSize_ = kDefaultButtonSize;
    iconSize_ = kDefaultIconSize;
    updateButtonInfo();
    // The timer starts before any icon exists; changeIcon() does nothing until there is one.
    if (!small_) schedule([this](float dt) { changeIcon(dt); }, kIconSeconds, kIconKey);
    return true;
}

QUVMoreGameButton::~QUVMoreGameButton() {
    unscheduleAllCallbacks();
    // The next screen's button registers before this one dies; it keeps the notice.
    if (manager()->delegate == this) manager()->delegate = nullptr;
    icon_ = nullptr;
    clip_ = nullptr;
}

void QUVMoreGameButton::updateButtonInfo() {
    // Registered before refresh(), so that a notice caused by it already finds this button.
    manager()->delegate = this;
    manager()->refresh();
    auto* listener = engine::EventListenerTouchOneByOne::create();
    // A touch that onTouchBegan() accepts goes no further, so what it refuses decides what the
    // nodes below can still get.
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) { return onTouchBegan(touch, event); };
    listener->onTouchEnded = [this](engine::Touch* touch, engine::Event* event) { onTouchEnded(touch, event); };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    // The creator places the button after create(): the pictures wait for the next frame to see where it went.
    initButtonNextFrame();
}

void QUVMoreGameButton::initButtonNextFrame() {
    runAction(
        engine::Sequence::create(engine::DelayTime::create(0), engine::CallFunc::create([this] { initButton(); })));
}

void QUVMoreGameButton::initButton() {
    if (small_) {
        initSmallButton();
    } else {
        initFullButton();
    }
}

void QUVMoreGameButton::initSmallButton() {
    if (!setPicture(this, manager()->getSmallButtonImagePath())) return;
    fitTo(smallButtonSize_);
    showButton();
}

void QUVMoreGameButton::initFullButton() {
    std::string iconPath = manager()->getFirstAppIconPath();
    std::string buttonPath = manager()->getButtonImagePath();
    // The icon is checked before the button's own picture is set, so nothing changes unless both
    // can be used.
    if (!loads(iconPath) || !setPicture(this, buttonPath)) return;
    // The button's picture must be in place by now, because addIcon() centres the icon's window on
    // its width.
    fitTo(buttonSize_);
    if (icon_) {
        icon_->setTexture(iconPath);
    } else {
        addIcon(iconPath);
    }
    showButton();
}

// Called once, for the first icon; later ones only change the texture. Without a mask picture a
// plain clipping node is made, if the assert lets the run go on, so clip_ is still set.
void QUVMoreGameButton::addIcon(const std::string& path) {
    icon_ = engine::Sprite::create(path);
    engine::Sprite* mask = engine::Sprite::create(kMaskPicture);
    ENGINE_ASSERT(mask, "Can not find moregames/moregame_mask.png");
    clip_ = mask ? engine::ClippingNode::create(mask) : engine::ClippingNode::create();
    clip_->setInverted(false);
    clip_->setAlphaThreshold(0);
    clip_->addChild(icon_);
    clip_->setPosition(getContentSize().width / 2, kIconWindowY);
    addChild(clip_);
}

// Scales each side by itself, so the picture fills the size even if its proportions differ: 206 x
// 284 shown at 103 x 142 gives 0.5 and 0.5.
void QUVMoreGameButton::fitTo(const Size& size) {
    const Size& picture = getContentSize();
    setScale(size.width / picture.width, size.height / picture.height);
}

void QUVMoreGameButton::showButton() {
    if (small_) {
        if (smallShown_ || getContentSize().width <= 0) return;
        smallShown_ = true;
        // fitTo() has set the final scale, but the animation starts from 0, so the target is
        // worked out again from the same two sizes.
        const Size& picture = getContentSize();
        setScale(0);
        setRotation(kHiddenRotation);
        setVisible(true);
        // One after the other: the button turns while still at scale 0, and only then grows.
        runAction(engine::Sequence::create(engine::RotateTo::create(kPopSeconds, 0),
                                           engine::ScaleTo::create(kPopSeconds, smallButtonSize_.width / picture.width,
                                                                   smallButtonSize_.height / picture.height)));
        return;
    }
    shownPosition_ = getPosition();
    // A position of exactly 0, 0 counts as not placed yet. iconShown_ stays false then, so a later
    // notice can still bring the button on.
    if (iconShown_ || (shownPosition_.x == 0 && shownPosition_.y == 0) || !icon_) return;
    iconShown_ = true;
    icon_->setScale(0);
    setVisible(true);
    auto growIcon = engine::CallFunc::create([this] {
        // The scale comes from the width alone, so the icon keeps its proportions: 80 wide with a
        // size of 160 gives 2. It is worked out when the step runs, with the icon and size of that
        // moment.
        float scale = iconSize_.width / icon_->getContentSize().width;
        icon_->runAction(engine::EaseBackInOut::create(engine::ScaleTo::create(kIconGrowSeconds, scale)));
    });
    runAction(engine::Sequence::create(engine::Place::create(shownPosition_), growIcon));
}

// With three icons the index runs 1, 2, 0, 1. An empty list or an empty entry falls back to the
// first app's icon.
void QUVMoreGameButton::changeIcon(float) {
    if (!icon_) return;
    std::vector<std::string> icons = manager()->getIconsPath();
    if (nextIconIndex >= icons.size()) nextIconIndex = 0;
    std::string path =
        icons.empty() || icons[nextIconIndex].empty() ? manager()->getFirstAppIconPath() : icons[nextIconIndex];
    if (setPicture(icon_, path)) {
        icon_->setScale(iconSize_.width / icon_->getContentSize().width);
        icon_->setVisible(true);
        icon_->setOpacity(255);
    }
    // Moves on even when the picture didn't load, so one bad path can't hold up the rest.
    ++nextIconIndex;
}

// A hidden button, say inside a closed settings list, must not take the touch meant for what lies under it.
bool QUVMoreGameButton::isShownOnStage() const {
    for (const Node* node = this; node; node = node->getParent()) {
        if (!node->isVisible()) return false;
    }
    return true;
}

bool QUVMoreGameButton::contains(engine::Touch* touch) const {
    // The bounding box is in the parent's coordinates, so the touch is brought there first.
    Vec2 point = getParent() ? getParent()->convertToNodeSpace(touch->getLocation()) : touch->getLocation();
    return getBoundingBox().containsPoint(point);
}

bool QUVMoreGameButton::onTouchBegan(engine::Touch* touch, engine::Event*) {
    if (!isShownOnStage() || !contains(touch)) return false;
    tint(kPressed);
    return true;
}

// Asks only whether the paths are known, not whether they load.
bool QUVMoreGameButton::hasPictures() {
    if (small_) return !manager()->getSmallButtonImagePath().empty();
    return !manager()->getFirstAppIconPath().empty() && !manager()->getButtonImagePath().empty();
}

void QUVMoreGameButton::onTouchEnded(engine::Touch* touch, engine::Event*) {
    if (!hasPictures()) return;
    // Tested again because the finger may have slid off: then there is no click, but the colour
    // still comes back.
    if (contains(touch) && clickCall_) {
        auto call = clickCall_;
        call(this);
    }
    tint(engine::Color3B::WHITE);
}

void QUVMoreGameButton::tint(const engine::Color3B& colour) {
    setColor(colour);
    if (icon_) icon_->setColor(colour);
}

void QUVMoreGameButton::downloadImagesFinished() {
    std::fputs("downloadImagesFinished", stdout);
    initButtonNextFrame();
}

void QUVMoreGameButton::setButtonSize(const Size& size) {
    buttonSize_ = orDefault(size, kDefaultButtonSize);
}

void QUVMoreGameButton::setSmallButtonSize(const Size& size) {
    smallButtonSize_ = orDefault(size, kDefaultSmallButtonSize);
}

void QUVMoreGameButton::setIconSize(const Size& size) {
    iconSize_ = orDefault(size, kDefaultIconSize);
}

bool QUVMoreGameButton::isLandscape() const {
    engine::GLView* view = engine::Director::getInstance()->getOpenGLView();
    if (!view) return false;
    const Size& frame = view->getFrameSize();
    return frame.width > frame.height;
}

// The margin is so many of the device's density-independent points, given in design units.
Size QUVMoreGameButton::getMarginSize(bool withBar) {
    float margin = kBaseMargin;
    if (withBar) {
        if (QUVInternalLibManager::getInstance()->isTablet()) {
            margin = kTabletBarMargin;
        } else {
            margin = isLandscape() ? kLandscapeBarMargin : kPhoneBarMargin;
        }
    }
    // On a frame 1920 high with density 3, the screen is 640 points high; in a design 1280 high, a
    // margin of 60 becomes 60 * 1280 / 640 = 120. The width isn't converted.
    engine::GLView* view = engine::Director::getInstance()->getOpenGLView();
    if (!view) return {kMarginWidth, margin};
    float density = QUVInternalLibManager::getInstance()->densityScale();
    float frameHeight = view->getFrameSize().height;
    float designHeight = view->getDesignResolutionSize().height;
    return {kMarginWidth, margin * designHeight / (frameHeight / density)};
}

// Only places the button; the pictures' step makes it visible. Call it in the frame of create(),
// or a full button is still at 0, 0 when that step runs. In an area 768 wide, a width of 103 gives
// x = 768 - 18 - 51.5 = 698.5.
void QUVMoreGameButton::showButton(Node* parent, bool withBar) {
    if (!parent) return;
    Size margin = getMarginSize(withBar);
    const Size& area = parent->getContentSize();
    setPosition(area.width - margin.width - buttonSize_.width / 2, margin.height + buttonSize_.height / 2);
    if (!getParent()) parent->addChild(this, kOnTop);
}

}  // namespace platform
