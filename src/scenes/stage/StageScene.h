#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Ptr.h"
#include "scenes/common/MakeUpLayer.h"

namespace engine {
class EventCustom;
class EventListener;
class Scene;
namespace ui {
class Button;
class CheckBox;
class Timeline;
}  // namespace ui
}  // namespace engine

namespace navigation {
class UIButtonLayer;
}

namespace scenes {

// The four decoration categories: the stage layout's tabs and the folders of their pictures.
inline const char* const btnStage[] = {"balloon", "bglight", "light", "stage"};

// The concert stage, in two phases on one skeleton. First the child drags the four instruments from a tray onto
// their faded outlines on the stage; each one placed shows on the skeleton with its own sound. Once all four
// stand, the tray leaves and four tabs open a grid of balloons, backdrops, lights and floors. Next takes a picture
// of the decorated stage and goes back to the map.
class StageScene : public MakeUpLayer {
public:
    static constexpr const char* kLayout = "ui/stage.csb";
    // The tray's panel: the make-up table's band without its two side buttons.
    static constexpr const char* kToolPanelLayout = "ui/stage_tools.csb";
    static constexpr const char* kToolTable = "stage/tool/stage0002.csv";
    static constexpr const char* kPictureFile = "stage.png";
    static constexpr const char* kRoot = "content/stage";
    static constexpr const char* kNoAdapter = "Adapter 还没有初始化";
    static constexpr int kHintTag = 1111;
    static constexpr int kStartPage = 8;

    static engine::Scene* scene();
    ENGINE_CREATE_FUNC(StageScene)

    bool init() override;
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    bool onBackKeyDown() override;

    // --- Building hooks -------------------------------------------------------------------------
    void initModel() override;
    void replaceModel() override;
    void initSaveBoneNames(std::vector<std::string>*) override {}
    void initGridAndAdapter() override;

    // --- The instrument phase -------------------------------------------------------------------
    bool touchTool(tools::Tool*) override { return true; }
    void toolBegin(tools::Tool* tool) override;
    void toolMove(tools::Tool*) override {}
    void toolEnd(tools::Tool* tool) override;
    void toolClick(tools::Tool*) override {}
    void pageChange(long page) override;
    void logicDone(engine::EventCustom* event) override;
    // The instrument a tool carries: its bone name without the braces round it; empty when too short.
    static std::string instrumentOf(const std::string& boneName);
    // A name not seen before is recorded as not done.
    bool isToolDid(const std::string& name);
    bool isAllToolDid() const;

    // --- The decoration phase -------------------------------------------------------------------
    void onScrollViewClick(engine::Ref* sender, engine::ui::CheckBoxEventType type);
    void showGrid() override;
    void hideGrid() override;
    void clickCallback(engine::Ref*, engine::ui::TouchEventType) override {}
    void itemClick(widgets::GridView* grid, long index) override;
    std::string getMakeUpRootPath() override { return kRoot; }
    Icons loadIconData(const std::string& category) override;
    void changeGridData(const std::string& category) override;
    void changeClothes(const std::string& category, long index) override;
    // Renders the skeleton alone, without instruments and lights, into the stage picture and gives it upright.
    engine::Sprite* saveStageScreen();

    // Offered: a slot breathing in and out while it waits for the child.
    void hintAniamtion(const std::string& slotName, bool on);
    // A missing slot is left alone.
    static void slotShow(engine::SkeletonNode* skeleton, const std::string& slotName, bool show);

    tools::ToolPageControl* getInstrumentTray() const { return instrumentTray_.get(); }
    engine::Node* getToolPanel() const { return toolPanel_.get(); }
    navigation::UIButtonLayer* getButtonBar() const { return buttonLayer_.get(); }
    const std::vector<engine::Ptr<engine::Sprite>>& getInstrumentSprites() const { return instrumentSprites_; }
    const std::string& getCurrentType() const { return currentType_; }
    bool isVoiceBusy() const { return voiceBusy_; }
    bool isCompleted() const { return completed_; }
    bool isLightBlinking() const { return lightBlinking_; }
    engine::ui::Button* nextButton() const;

protected:
    StageScene();
    ~StageScene() override;

private:
    void initUI();
    void initTool();
    void toolEnterAction();
    void placeOutlines();
    void completeInstruments();
    void enterCheck();
    void showGuide();
    void onNext(engine::Ref* sender, engine::ui::TouchEventType type);
    void holdVoice();
    void slideGrid();
    void startBlinking();
    bool timelineBusy() const;
    engine::ui::CheckBox* tab(const std::string& category) const;

    unsigned engineGeneration_ = 0;
    std::string hintSlotName_;
    bool firstEntry_ = true;
    engine::Ptr<navigation::UIButtonLayer> buttonLayer_;
    bool gridBusy_ = false;
    bool voiceBusy_ = false;
    engine::Ptr<tools::ToolPageControl> instrumentTray_;
    std::string currentType_;
    std::map<std::string, bool> toolDoneMap_;
    std::vector<engine::Ptr<engine::Sprite>> instrumentSprites_;
    engine::Ptr<engine::Node> toolPanel_;
    engine::Ptr<engine::ui::Timeline> toolPanelTimeline_;
    bool lightBlinking_ = false;
    bool completed_ = false;
};

}  // namespace scenes
