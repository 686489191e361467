// The decoration bar: three category buttons (frames, stickers, texts) that give way to a grid of their items,
// a touch on the photo that brings them back, and Next, which leads to the final photo.
#include <cstdio>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/graphics/LayerColor.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/Timeline.h"
#include "framework/audio/CMAudioUtil.h"
#include "framework/helpers/CMVisibleRect.h"
#include "navigation/UIButtonLayer.h"
#include "scenes/photo/PhotoScene.h"
#include "widgets/grid/GridView.h"
#include "widgets/grid/IAPAdapterM.h"
#include "widgets/sprites/MoveSprite.h"
#include "widgets/touch/TouchLayer.h"

namespace scenes {

namespace {
using framework::CMAudioUtil;
using framework::CMVisibleRect;

constexpr const char* kPickSound = "sound/ui/button_common2.mp3";
constexpr const char* kMagicSound = "ui/magic.mp3";
constexpr const char* kIconFormat = "content/photoUI/%s/%d.png";
constexpr const char* kFrames = "biankuang";
constexpr const char* kStickers = "tiezhi";
constexpr const char* kTexts = "wenzi";
constexpr const char* kCategoryButtons[] = {"Button_8", "Button_9", "Button_10"};
constexpr const char* kShelf = "Sprite_3";
constexpr int kLayoutZ = 100;
constexpr int kFrameZ = 2;
constexpr int kStickerZ = 1;
constexpr int kTouchAreaZ = 0;
constexpr float kGridHeight = 80;
constexpr float kGridDrop = 20;  // the grid hangs this far below the shelf's top
constexpr float kGridSpacing = 10;
constexpr float kRowSlideSeconds = 0.5f;
constexpr float kBottomStrip = 240;  // the bar's own strip, which the touch area leaves alone
constexpr engine::Vec2 kFramePlace{310, 480};
constexpr engine::Vec2 kStickerPlace{320, 480};
constexpr float kFrameWidth = 460;
constexpr float kFrameHeight = 680;

std::string categoryOf(const std::string& buttonName) {
    if (buttonName == "Button_8") return kFrames;
    if (buttonName == "Button_9") return kStickers;
    if (buttonName == "Button_10") return kTexts;
    return "";
}

std::string itemPicture(const std::string& category, long index) {
    return "content/photo/" + category + "/" + std::to_string(index) + ".png";
}
}  // namespace

// The first card's Next: the booth's buttons leave for good and the decoration bar takes their place.
void PhotoScene::openDecorationPanel() {
    if (photoPanel) photoPanel->setVisible(false);
    hidePreview();
    if (previewNextButton) {
        previewNextButton->setVisible(false);
        previewNextButton->setTouchEnabled(false);
    }
    for (const char* name : {"Button_1", "downlow_3"}) {
        if (engine::ui::Widget* button = previewWidget(name)) button->setVisible(true);
    }
    loadDecorationLayout();
    if (auto* shelf = findViewByName<engine::Node>(layoutRoot, kShelf)) {
        addDecorationGrid(shelf);
    } else {
        ENGINE_WARN("%s has no %s: the items have nowhere to show", kDecorationLayout, kShelf);
    }
    if (layoutTimeline) layoutTimeline->play("in", false);
    if (buttonLayer) {
        buttonLayer->setNextBtnVisable(true);
        engine::WeakPtr<PhotoScene> self(this);
        buttonLayer->setDelegate([self](engine::Ref* sender, engine::ui::TouchEventType) {
            PhotoScene* scene = self.get();
            return scene ? scene->askForPermission(sender) : true;
        });
    }
    addTouchArea();
}

void PhotoScene::loadDecorationLayout() {
    if (layoutRoot) layoutRoot->removeFromParent();
    layoutRoot = nullptr;
    layoutTimeline = nullptr;
    engine::ui::LoadedLayout layout = addLayout(kDecorationLayout, kLayoutZ);
    layoutRoot = layout.root;
    layoutTimeline = layout.timeline;
}

void PhotoScene::addDecorationGrid(engine::Node* shelf) {
    const engine::Size& visible = engine::Director::getInstance()->getVisibleSize();
    if (!gridView) {
        gridView = widgets::GridView::create({visible.width, kGridHeight});
        gridView->setAnchorPoint({0.5f, 1.0f});
        gridView->setDirection(widgets::GridView::HORIZONTAL, 1);
        gridView->setHSpace(kGridSpacing);
        engine::WeakPtr<PhotoScene> self(this);
        gridView->setOnItemClick([self](widgets::GridView* grid, long index) {
            if (PhotoScene* scene = self.get()) scene->itemClick(grid, index);
        });
    }
    const engine::Size& size = shelf->getContentSize();
    gridView->setPosition(size.width / 2, size.height - kGridDrop);
    if (gridView->getParent() != shelf) {
        gridView->removeFromParent();
        shelf->addChild(gridView);
    }
    if (!itemAdapter) itemAdapter = widgets::IAPAdapterM::createM(gridView, "");
    gridView->setVisible(false);
    gridView->setAdapter(itemAdapter);
}

// Above the bar's strip: a tap on the photo brings the category buttons back.
void PhotoScene::addTouchArea() {
    if (touchArea) return;
    const engine::Size& visible = engine::Director::getInstance()->getVisibleSize();
    touchArea = widgets::TouchLayer::create({visible.width, visible.height - kBottomStrip}, {0, 0, 0, 0});
    if (!touchArea) return;
    touchArea->setIgnoreAnchorPointForPosition(false);
    touchArea->setAnchorPoint({0.5f, 0});
    CMVisibleRect::setPosition(touchArea, 320, kBottomStrip, framework::Design, framework::Bottom);
    addToContentLayer(touchArea, kTouchAreaZ, 0);
    engine::WeakPtr<PhotoScene> self(this);
    touchArea->setTouchEventCallBack([self](widgets::TouchLayer*, widgets::TouchLayer::TouchEventType type) {
        PhotoScene* scene = self.get();
        if (!scene || type != widgets::TouchLayer::ENDED) return;
        scene->setButtonVisible(true);
        scene->panelSwitchable = false;
    });
}

// Only the decoration bar's grid takes a category; a button that comes before the bar does nothing here.
void PhotoScene::chooseCategory(const std::string& buttonName) {
    CMAudioUtil::getInstance()->playEffect(kPickSound);
    if (!gridView || !itemAdapter) return;
    std::string category = categoryOf(buttonName);
    std::vector<engine::Node*> icons;
    for (int number = 1; number <= kItemsPerCategory; ++number) {
        char path[96];
        std::snprintf(path, sizeof path, kIconFormat, category.c_str(), number);
        if (engine::Sprite* icon = engine::Sprite::create(path)) icons.push_back(icon);
    }
    itemAdapter->setData(icons, category);
    itemAdapter->defaultChoose();
    itemAdapter->refresh();
    panelSwitchable = true;
    setButtonVisible(false);
}

void PhotoScene::setButtonVisible(bool visible) {
    if (!panelSwitchable) return;
    if (layoutTimeline) layoutTimeline->play("out", false);
    after(kSwapSeconds, kSwapStep, [this, visible] { swapPanel(visible); });
}

// A category's row comes in from its far end and slides back to its first item, as the game's other rows do:
// the child sees it scrolls, and no row opens where the previous category's was left.
void PhotoScene::swapPanel(bool visible) {
    for (const char* name : kCategoryButtons) {
        if (auto* button = findViewByName<engine::Node>(layoutRoot, name)) button->setVisible(visible);
    }
    if (gridView) {
        gridView->setVisible(!visible);
        if (!visible) gridView->scrollToLeftAndTop(kRowSlideSeconds, true);
    }
    if (layoutTimeline) layoutTimeline->play("in", false);
}

void PhotoScene::itemClick(widgets::GridView*, long index) {
    if (!itemAdapter) return;
    std::string category = itemAdapter->getType();
    ENGINE_LOG("item -----type==%s_%ld", category.c_str(), index);
    CMAudioUtil::getInstance()->playEffect(kPickSound);
    std::string picture = itemPicture(category, index);
    if (category == kFrames) {
        // A new frame only changes the picture: the place and the stretch stay the first frame's.
        if (frameSprite) {
            frameSprite->setTexture(picture);
        } else if ((frameSprite = engine::Sprite::create(picture))) {
            const engine::Size& visible = engine::Director::getInstance()->getVisibleSize();
            frameSprite->setScale(visible.width / kFrameWidth, visible.height / kFrameHeight);
            CMVisibleRect::setPosition(frameSprite, kFramePlace, framework::Design, framework::Design);
            addToContentLayer(frameSprite, kFrameZ, 0);
        }
    } else if (category == kStickers || category == kTexts) {
        if (widgets::MoveSprite* sticker = widgets::MoveSprite::create(picture)) {
            CMVisibleRect::setPosition(sticker, kStickerPlace, framework::Design, framework::Design);
            sticker->setDoEnded(false);
            addToContentLayer(sticker, kStickerZ, 0);
        }
    }
    itemAdapter->setChoose(index);
    CMAudioUtil::getInstance()->playEffect(kMagicSound);
}

}  // namespace scenes
