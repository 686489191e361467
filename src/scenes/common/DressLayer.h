#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Ptr.h"
#include "framework/layers/StudioLayer.h"

namespace engine {
class ArmatureSkin;
class Node;
class SkeletonNode;
class Sprite;
}  // namespace engine

namespace widgets {
class GridView;
class IAPAdapter;
}  // namespace widgets

namespace scenes {

// The base of an outfit screen: a skeleton model, a grid of item icons whose adapter remembers the chosen item of
// each category, and the icons already loaded, by category. A screen is built in a fixed order (layout, model,
// the model's starting look, grid); the defaults below count icons in the pack and put an item on the numbered
// slots of its category ("top_1", "top_2", ...).
class DressLayer : public framework::StudioLayer {
public:
    using Icons = std::vector<engine::Ptr<engine::Node>>;
    using MakeUps = std::map<std::string, engine::Sprite*>;

    static constexpr const char* kNoAdapter = "数据适配器Apdapter未初始化";
    static constexpr const char* kNoModel = "没有初始化dress界面的模特...";
    static constexpr const char* kNoMakeUpModel = "dress model 未初始化...";

    // Each runs the screen's initModel, replaceModel and initGridAndAdapter after its layout; a missing layout
    // still makes a screen.
    bool initWithCSBFile(const std::string& path);
    bool initWithFile(const std::string& path);
    bool initWithNoFile();

    virtual void initModel() = 0;
    virtual void replaceModel() = 0;
    virtual void initGridAndAdapter() = 0;
    virtual void showGrid() = 0;
    virtual void hideGrid() = 0;
    virtual void itemClick(widgets::GridView* grid, long index);
    virtual void changeGridData(const std::string& type);
    virtual std::string getIconPath(const std::string& type);
    virtual std::string getDressRootPath();
    virtual Icons getIconData(const std::string& type);
    virtual Icons getIconDataInMap(const std::string& type);
    virtual bool isIconLoaded(const std::string& type);
    virtual Icons loadIconData(const std::string& type);
    virtual void changeMakeUps(const MakeUps& makeUps, float scale);
    virtual void changeClothes(const std::string& type, long index, std::string defaultPath);
    virtual std::string getIconName(const std::string& type, int i);

    // The picture drawn at that scale into a canvas of its own, smoothly sampled: the canvas's sprite, or the
    // same as an armature skin, flipped upright. Null when the picture does not load.
    engine::Sprite* getScaleSprite(const std::string& path, float scale);
    engine::ArmatureSkin* getScaleSkin(const std::string& path, float scale);

    engine::SkeletonNode* getModel() const { return model.get(); }
    widgets::GridView* getGridView() const { return gridView.get(); }
    widgets::IAPAdapter* getAdapter() const { return adapter.get(); }

protected:
    DressLayer();
    ~DressLayer() override;

    // The hook for putting make-up on the model; no outfit screen uses one yet.
    void changeSkinWithScale(const std::string& name, engine::Sprite* sprite, float scale);

    engine::Ptr<engine::SkeletonNode> model;
    engine::Ptr<widgets::GridView> gridView;
    engine::Ptr<widgets::IAPAdapter> adapter;

private:
    void buildScreen();

    std::map<std::string, Icons> iconCache;
};

}  // namespace scenes
