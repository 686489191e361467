// The photo and its card: the shutter, the picture of the background and the content, the card that shows it,
// the album permission and the save.
#include <algorithm>
#include <utility>

#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/TransformActions.h"
#include "engine/core/FileUtils.h"
#include "engine/core/Log.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/Timeline.h"
#include "framework/audio/CMAudioUtil.h"
#include "navigation/SceneEnterController.h"
#include "navigation/UIButtonLayer.h"
#include "platform/permissions/RuntimePermissionManager.h"
#include "scenes/common/ScenePhoto.h"
#include "scenes/photo/PhotoScene.h"

namespace scenes {

namespace {
using engine::ui::TouchEventType;
using framework::CMAudioUtil;

constexpr int kPreviewZ = 110;
constexpr int kPulseTag = 0x5780;
constexpr float kPulseSeconds = 0.8f;
constexpr float kPulseHigh = 1.2f;
constexpr engine::Color4B kDim{0, 0, 0, 100};
// The photo fills the card's window of 428 x 635 and hangs from 10 points above its top.
constexpr float kWindowWidth = 428;
constexpr float kWindowHeight = 635;
constexpr float kWindowOverhang = 10;
constexpr engine::Vec2 kNextOnCard{236, 52};
constexpr engine::Size kNextSize{96, 96};  // what it takes touches over when its picture is missing

constexpr const char* kCameraSound = "sound/ui/button_camera.mp3";
constexpr const char* kCommonSound = "ui/button_common.mp3";
constexpr const char* kCloseSound = "ui/button_common1.mp3";
constexpr const char* kNextPicture = "ui/studio_ui/public/public_btn_next.png";
constexpr const char* kPreviewSprite = "RenderSprite";

bool released(TouchEventType type) {
    return type == TouchEventType::Ended;
}
}  // namespace

void PhotoScene::initPhotoShowWidget() {
    engine::ui::LoadedLayout layout = addLayout(kPreviewLayout, kPreviewZ);
    if (!layout) {
        ENGINE_WARN("no photo card %s: photos are taken but not shown", kPreviewLayout);
        return;
    }
    photoPanel = layout.root;
    photoTimeline = layout.timeline;
    photoPanel->setVisible(false);

    engine::WeakPtr<PhotoScene> self(this);
    closeButton = dynamic_cast<engine::ui::Button*>(previewWidget("close_2"));
    if (closeButton) {
        closeButton->setTouchEnabled(false);
        closeButton->addTouchEventListener([self](engine::ui::Widget*, TouchEventType type) {
            if (PhotoScene* scene = self.get(); scene && released(type)) scene->closePreview();
        });
    }
    saveButton = dynamic_cast<engine::ui::Button*>(previewWidget("downlow_3"));
    if (saveButton) {
        saveButton->addTouchEventListener([self](engine::ui::Widget*, TouchEventType type) {
            PhotoScene* scene = self.get();
            if (!scene || !released(type)) return;
            CMAudioUtil::getInstance()->playEffect(kCommonSound);
            scene->saveToPhotoAlbum(scene->photoTexture);
        });
    }
    if (engine::ui::Widget* map = previewWidget("Button_1")) {
        map->addTouchEventListener([](engine::ui::Widget*, TouchEventType type) {
            if (!released(type)) return;
            CMAudioUtil::getInstance()->playEffect(kCommonSound);
            navigation::SceneEnterController::getInstance()->enterMapScene();
        });
    }
}

engine::ui::Widget* PhotoScene::previewWidget(const std::string& name) const {
    return findViewByName<engine::ui::Widget>(photoPanel, name);
}

engine::ui::Widget* PhotoScene::barWidget(const std::string& name) const {
    return buttonLayer ? buttonLayer->findViewByName<engine::ui::Widget>(buttonLayer->getRootNode(), name) : nullptr;
}

// The first card leads on to the decoration bar: its map button gives way to a Next of its own.
void PhotoScene::addPreviewNextButton() {
    engine::ui::Widget* map = previewWidget("Button_1");
    auto* card = findViewByName<engine::Node>(photoPanel, "photobox_1");
    if (!map || !map->isVisible() || !card) return;
    map->setVisible(false);
    if (previewNextButton) return;
    previewNextButton = engine::ui::Button::create(kNextPicture);
    if (!previewNextButton) return;
    previewNextButton->setName("photo_next");
    if (previewNextButton->getContentSize().width <= 0) previewNextButton->setContentSize(kNextSize);
    previewNextButton->setPosition(kNextOnCard);
    card->addChild(previewNextButton);
    engine::WeakPtr<PhotoScene> self(this);
    previewNextButton->addTouchEventListener([self](engine::ui::Widget*, TouchEventType type) {
        if (PhotoScene* scene = self.get(); scene && released(type)) scene->openDecorationPanel();
    });
}

// Still hidden: the pulse shows once the decoration bar brings Next out.
void PhotoScene::pulseNextButton() {
    engine::ui::Widget* next = barWidget("btn_next");
    if (!next || next->getActionByTag(kPulseTag)) return;
    engine::Action* pulse = engine::RepeatForever::create(engine::Sequence::create(
        engine::ScaleTo::create(kPulseSeconds, kPulseHigh), engine::ScaleTo::create(kPulseSeconds, 1.0f)));
    pulse->setTag(kPulseTag);
    next->runAction(pulse);
}

void PhotoScene::takePhoto() {
    if (takingPhoto_) return;
    takingPhoto_ = true;
    photoTexture = nullptr;
    CMAudioUtil::getInstance()->playEffect(kCameraSound);
    photoTexture = ScenePhoto::take(this);
    if (photoTexture) ENGINE_LOG("   %s", engine::FileUtils::getInstance()->getWritablePath().c_str());
    after(kPreviewDelay, kPreviewStep, [this] { showPreview(); });
}

// A photo taken while an earlier card is still arriving replaces that card's barrier, so only one ever stands.
void PhotoScene::showPreview() {
    auto* window = findViewByName<engine::Node>(photoPanel, "Image_1");
    if (photoPanel && window && photoTexture) {
        cancel(kBarrierStep);
        removeBarrier();
        engine::Sprite* photo = engine::Sprite::createWithTexture(photoTexture->getTexture());
        photo->setName(kPreviewSprite);
        photo->setFlippedY(true);
        engine::Size visible = engine::Director::getInstance()->getVisibleSize();
        photo->setScale(std::max(kWindowWidth / visible.width, kWindowHeight / visible.height));
        photo->setAnchorPoint({0.5f, 1.0f});
        const engine::Size& area = window->getContentSize();
        photo->setPosition(area.width / 2, area.height + kWindowOverhang);
        window->addChild(photo);
        photoPanel->setVisible(true);
        if (photoTimeline) photoTimeline->play("in", false);
        after(kBarrierDelay, kBarrierStep, [this] { raiseBarrier(); });
    }
    takingPhoto_ = false;
}

// While the card is up nothing beneath it takes a touch.
void PhotoScene::raiseBarrier() {
    if (!photoPanel || !photoPanel->isVisible()) return;
    if (photoTimeline) photoTimeline->play("standby", true);
    ScenePhoto::raiseBarrier(photoPanel, kDim, photoBlocker, photoTouchListener);
    if (closeButton) closeButton->setTouchEnabled(true);
}

void PhotoScene::removeBarrier() {
    ScenePhoto::removeBarrier(photoBlocker, photoTouchListener);
}

// Every way the card goes away also calls off its barrier, should it still be due.
void PhotoScene::hidePreview() {
    cancel(kBarrierStep);
    if (photoPanel) photoPanel->setVisible(false);
    removeBarrier();
}

void PhotoScene::closePreview() {
    if (closeButton) closeButton->setTouchEnabled(false);
    CMAudioUtil::getInstance()->playEffect(kCloseSound);
    hidePreview();
    enableBarButtons(true);
}

// The layout's own close: the card plays out, then goes with its photo.
void PhotoScene::dropPreview() {
    cancel(kBarrierStep);
    if (photoTimeline) photoTimeline->play("out", false);
    after(kBarrierDelay, kCloseStep, [this] {
        photoTexture = nullptr;
        hidePreview();
    });
}

void PhotoScene::enableBarButtons(bool enable) {
    for (const char* name : {"btn_map", "btn_next"}) {
        if (engine::ui::Widget* button = barWidget(name)) button->setTouchEnabled(enable);
    }
}

// The bar's Next: no photo goes to the album without the permission, so it is asked for first.
bool PhotoScene::askForPermission(engine::Ref* sender) {
    auto* button = dynamic_cast<engine::ui::Widget*>(sender);
    if (!button || button->getName() != "btn_next") return true;
    enableBarButtons(false);
    engine::WeakPtr<PhotoScene> self(this);
    platform::RuntimePermissionManager* permissions = platform::RuntimePermissionManager::getInstance();
    // An answer that comes once the booth has gone reaches nobody.
    permissions->resultCallback = [self](int, bool granted) {
        PhotoScene* scene = self.get();
        if (scene && scene->isRunning()) scene->onPermissionGrantedResult(scene->permissionRequestCode, granted);
    };
    permissions->requestRuntimePermissions(permissionRequestCode, platform::RuntimePermissionManager::kAlbumPermission);
    return true;
}

// A refusal leaves the photo untaken and the bar as it was, so the player can try again or leave.
void PhotoScene::onPermissionGrantedResult(int requestCode, bool granted) {
    if (requestCode != permissionRequestCode) return;
    if (!granted) {
        enableBarButtons(true);
        return;
    }
    ENGINE_LOG("screen shot granted-------->");
    after(0, kShutterStep, [this] {
        CMAudioUtil::getInstance()->playEffect(kCameraSound);
        takePhoto();
    });
}

void PhotoScene::saveToPhotoAlbum(engine::RenderTexture* texture) {
    ScenePhoto::saveToAlbum(texture, kAlbum, savingPhoto_);
}

}  // namespace scenes
