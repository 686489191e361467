#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Ptr.h"
#include "framework/layers/StudioLayer.h"

namespace engine {
class EventCustom;
class EventListener;
class RenderTexture;
class SkeletonNode;
class Sprite;
class Texture2D;
}  // namespace engine

namespace tools {
class Tool;
class ToolPageControl;
}  // namespace tools

namespace widgets {
class GridView;
class IAPAdapter;
}  // namespace widgets

namespace scenes {

// The base of every screen where the player works on a skeleton model with a tray of tools and a grid of items.
// A derived scene builds the model, its starting skins, the names of the slots whose paint makes up the result
// and the grid, in that order, once its layout has loaded. A tool's item category is its bean's target path: the
// grid shows that category's icons, and a picked item either recolours the tool's paint or puts pictures on the
// model's slots.
class MakeUpLayer : public framework::StudioLayer {
public:
    using Icons = std::vector<engine::Ptr<engine::Node>>;

    bool initWithCSBFile(const std::string& path);
    bool initWithFile(const std::string& path);
    bool initWithNoFile();

    void onEnter() override;
    void onExit() override;
    void onEnterTransitionDidFinish() override {}
    void onExitTransitionDidStart() override {}
    bool onBackKeyDown() override { return true; }

    // --- Hooks of the derived scene, in building order ------------------------------------------
    virtual void initModel() = 0;
    virtual void replaceModel() = 0;
    virtual void initSaveBoneNames(std::vector<std::string>* names) = 0;
    virtual void initGridAndAdapter() = 0;
    virtual void showGrid() = 0;
    virtual void hideGrid() = 0;

    // --- The grid and the tools -----------------------------------------------------------------
    virtual void clickCallback(engine::Ref* sender, engine::ui::TouchEventType type) {}
    // The index is 1-based.
    virtual void itemClick(widgets::GridView* grid, long index);
    virtual void pageChange(long page);
    virtual void toolAdded(tools::Tool* tool) {}
    virtual bool touchTool(tools::Tool* tool) { return true; }
    virtual void toolCanNotUse(tools::Tool* tool) {}
    virtual void toolBegin(tools::Tool* tool);
    virtual void toolMove(tools::Tool* tool) {}
    virtual void toolEnd(tools::Tool* tool) {}
    virtual void toolClick(tools::Tool* tool);

    // --- Items ----------------------------------------------------------------------------------
    virtual std::string getIconPath(const std::string& category);
    virtual std::string getMakeUpRootPath();
    virtual Icons getIconData(const std::string& category);
    virtual Icons getIconDataInMap(const std::string& category);
    virtual bool isIconLoaded(const std::string& category);
    virtual Icons loadIconData(const std::string& category);
    virtual void changeGridData(const std::string& category);

    // --- The result -----------------------------------------------------------------------------
    virtual void setMakeUpSizeAndScale(const engine::Size& size, float scale);
    // The cached canvases of the saved names, moved by (dx, dy), in a mipmapped picture of the make-up size;
    // upright.
    virtual engine::Sprite* saveMakeUpSprite(float dx, float dy);
    virtual engine::Sprite* getMakeUpSprite(const std::string& slotName);
    virtual void saveMakeUpInMap(std::map<std::string, engine::Ptr<engine::Sprite>>* sprites, bool mipmaps);
    virtual void changeClothes(const std::string& category, long index);

    // The canvas textures are bottom-up; a sprite of one shows it upright.
    static engine::Sprite* uprightSpriteOf(engine::Texture2D* texture);

    tools::ToolPageControl* loadTools(const std::string& table, float height, float marginBottom);
    void changeBoneSkin(const std::string& slot, const std::string& imagePath);

    engine::SkeletonNode* getModel() const { return model_.get(); }
    tools::Tool* getCurrentTool() const;
    widgets::GridView* getGridView() const { return gridView_.get(); }
    const std::vector<std::string>& getSaveBoneNames() const { return saveBoneNames_; }
    const engine::Size& getMakeUpSize() const { return makeUpSize_; }

    static constexpr const char* kNoModel = "模特未初始化...";
    static constexpr const char* kNoMakeUpModel = "makeup model 未初始化...";
    static constexpr const char* kNoClothesModel = "没有初始化MakeUp界面的模特...";
    static constexpr const char* kNoAdapter = "数据适配器Apdapter未初始化";

protected:
    MakeUpLayer();
    ~MakeUpLayer() override;

    // The operate logics' three events, heard from listenToLogics until the screen goes.
    virtual void logicBegin(engine::EventCustom* event) {}
    virtual void logicMove(engine::EventCustom* event) {}
    virtual void logicDone(engine::EventCustom* event) {}
    void listenToLogics();

    // The slot canvases of the saved names, drawn in order into a fresh picture of the make-up size.
    engine::RenderTexture* renderSavedCanvases(engine::Vec2 offset) const;
    void runBuildHooks();
    // Loads the category's icons into the cache, each as the cell `cellOf` makes of it, and gives the cells.
    Icons cacheIcons(const std::string& category, const std::function<engine::Node*(engine::Sprite*)>& cellOf);
    // The same, each icon centred on a base of that picture (an empty base when it is missing).
    Icons cacheIconsOnBase(const std::string& category, const std::string& basePicture);
    // Loads "<root>/<category>/<index>_<i>.png" or, for i = 1, "<root>/<category>/<index>.png".
    engine::Texture2D* itemPicture(const std::string& category, long index, int i);

    engine::Size makeUpSize_;
    float makeUpScale_ = 1;
    std::vector<std::string> saveBoneNames_;
    std::map<std::string, Icons> iconCache_;
    engine::Ptr<engine::SkeletonNode> model_;
    engine::WeakPtr<tools::Tool> currentTool_;
    engine::Ptr<widgets::GridView> gridView_;
    engine::Ptr<widgets::IAPAdapter> adapter_;

private:
    std::vector<engine::Ptr<engine::EventListener>> logicListeners_;
    unsigned logicsGeneration_ = 0;
};

}  // namespace scenes
