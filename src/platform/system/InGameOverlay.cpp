#include "platform/system/InGameOverlay.h"

#include <algorithm>

#include "engine/core/FileUtils.h"
#include "engine/core/Log.h"
#include "engine/graphics/LayerColor.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture2D.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/Touch.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

using engine::Color4B;
using engine::Node;
using engine::Size;
using engine::Vec2;

namespace platform {

namespace {
constexpr Color4B kBackdrop{40, 20, 50, 150};
constexpr Color4B kPanelColour{255, 244, 234, 255};
constexpr Color4B kCloseColour{232, 128, 160, 255};
constexpr Size kPanelSize{500, 420};
constexpr Size kToastSize{440, 110};
constexpr Size kCloseSize{80, 80};
constexpr float kToastHeight = 180;
constexpr float kIconSize = 120;
constexpr float kIconGap = 24;
constexpr int kIconColumns = 3;
constexpr const char* kToastKey = "toast";

// A picture of the pack, or a plain shape in the game's colours when the pack has none.
Node* pictureOr(const char* path, Color4B colour, Size size) {
    if (auto* sprite = engine::Sprite::create(path)) return sprite;
    auto* shape = engine::LayerColor::create(colour, size.width, size.height);
    shape->setIgnoreAnchorPointForPosition(false);
    return shape;
}

void fitInto(Node* node, float side) {
    const Size& size = node->getContentSize();
    float longest = std::max(size.width, size.height);
    if (longest > 0) node->setScale(side / longest);
}
}  // namespace

InGameOverlay* InGameOverlay::create(OverlayKind kind, const std::vector<std::string>& pictures) {
    auto* overlay = new InGameOverlay();
    if (overlay->init(kind, pictures)) {
        overlay->autorelease();
        return overlay;
    }
    overlay->release();
    return nullptr;
}

InGameOverlay* InGameOverlay::showOverRunningScene(OverlayKind kind, const std::vector<std::string>& pictures) {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (!scene) return nullptr;
    auto* overlay = create(kind, pictures);
    if (overlay) scene->addChild(overlay, kOverlayZ);
    return overlay;
}

bool InGameOverlay::init(OverlayKind kind, const std::vector<std::string>& pictures) {
    if (!Layer::init()) return false;
    kind_ = kind;
    if (kind_ == OverlayKind::Toast) {
        addPanel();
        scheduleOnce([this](float) { close(); }, kToastSeconds, kToastKey);
        return true;
    }
    addBackdrop();
    addPanel();
    addContent(pictures);
    addCloseButton();
    listenForTouches();
    return true;
}

void InGameOverlay::addBackdrop() {
    const Size& visible = getContentSize();
    addChild(engine::LayerColor::create(kBackdrop, visible.width, visible.height));
}

void InGameOverlay::addPanel() {
    bool toast = kind_ == OverlayKind::Toast;
    panel_ = pictureOr(kPanelPicture, kPanelColour, toast ? kToastSize : kPanelSize);
    if (toast) fitInto(panel_, kToastSize.width);
    const Size& visible = getContentSize();
    panel_->setPosition(visible.width / 2, toast ? kToastHeight : visible.height / 2);
    addChild(panel_);
}

void InGameOverlay::addContent(const std::vector<std::string>& pictures) {
    if (kind_ == OverlayKind::MoreGames) return addIcons(pictures);
    std::string path = kind_ == OverlayKind::Rating ? kRatingPicture : kAlertPicture;
    if (kind_ == OverlayKind::Alert && !pictures.empty()) path = pictures.front();
    if (auto* picture = engine::Sprite::create(path)) {
        const Size& panel = panel_->getContentSize();
        picture->setPosition(panel.width / 2, panel.height / 2);
        panel_->addChild(picture);
    }
}

void InGameOverlay::addIcons(const std::vector<std::string>& pictures) {
    const Size& panel = panel_->getContentSize();
    float rowWidth = kIconColumns * kIconSize + (kIconColumns - 1) * kIconGap;
    float left = (panel.width - rowWidth) / 2 + kIconSize / 2;
    std::vector<engine::Sprite*> icons;
    for (const auto& path : pictures) {
        if (auto* icon = engine::Sprite::create(path)) icons.push_back(icon);
    }
    int rows = (static_cast<int>(icons.size()) + kIconColumns - 1) / kIconColumns;
    float top = panel.height / 2 + (rows - 1) * (kIconSize + kIconGap) / 2;
    int index = 0;
    for (auto* icon : icons) {
        fitInto(icon, kIconSize);
        int column = index % kIconColumns, row = index / kIconColumns;
        icon->setPosition(left + column * (kIconSize + kIconGap), top - row * (kIconSize + kIconGap));
        panel_->addChild(icon);
        ++index;
    }
}

void InGameOverlay::addCloseButton() {
    closeButton_ = pictureOr(kClosePicture, kCloseColour, kCloseSize);
    const Size& panel = panel_->getContentSize();
    const Size& button = closeButton_->getContentSize();
    closeButton_->setPosition(panel.width - button.width / 4, panel.height - button.height / 4);
    panel_->addChild(closeButton_);
}

// The card is modal: it claims every touch, and a release on the close button closes it.
void InGameOverlay::listenForTouches() {
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
    listener->onTouchEnded = [this](engine::Touch* touch, engine::Event*) {
        if (hitsClose(touch->getLocation())) close();
    };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}

bool InGameOverlay::hitsClose(const Vec2& worldPoint) const {
    if (!closeButton_) return false;
    Vec2 local = closeButton_->convertToNodeSpace(worldPoint);
    const Size& size = closeButton_->getContentSize();
    return engine::Rect(0, 0, size.width, size.height).containsPoint(local);
}

void InGameOverlay::close() {
    reportClosed();
    removeFromParent();
}

// A page that goes with its scene was closed as much as one the player closed.
void InGameOverlay::onExit() {
    reportClosed();
    Layer::onExit();
}

void InGameOverlay::reportClosed() {
    if (reported_) return;
    reported_ = true;
    SystemOverlay::closed(kind_);
}

std::string InGameOverlay::wordsPicture(const std::string& text) {
    if (text.empty() || text.find('/') != std::string::npos) return "";
    std::string path = std::string(kWordsFolder) + text + ".png";
    return engine::FileUtils::getInstance()->isFileExist(path) ? path : "";
}

void InGameOverlayPresenter::show(OverlayKind kind, const std::string& text, const std::vector<std::string>& pictures) {
    // There is no lettering in the engine: the words of an alert or a toast go to the log beside the card, and an
    // alert whose words the pack has lettered shows them in place of the bell.
    if (!text.empty()) ENGINE_LOG("%s: %s", kind == OverlayKind::Toast ? "toast" : "alert", text.c_str());
    std::string words = kind == OverlayKind::Alert ? InGameOverlay::wordsPicture(text) : "";
    InGameOverlay::showOverRunningScene(kind, words.empty() ? pictures : std::vector<std::string>{words});
}

}  // namespace platform
