#pragma once

#include <array>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Ptr.h"
#include "framework/layers/StudioLayer.h"

namespace engine {
class Armature;
class Scene;
class SkeletonNode;
namespace ui {
class CheckBox;
class ImageView;
}  // namespace ui
}  // namespace engine

namespace navigation {
class UIButtonLayer;
}

namespace widgets {
class GridView;
class IAPAdapter;
}  // namespace widgets

namespace scenes {

class Knit;

// The jacket workshop: seven tabs (shape, collar, colour, zipper, rivets, stamp, belt) fill a drawer of items,
// each pick goes onto the knitted jacket beside the model, and Next asks whether to keep the jacket: yes saves
// its picture before going back to the map.
class KnitScene : public framework::StudioLayer {
public:
    static constexpr const char* kLayout = "ui/knit.csb";
    static constexpr const char* kSavedPicture = "knit.png";
    // The tabs' names, which are also the categories and their folders.
    static constexpr std::array<const char*, 7> kCategories = {"belt",  "collar", "color", "rivet",
                                                               "shape", "stamp",  "zipper"};
    static constexpr float kVoiceSeconds = 3.0f;
    static constexpr float kHintSeconds = 1.5f;
    static constexpr float kUnlockSeconds = 2.0f;
    static constexpr float kFirstDrawerDelay = 0.8f;

    using Icons = std::vector<engine::Ptr<engine::Node>>;

    static engine::Scene* scene();
    ENGINE_CREATE_FUNC(KnitScene)

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void onEnterTransitionDidFinish() override;
    bool onBackKeyDown() override;

    void onScrollViewClick(engine::Ref* sender, engine::ui::CheckBoxEventType type);
    void itemClick(widgets::GridView* grid, long index);
    void changeGridData(const std::string& type);
    Icons getIconData(const std::string& type);
    bool isIconLoaded(const std::string& type) const;
    Icons getIconDataInMap(const std::string& type) const;
    Icons loadIconData(const std::string& type);
    std::string getIconPath(const std::string& type) const;
    std::string getDressRootPath() const;
    void showDetailPanel(std::function<void()> callback);
    void hideDetailPanel(std::function<void()> callback);
    void saveKnit();
    void enterCheck();

    // Kept for a scene that dresses a skeleton; this one never calls them.
    void changeClothes(const std::string& type, long index, bool) {}
    void playParticleEffect(const std::string& slotName) {}
    void slotShow(engine::SkeletonNode* skeleton, const std::string& slotName, bool show);

    Knit* getKnit() const { return knit.get(); }
    widgets::GridView* getGridView() const { return gridView.get(); }
    engine::Armature* getZoomHint() const { return zoomHint.get(); }
    engine::Armature* getHandHint() const { return handHint.get(); }
    const std::string& getCurrentCategory() const { return curCategory; }
    bool isVoicePlaying() const { return voicePlaying; }

protected:
    KnitScene();
    ~KnitScene() override;

private:
    void initGridView();
    void initNeedHiddenPanel();
    void initUI();
    void initModel();
    void initElements();
    void wireNextButton();
    engine::Armature* addHint(const char* file, const char* name, engine::Vec2 place);
    void flashHint(engine::Armature* hint);
    void praise();
    void showGuide();
    bool askForRating();
    void agreeToRate();
    void afterSeconds(float seconds, std::function<void()> call);
    engine::ui::CheckBox* tab(const char* name) const;

    bool firstEnter = true;
    engine::Ptr<engine::Armature> zoomHint;
    engine::Ptr<engine::Armature> handHint;
    std::unordered_map<std::string, Icons> iconCache;
    engine::Ptr<widgets::GridView> gridView;
    engine::Ptr<widgets::IAPAdapter> adapter;
    engine::Ptr<engine::ui::ImageView> itemPanel;
    engine::Ptr<navigation::UIButtonLayer> buttonBar;
    bool panelMoving = false;
    bool voicePlaying = false;
    engine::Ptr<Knit> knit;
    std::string curCategory;
    unsigned engineGeneration = 0;
};

}  // namespace scenes
