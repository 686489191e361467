#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ptr.h"
#include "framework/layers/StudioLayer.h"
#include "scenes/nail/FingerLayer.h"

namespace engine {
class Node;
class Ref;
class RenderTexture;
class Sprite;
namespace ui {
class CheckBox;
}
}  // namespace engine

namespace widgets {
class GridView;
class IAPAdapterExt;
class PageViewer;
}  // namespace widgets

namespace scenes {

// The panel in which one finger's nail is designed: the finger's model from the registry, a paged bar of three
// tools (two polish bottles, then a sticker sheet) and, for the tool picked, a row of designs. A bottle's design
// becomes the pattern the child paints onto the nail; a sticker goes on, or off when it is on already. Next and
// apply-to-all render the nail, hand it to the delegate and close the panel. The back key is the hand scene's.
class NailDesignLayer : public framework::StudioLayer {
public:
    // The finger, its rendered nail, and whether the design went onto every finger.
    using DesignDelegate = std::function<void(FingerLayer::FingerType, engine::RenderTexture*, bool applyToAll)>;

    static constexpr const char* kLayout = "ui/hand.csb";
    static constexpr const char* kBackground = "content/bg/nailbg.png";
    static constexpr const char* kApplyAllName = "public_btn_applyall";
    static constexpr const char* kApplyAllPicture = "content/nailpreset/ui/apply to all.png";
    static constexpr const char* kBrush = "content/brush_solid/solid_brush_48.png";
    static constexpr const char* kBottle1 = "bottle_1";
    static constexpr const char* kBottle2 = "bottle_2";
    static constexpr const char* kBottle3 = "bottle_3";
    static constexpr const char* kSticker = "sticker";
    static constexpr const char* kGem = "gem";
    static constexpr const char* kDecorate = "decorate";
    static constexpr int kToolCount = 3;
    static constexpr float kBarHeight = 137;
    static constexpr float kMenuLockSeconds = 0.5f;
    static constexpr float kVoiceSeconds = 2.0f;
    static constexpr float kPanelDelay = 0.25f;
    static constexpr float kPanelSettle = 0.2f;
    static constexpr float kEntranceDelay = 0.6f;
    static constexpr float kEntranceScroll = 1.0f;
    static constexpr int kJumpingIcons = 6;

    // The scribble hint shows on the first bottle design tapped in a run.
    static bool _isFirstTips;

    // Handed to reference counting like every screen: the parent that adds it keeps it, and it goes once closed.
    static NailDesignLayer* create(FingerLayer::FingerType type);
    bool initWithFingerType(FingerLayer::FingerType type);

    void setDelegate(DesignDelegate delegate) { designDelegate = std::move(delegate); }
    // Renders the finger's nail, copies the design onto the other fingers when asked, and hands the picture over.
    void startRender(bool applyToAll);

    // The tool bar: a tap on a tool (only the sender counts) and the page it settles on after a swipe.
    void menuClick(engine::Node* sender, int page, int position);
    void pageChange(int page);
    // A design tapped, 1-based; what it does is up to the category the grid shows.
    void itemClick(widgets::GridView* grid, long index);
    void uiClick(engine::Ref* sender, engine::ui::TouchEventType type);
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type) override;

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    bool onBackKeyDown() override;

    // A tray under the item bar, hidden; nothing shows it.
    void initItemPopup();

    FingerLayer::FingerType getFingerType() const { return fingerType; }
    const std::vector<engine::ui::CheckBox*>& getToolBoxes() const { return toolBoxes; }
    widgets::PageViewer* getPageViewer() const { return pageViewer.get(); }
    widgets::GridView* getGridView() const { return gridView.get(); }
    widgets::IAPAdapterExt* getItemAdapter() const { return itemAdapter.get(); }
    engine::Sprite* getToolBar() const { return toolBar; }
    bool isVoiceBusy() const { return voiceBusy; }
    bool isPanelBusy() const { return panelBusy; }
    bool isPanelOpen() const { return panelOpen; }
    bool isMenuClickable() const { return menuClickable; }

protected:
    NailDesignLayer();
    ~NailDesignLayer() override;

private:
    void initSceneCallBack() {}
    void initPageControl();
    void initWidgets() {}
    void initGridView();
    void initFingerLayer();
    void setMenusState(bool selected);
    void showItemPanel(const std::string& tool);
    void hideItemPanel();
    void prepareItemData(const std::string& tool);
    void playIconAnimation(const std::vector<engine::Node*>& icons);
    void removeCallBack() {}
    // Takes every finger off the panel and the panel off its parent.
    void close();

    bool voiceBusy = false;
    bool firstEntry = true;
    std::vector<engine::ui::CheckBox*> toolBoxes;
    // Held, so that a layout without the item bar or the tool bar still gives a panel that answers.
    engine::Ptr<widgets::GridView> gridView;
    engine::Ptr<widgets::IAPAdapterExt> itemAdapter;
    FingerLayer::FingerType fingerType = FingerLayer::None;
    DesignDelegate designDelegate;
    engine::Sprite* toolBar = nullptr;
    engine::Ptr<widgets::PageViewer> pageViewer;
    bool panelBusy = false;
    bool panelOpen = false;
    bool menuClickable = true;
    unsigned engineGeneration;
};

}  // namespace scenes
