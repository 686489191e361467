#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ptr.h"
#include "framework/helpers/NodeHelper.h"
#include "framework/layers/StudioLayer.h"
#include "platform/permissions/RuntimePermissionDelegate.h"
#include "scenes/nail/FingerLayer.h"

namespace engine {
class Armature;
class EventListener;
class LayerColor;
class RenderTexture;
class Scene;
class Sprite;
namespace ui {
class CheckBox;
class Timeline;
}  // namespace ui
}  // namespace engine

namespace widgets {
class GridView;
class IAPAdapterExt;
}  // namespace widgets

namespace scenes {

// The hand of the nail branch: an armature whose five nail bones show the designs of the five finger models.
// A tap on a nail opens that finger's design panel, and the design it hands back goes onto the hand. A small
// picker changes the nails' form or puts a ring on, and the photo button takes a picture of the hand for the
// album.
//
// NailPresetScene.cpp holds the set-up, the buttons, the back key and the lifecycle; NailPresetHand.cpp the
// armature, the nails and their designs; NailPresetPicker.cpp the forms and rings picker; NailPresetPhoto.cpp the
// photo, its panel, the permission and the album.
class NailPresetScene : public framework::StudioLayer, private platform::RuntimePermissionDelegate {
public:
    static constexpr const char* kLayout = "ui/hand.csb";
    static constexpr const char* kBackground = "content/bg/nailbg.png";
    static constexpr const char* kArmatureFile = "animation/nail/nailpreset/nail.ExportJson";
    static constexpr const char* kArmatureName = "nail";
    static constexpr const char* kRootPath = "content/nailpreset";
    static constexpr const char* kPhotoLayout = "ui/photo1.csb";
    static constexpr const char* kPhotoFile = "photo.png";
    static constexpr const char* kAlbum = "Tavorine";

    static engine::Scene* scene();
    static NailPresetScene* create();

    bool init() override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    bool onBackKeyDown() override;
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type) override;

    void enterAction();
    void initSceneCallBack();
    void removeCallBack();
    void initItemPopup();
    void beforeExitScene(std::function<void()> next);

    // Offered without a caller or a widget bound to them.
    void uiClick(engine::Ref* sender, engine::ui::TouchEventType type);
    void changeBackGround();

    // The hand: its armature, the nails and their designs.
    void initArmature();
    void changeClothes(engine::Armature* armature, const std::string& part, long set, bool hideMissing);
    std::string getRootPath() const;
    void changeNailFormsAndHandColor();
    void nailClick(framework::NodeHelper::_EventParams params);
    void nailDesignCallBack(FingerLayer::FingerType type, engine::RenderTexture* texture, bool applyToAll);
    void nailDesignInitUse(FingerLayer::FingerType type, engine::RenderTexture* texture, bool applyToAll);

    // The forms and rings picker.
    void initGridView();
    void initPageControl();
    void setMenusState(bool selected);
    void toolTouchCallBack(engine::Ref* sender, engine::ui::TouchEventType type);
    void showItemPanel(const std::string& category);
    void hideItemPanel();
    void prepareItemData(const std::string& category);
    void playIconAnimation(const std::vector<engine::Node*>& icons);
    void itemClick(widgets::GridView* grid, long index);

    // The photo.
    void addUiButton();
    void initPhotoShowWidget();
    void buttonClick(engine::Ref* sender, engine::ui::TouchEventType type);
    void takePicture();
    void onPermissionGrantedResult(int requestCode, bool granted) override;
    void saveToPhotoAlbum(engine::RenderTexture* texture);

    // Shared by every hand scene: a picture is being prepared, an album save is running.
    static bool isTakingPicture;
    static bool isSavingPhoto;

    engine::Armature* getHandArmature() const { return handArmature.get(); }
    engine::Sprite* getRingSprite() const { return ringSprite.get(); }
    engine::Sprite* getItemBar() const { return itemBar.get(); }
    const std::vector<engine::Ptr<engine::ui::CheckBox>>& getCategoryBoxes() const { return categoryBoxes; }
    const std::vector<std::string>& getPraiseSounds() const { return praiseSounds; }
    widgets::GridView* getGridView() const { return gridView.get(); }
    widgets::IAPAdapterExt* getItemAdapter() const { return itemAdapter.get(); }
    int getFormIndex() const { return formIndex; }
    int getLengthIndex() const { return lengthIndex; }
    bool isMenuClickable() const { return menuClickable; }
    bool isPanelBusy() const { return panelBusy; }
    bool isPanelOpen() const { return panelOpen; }
    bool isVoiceBusy() const { return voiceBusy; }
    bool isPraiseAllowed() const { return praiseAllowed; }
    engine::Node* getPhotoPanel() const { return photoPanel.get(); }
    engine::RenderTexture* getPhotoTexture() const { return photoTexture.get(); }
    engine::LayerColor* getPhotoBlocker() const { return photoBlocker.get(); }
    bool hasPhotoTouchListener() const { return photoTouchListener != nullptr; }
    // The design panel while it is on the screen; null once it has closed.
    engine::Node* getDesignPanel() const;

protected:
    NailPresetScene();
    ~NailPresetScene() override;

private:
    // Steps that wait run on the scene itself, so none outlives it; a tag lets one kind be called off.
    enum StepTag : int {
        kUntagged = -1,
        kMenuStep = 0x4e01,
        kPanelStep,
        kPhotoShowStep,
        kPhotoBlockerStep,
        kPermissionStep,
    };
    void after(float seconds, StepTag tag, std::function<void()> step);
    void cancel(StepTag tag);

    // A design panel for the finger on the UI layer, unless one is open already.
    void openDesignPanel(FingerLayer::FingerType type, const std::string& background, int z);

    // The design refresh: every finger takes the stencil, and each nail bone shows its finger's render.
    void refreshDesigns(const std::string& stencil);
    // The bone update of a design handed over, for the nails it is meant for.
    void putDesignOnNails(FingerLayer::FingerType type, engine::RenderTexture* texture, bool applyToAll,
                          bool removeTips);
    void addTipGuides();
    void removeTipGuide(int nail);
    // The photo panel's close: the panel, its blocker and its listener go, and so does a step still due.
    void closePhotoPanel();
    void removePhotoBlocker();

    bool firstEntry = true;
    bool menuClickable = true;
    bool praiseAllowed = true;
    engine::Ptr<engine::Sprite> ringSprite;
    bool voiceBusy = false;
    engine::Ptr<engine::Sprite> itemBar;
    std::vector<engine::Ptr<engine::ui::CheckBox>> categoryBoxes;
    std::vector<std::string> praiseSounds;
    engine::Ptr<widgets::GridView> gridView;
    engine::Ptr<widgets::IAPAdapterExt> itemAdapter;
    engine::Ptr<engine::Armature> handArmature;
    int lengthIndex = 0;
    int formIndex = 1;
    engine::Ptr<engine::Node> photoPanel;
    engine::Ptr<engine::ui::Timeline> photoTimeline;
    engine::Ptr<engine::RenderTexture> photoTexture;
    engine::Ptr<engine::EventListener> photoTouchListener;
    engine::Ptr<engine::LayerColor> photoBlocker;
    int permissionRequestCode = 1;
    bool panelBusy = false;
    bool panelOpen = false;

    // The open design panel; a nail tap while it stands is ignored.
    engine::WeakPtr<engine::Node> designPanel;
    // The loop of the engine that made the scene; its destructor calls on that engine only while it lives.
    unsigned engineGeneration = 0;
};

}  // namespace scenes
