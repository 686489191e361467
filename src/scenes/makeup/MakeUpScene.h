#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ptr.h"
#include "scenes/common/MakeUpLayer.h"
#include "state/GameData.h"

namespace engine {
class EventCustom;
class EventListener;
class Scene;
namespace ui {
class Button;
}
}  // namespace engine

namespace navigation {
class UIButtonLayer;
}

namespace scenes {

// The second step of the story: the heroine's face at the make-up table, in two phases on one model. First four
// preparation tools, one a page (contour, highlight, blending, powder); Next shows once the powder is done. Then
// the make-up tray of eight pages (lenses, brows, liner, shadow, blush, lashes, two of lip colours) with a grid of
// colours for the tools that have them. Next, reachable from the last page, renders the painted face into the
// picture the later steps wear and plays a short scene at the cafe whose button goes back to the map.
class MakeUpScene : public MakeUpLayer {
public:
    // A tool's place in its tray, both 1-based.
    struct Place {
        int page = 0;
        int index = 0;
        bool operator==(const Place& other) const { return page == other.page && index == other.index; }
    };

    static constexpr const char* kLayout = "ui/makeup.csb";
    static constexpr const char* kPrepTable = "makeup/tool/MakePre0002.csv";
    static constexpr const char* kMakeUpTable = "makeup/tool/MakeConfig0002.csv";
    static constexpr const char* kDoneKey = state::GameData::kMapLevelKeys[2];
    static constexpr const char* kPictureFile = "make.png";
    static constexpr int kGridTag = 11101;
    static constexpr int kHintTag = 11111;
    static constexpr int kPrepPages = 4;
    static constexpr int kMakeUpPages = 8;
    static constexpr int kLastPage = 8;
    static constexpr float kVoiceSeconds = 2.0f;

    static engine::Scene* scene();
    ENGINE_CREATE_FUNC(MakeUpScene)

    bool init() override;
    void onEnterTransitionDidFinish() override;
    bool onBackKeyDown() override;

    // --- Building hooks -------------------------------------------------------------------------
    void initModel() override;
    void replaceModel() override;
    void initSaveBoneNames(std::vector<std::string>* names) override;
    void initGridAndAdapter() override;

    // --- The grid and the tools -----------------------------------------------------------------
    void showGrid() override;
    void hideGrid() override;
    void itemClick(widgets::GridView* grid, long index) override;
    void pageChange(long page) override;
    void toolBegin(tools::Tool* tool) override;
    void toolEnd(tools::Tool* tool) override;
    void toolClick(tools::Tool* tool) override;
    std::string getMakeUpRootPath() override { return "content/makeup"; }
    Icons loadIconData(const std::string& category) override;
    void changeGridData(const std::string& category) override;
    void changeClothes(const std::string& category, long index) override;

    void logicDone(engine::EventCustom* event) override;

    // --- Colour pickers of the make-up tray; each says whether the tool was one of its places ------
    bool changeRougeIndex(tools::Tool* tool);
    bool changeLipRougeIndex(tools::Tool* tool);
    bool changeEyeLashIndex(tools::Tool* tool);
    bool changeEyeLashColorIndex(tools::Tool* tool);
    void freshEyelshBar();

    // --- Spare operations: kept for the screens that copy this one ----------------------------
    bool changeEyelinerIndex(tools::Tool* tool);
    bool changeblushIndex(tools::Tool* tool);
    int getToolIndexInPage(tools::Tool* tool, int page) const;
    bool buttonClick(engine::Ref* sender, engine::ui::TouchEventType type);
    void hintAniamtion(const std::string& slot);
    void fadeBoneSkinIn(const std::string& slot, float seconds);
    void fadeBoneSkinOut(const std::string& slot, float seconds);
    bool isBoneShow(const std::string& slot) const;

    // --- The ending ------------------------------------------------------------------------------
    engine::Sprite* saveEyeShadow();
    void goNextScene();

    // The slot "modle/<name>" at full alpha or none; a missing slot is left alone.
    static void slotShow(engine::SkeletonNode* skeleton, const std::string& name, bool show);
    // The voice gate: one model voice a page visit, never two within two seconds.
    void playModelSoundByRandom(const std::vector<std::string>& voices);
    // Where the visible area puts the captured face window, relative to the picture's corner.
    static engine::Vec2 pictureOffset(const engine::Size& visibleSize);

    tools::ToolPageControl* getPrepTray() const { return prepTray_.get(); }
    tools::ToolPageControl* getMakeupTray() const { return makeupTray_.get(); }
    navigation::UIButtonLayer* getButtonBar() const { return buttonBar_.get(); }
    bool isMakeupPhase() const { return makeupPhase_; }
    int getCurrentPage() const { return currentPage_; }
    int getLashColour() const { return lashColour_; }
    const std::string& getLastGridCategory() const { return lastGridCategory_; }

protected:
    MakeUpScene();
    ~MakeUpScene() override;

private:
    void initUI();
    void placeTray(tools::ToolPageControl* tray);
    void enterCheck();
    void onNext(engine::Ref* sender, engine::ui::TouchEventType type);
    void leavePreparation();
    void initTool();
    void toolEnterAction();
    void preparationToolBegin(tools::Tool* tool);
    void makeUpToolBegin(tools::Tool* tool);
    void speakFor(Place place);
    void showLensCase(bool open);
    void revealNext();
    void slidePictures(bool busyAfter);
    void playLayoutThen(const char* animation, std::function<void()> then);
    bool timelineBusy() const;
    bool gridVisible() const;
    engine::ui::Button* nextButton() const;
    std::optional<Place> placeOf(const tools::ToolPageControl* tray, const tools::Tool* tool) const;
    void clearResultsOf(std::initializer_list<Place> places) const;
    void fadeBoneSkin(const std::string& slot, float seconds, float towards);

    std::string lastGridCategory_;
    unsigned engineGeneration_ = 0;
    int lashColour_ = 1;
    int currentPage_ = 1;
    engine::Ptr<navigation::UIButtonLayer> buttonBar_;
    engine::Ptr<tools::ToolPageControl> makeupTray_;
    engine::Ptr<tools::ToolPageControl> prepTray_;
    bool gridBusy_ = false;
    bool gridWanted_ = true;
    bool voiceBusy_ = false;
    bool entered_ = false;
    bool makeupPhase_ = false;
    bool voiceAllowed_ = true;
    engine::WeakPtr<tools::Tool> lastBrowTool_;
};

}  // namespace scenes
