#pragma once

#include <array>
#include <functional>
#include <map>
#include <string>

#include "engine/core/Ptr.h"
#include "scenes/common/DressLayer.h"

namespace engine {
class Scene;
namespace ui {
class CheckBox;
class ImageView;
}  // namespace ui
}  // namespace engine

namespace navigation {
class UIButtonLayer;
}

namespace scenes {

// The outfit step after the hair: eight tabs of clothes and jewellery; each pick goes on the model, into the
// dress map for the photo and the show, and is greeted with a sparkle, a sound and now and then a remark. A
// pulsing Next records the step and goes back to the map.
class DressUpScene : public DressLayer {
public:
    static constexpr const char* kLayout = "ui/dress.csb";
    // The tabs, the model's slots and the dress map's entries all go by these names.
    static constexpr std::array<const char*, 8> kCategories = {"top",   "botum",    "dress",   "shoes",
                                                               "socks", "necklace", "earring", "bag"};
    static constexpr float kVoiceSeconds = 3.0f;
    static constexpr float kSparkleSeconds = 2.0f;

    static engine::Scene* scene();
    ENGINE_CREATE_FUNC(DressUpScene)

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void onEnterTransitionDidFinish() override;
    bool onBackKeyDown() override;
    void onButtonClick(engine::Ref* sender, engine::ui::TouchEventType type) override {}

    void initModel() override;
    void replaceModel() override;
    void initGridAndAdapter() override;
    void showGrid() override;
    void hideGrid() override;
    void itemClick(widgets::GridView* grid, long index) override;
    void changeGridData(const std::string& type) override;
    std::string getIconPath(const std::string& type) override;
    std::string getDressRootPath() override;
    Icons getIconData(const std::string& type) override;
    Icons loadIconData(const std::string& type) override;
    virtual void onScrollViewClick(engine::Ref* sender, engine::ui::CheckBoxEventType type);

    void changeClothes(const std::string& type, long index, bool);
    void playParticleEffect(const std::string& slotName);
    // The guide of this step; nothing calls it on entry.
    void enterCheck();

    const std::string& getCurrentCategory() const { return curCategory; }
    bool isVoicePlaying() const { return voicePlaying; }
    bool isParticlePlaying() const { return particlePlaying; }

protected:
    DressUpScene();
    ~DressUpScene() override;

private:
    void initNeedHiddenPanel();
    void initUi();
    void wireNextButton();
    void slotShow(const std::string& slotName, bool show);
    void showMakeUp();
    void keepOutfitWhole(const std::string& picked);
    void sayRemark(const std::string& type);
    void afterSeconds(float seconds, std::function<void()> call);
    engine::ui::CheckBox* tab(const char* name) const;

    std::string curCategory;
    engine::Ptr<engine::ui::ImageView> itemPanel;
    engine::Ptr<navigation::UIButtonLayer> buttonBar;
    bool firstEnter = true;
    bool particlePlaying = false;
    bool voicePlaying = false;
    unsigned engineGeneration = 0;
    // What the top and the bottom show: after a dress, the one that was not picked comes back as it was.
    std::map<std::string, long> wornPieces{{"top", 1}, {"botum", 1}};
};

}  // namespace scenes
