#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Ptr.h"
#include "framework/layers/StudioLayer.h"
#include "platform/permissions/RuntimePermissionDelegate.h"

namespace engine {
class EventListener;
class LayerColor;
class RenderTexture;
class Scene;
class SkeletonNode;
class Sprite;
namespace ui {
class Button;
class Timeline;
}  // namespace ui
}  // namespace engine

namespace navigation {
class UIButtonLayer;
}

namespace widgets {
class GridView;
class IAPAdapterM;
class TouchLayer;
}  // namespace widgets

namespace scenes {

// The photo booth, the story's fourth stop: the heroine as the dress-up step left her, in front of one of three
// backgrounds. The shutter takes a photo and shows it on an instant-photo card; its Next swaps the booth's
// buttons for the decoration bar (frames, stickers, texts); the bar's Next asks for the album permission and
// takes the final photo, whose card saves it to the album or goes back to the map.
//
// PhotoScene.cpp holds the set-up, the model, the background tabs, the entrance and the back key;
// PhotoCapture.cpp the photo, its card, the permission and the album; PhotoDecoration.cpp the decoration bar.
class PhotoScene : public framework::StudioLayer, private platform::RuntimePermissionDelegate {
public:
    static constexpr const char* kLayout = "ui/show.csb";
    static constexpr const char* kPreviewLayout = "ui/photo1.csb";
    static constexpr const char* kDecorationLayout = "ui/photo.csb";
    static constexpr const char* kPhotoFile = "photo.png";
    static constexpr const char* kAlbum = "Velmora";
    static constexpr int kBackgrounds = 3;
    static constexpr int kItemsPerCategory = 8;
    // How long the decoration bar takes to leave before its buttons and the grid change places.
    static constexpr float kSwapSeconds = 0.45f;
    static constexpr float kPreviewDelay = 0.05f;
    static constexpr float kBarrierDelay = 0.3f;
    static constexpr float kBackgroundSoundGate = 2.0f;

    static engine::Scene* scene();
    ENGINE_CREATE_FUNC(PhotoScene)

    bool init() override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    bool onBackKeyDown() override;
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type) override;
    void onCheckBoxClick(engine::Ref* sender, engine::ui::CheckBoxEventType type) override;
    void onPermissionGrantedResult(int requestCode, bool granted) override;

    // Construction.
    void initModelSprite();
    void replaceModel();
    void initUI();
    engine::Sprite* getScaleSprite(engine::Sprite* sprite, float scale);

    // The background tabs.
    void particleCheckBoxClick();
    void checkBoxOpen();
    void checkBoxClose();
    void enterCheck();

    // The photo and its card.
    void initPhotoShowWidget();
    void takePhoto();
    void saveToPhotoAlbum(engine::RenderTexture* texture);

    // The decoration bar.
    void setButtonVisible(bool visible);
    void itemClick(widgets::GridView* grid, long index);

    // Offered to the rest of the game; nothing in the booth calls them.
    void enterAction();
    void slotShow(engine::SkeletonNode* skeleton, const std::string& slotName, bool show);
    void changeClothes(const std::string& name, long index, bool flag);
    void sendeMail();
    void playBgChange(const std::string& name, int n);
    void playParticleSystem(const std::string& name, int index);
    void setBtnTouchEnable(bool enable);
    std::string getDressRootPath();

    static bool isTakingPhoto() { return takingPhoto_; }
    static bool isSavingPhoto() { return savingPhoto_; }

    engine::SkeletonNode* getModel() const { return model.get(); }
    navigation::UIButtonLayer* getButtonBar() const { return buttonLayer.get(); }
    engine::Node* getPhotoPanel() const { return photoPanel.get(); }
    engine::RenderTexture* getPhotoTexture() const { return photoTexture.get(); }
    engine::LayerColor* getPhotoBlocker() const { return photoBlocker.get(); }
    bool hasPhotoTouchListener() const { return photoTouchListener != nullptr; }
    widgets::GridView* getGridView() const { return gridView.get(); }
    engine::Sprite* getFrameSprite() const { return frameSprite.get(); }
    // The root and the timeline in use: the booth's layout until the decoration bar takes its place.
    engine::Node* getLayoutRoot() const { return layoutRoot.get(); }
    engine::ui::Timeline* getLayoutTimeline() const { return layoutTimeline.get(); }
    bool isBgPanelOpen() const { return bgPanelOpen; }
    bool isPanelSwitchable() const { return panelSwitchable; }
    std::vector<engine::Ptr<engine::Sprite>>& getLayerSprites() { return layerSprites; }
    const std::map<std::string, engine::Ptr<engine::Node>>& getPlayingParticles() const { return playingParticles; }

protected:
    PhotoScene();
    ~PhotoScene() override;

private:
    // Photo steps that wait; each kind is tied to the scene, and a new one of a kind replaces the pending one.
    enum StepTag : int { kPreviewStep = 0x5701, kBarrierStep, kCloseStep, kShutterStep, kSoundGateStep, kSwapStep };
    void after(float seconds, StepTag tag, std::function<void()> step);
    void cancel(StepTag tag);

    void showPreview();
    void raiseBarrier();
    void removeBarrier();
    void hidePreview();
    void closePreview();
    void dropPreview();
    void addPreviewNextButton();
    void pulseNextButton();
    void enableBarButtons(bool enable);
    bool askForPermission(engine::Ref* sender);
    engine::ui::Widget* previewWidget(const std::string& name) const;
    engine::ui::Widget* barWidget(const std::string& name) const;

    void openDecorationPanel();
    void loadDecorationLayout();
    void addDecorationGrid(engine::Node* shelf);
    void addTouchArea();
    void chooseCategory(const std::string& buttonName);
    void swapPanel(bool visible);

    static bool takingPhoto_;
    static bool savingPhoto_;

    std::vector<std::string> particleFiles;
    engine::Ptr<engine::Node> photoPanel;
    engine::Ptr<engine::ui::Timeline> photoTimeline;
    std::map<std::string, engine::Ptr<engine::Node>> playingParticles;
    bool panelSwitchable = true;
    bool bgPanelOpen = false;
    bool firstEntry = true;
    bool bgSoundReady = true;
    engine::Ptr<engine::ui::Button> closeButton;
    engine::Ptr<engine::ui::Button> saveButton;
    engine::Ptr<navigation::UIButtonLayer> buttonLayer;
    engine::Ptr<widgets::GridView> gridView;
    engine::Ptr<widgets::IAPAdapterM> itemAdapter;
    engine::Ptr<engine::SkeletonNode> model;
    int permissionRequestCode = 1;
    std::vector<engine::Ptr<engine::Sprite>> layerSprites;
    std::vector<std::string> bgSounds;
    engine::Ptr<engine::RenderTexture> photoTexture;
    engine::Ptr<engine::EventListener> photoTouchListener;
    engine::Ptr<engine::LayerColor> photoBlocker;
    engine::Ptr<engine::Sprite> frameSprite;

    engine::Ptr<engine::Node> layoutRoot;
    engine::Ptr<engine::ui::Timeline> layoutTimeline;
    engine::Ptr<widgets::TouchLayer> touchArea;
    engine::Ptr<engine::ui::Button> previewNextButton;
    unsigned engineGeneration = 0;
};

}  // namespace scenes
