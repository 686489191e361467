// The photo of the hand: the button, the picture of the background and the hand, the panel that shows it, the
// album permission and the save.
#include <algorithm>

#include "engine/core/FileUtils.h"
#include "engine/core/Log.h"
#include "engine/graphics/LayerColor.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/Timeline.h"
#include "framework/audio/CMAudioUtil.h"
#include "framework/helpers/CMVisibleRect.h"
#include "platform/permissions/RuntimePermissionManager.h"
#include "scenes/common/ScenePhoto.h"
#include "scenes/nail/NailPresetScene.h"

namespace scenes {

namespace {
using engine::ui::TouchEventType;
using framework::BorderType;
using framework::CMAudioUtil;
using framework::CMVisibleRect;

constexpr const char* kPhotoButton = "btn_photo";
constexpr const char* kPhotoPicture = "ui/studio_ui/pic/public_btn_photo.png";
constexpr float kButtonFromRight = 12;
constexpr float kButtonBelowTop = 130;  // and its own height
constexpr int kPanelZ = 110;
constexpr float kShowDelay = 0.2f;
constexpr float kBlockerDelay = 0.3f;
// Clear: the panel darkens nothing, it only holds the touches.
constexpr engine::Color4B kClear{0, 0, 0, 0};

constexpr const char* kShutterSound = "sound/ui/public/button_camera.mp3";
constexpr const char* kCameraSound = "sound/ui/button_camera.mp3";
constexpr const char* kCloseSound = "ui/button_common1.mp3";
constexpr const char* kSaveSound = "ui/button_common.mp3";

bool released(TouchEventType type) {
    return type == TouchEventType::Ended;
}
}  // namespace

bool NailPresetScene::isTakingPicture = false;
bool NailPresetScene::isSavingPhoto = false;

void NailPresetScene::addUiButton() {
    engine::ui::Button* button = engine::ui::Button::create(kPhotoPicture);
    if (!button) return;
    button->setName(kPhotoButton);
    CMVisibleRect::setPosition(button, kButtonFromRight, button->getContentSize().height + kButtonBelowTop,
                               BorderType::Right, BorderType::Top);
    addToUILayer(button, 0, 0);
    engine::WeakPtr<NailPresetScene> self(this);
    button->addTouchEventListener([self](engine::ui::Widget* sender, TouchEventType type) {
        if (NailPresetScene* scene = self.get()) scene->buttonClick(sender, type);
    });
}

void NailPresetScene::buttonClick(engine::Ref* sender, TouchEventType type) {
    auto* button = dynamic_cast<engine::ui::Widget*>(sender);
    if (!released(type) || !button || button->getName() != kPhotoButton) return;
    CMAudioUtil::getInstance()->playEffect(kShutterSound);
    takePicture();
}

// The booth's photo card, without its map button: the hand has the layout's own way to the map.
void NailPresetScene::initPhotoShowWidget() {
    engine::ui::LoadedLayout layout = addLayout(kPhotoLayout, kPanelZ);
    if (!layout) {
        ENGINE_WARN("no photo panel %s: pictures are taken but not shown", kPhotoLayout);
        return;
    }
    photoPanel = layout.root;
    photoTimeline = layout.timeline;
    photoPanel->setVisible(false);

    if (auto* map = findViewByName<engine::ui::Widget>(photoPanel, "Button_1")) map->setVisible(false);
    engine::WeakPtr<NailPresetScene> self(this);
    if (auto* close = findViewByName<engine::ui::Widget>(photoPanel, "close_2")) {
        close->addTouchEventListener([self](engine::ui::Widget*, TouchEventType type) {
            if (NailPresetScene* scene = self.get(); scene && released(type)) scene->closePhotoPanel();
        });
    }
    if (auto* save = findViewByName<engine::ui::Widget>(photoPanel, "downlow_3")) {
        save->addTouchEventListener([self](engine::ui::Widget*, TouchEventType type) {
            NailPresetScene* scene = self.get();
            if (!scene || !released(type)) return;
            platform::RuntimePermissionManager* permissions = platform::RuntimePermissionManager::getInstance();
            // An answer that comes once the hand has gone reaches nobody.
            permissions->resultCallback = [self](int, bool granted) {
                NailPresetScene* asker = self.get();
                if (asker && asker->isRunning())
                    asker->onPermissionGrantedResult(asker->permissionRequestCode, granted);
            };
            permissions->requestRuntimePermissions(scene->permissionRequestCode,
                                                   platform::RuntimePermissionManager::kAlbumPermission);
        });
    }
}

void NailPresetScene::takePicture() {
    if (isTakingPicture) return;
    isTakingPicture = true;
    photoTexture = nullptr;
    CMAudioUtil::getInstance()->playEffect(kCameraSound);
    photoTexture = ScenePhoto::take(this);

    after(kShowDelay, kPhotoShowStep, [this] {
        isTakingPicture = false;
        // Without a new picture the panel would show the one before.
        if (!photoPanel || !photoTexture) return;
        auto* image = findViewByName<engine::ui::ImageView>(photoPanel, "Image_1");
        if (image && image->getParent()) {
            // The picture fills the window it stands in, which cuts off what reaches beyond.
            engine::Size window = image->getParent()->getContentSize();
            image->loadTexture(engine::FileUtils::getInstance()->getWritablePath() + kPhotoFile);
            const engine::Size& picture = image->getContentSize();
            if (picture.width > 0 && picture.height > 0) {
                image->setScale(std::max(window.width / picture.width, window.height / picture.height));
            }
        }
        photoPanel->setVisible(true);
        if (photoTimeline) photoTimeline->play("in", false);
        // A picture taken while the panel is still arriving waits for the one barrier the panel gets.
        cancel(kPhotoBlockerStep);
        after(kBlockerDelay, kPhotoBlockerStep, [this] {
            if (!photoPanel || !photoPanel->isVisible()) return;
            if (photoTimeline) photoTimeline->play("standby", true);
            ScenePhoto::raiseBarrier(photoPanel, kClear, photoBlocker, photoTouchListener);
        });
    });
}

// Also before the barrier was due: then it never comes.
void NailPresetScene::closePhotoPanel() {
    CMAudioUtil::getInstance()->playEffect(kCloseSound);
    cancel(kPhotoBlockerStep);
    if (photoPanel) photoPanel->setVisible(false);
    removePhotoBlocker();
}

void NailPresetScene::removePhotoBlocker() {
    ScenePhoto::removeBarrier(photoBlocker, photoTouchListener);
}

// The scene's own code comes back whatever the answer carries; only a grant saves.
void NailPresetScene::onPermissionGrantedResult(int requestCode, bool granted) {
    if (requestCode != permissionRequestCode || !granted) return;
    ENGINE_LOG("screen shot granted-------->");
    after(0, kPermissionStep, [this] {
        CMAudioUtil::getInstance()->playEffect(kSaveSound);
        saveToPhotoAlbum(photoTexture);
    });
}

void NailPresetScene::saveToPhotoAlbum(engine::RenderTexture* texture) {
    ScenePhoto::saveToAlbum(texture, kAlbum, isSavingPhoto);
}

}  // namespace scenes
