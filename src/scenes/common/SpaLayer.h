#pragma once

#include <string>

#include "engine/animation/SkeletonNode.h"
#include "engine/core/Ptr.h"
#include "engine/input/EventListenerCustom.h"
#include "framework/layers/StudioLayer.h"
#include "tools/core/ToolPageControl.h"

namespace engine {
class EventCustom;
class Layer;
}  // namespace engine

namespace tools {
class Tool;
}  // namespace tools

namespace scenes {

// The base of a tool-driven spa screen: its layout, a skeleton model the derived screen builds and prepares
// through three hooks, a tool table loaded into a paged tray, the tool manager's callbacks bound to hooks each
// time the screen comes on stage, and the three logic events turned into hooks. It handles no touch itself:
// every gesture reaches it through the tool manager.
class SpaLayer : public framework::StudioLayer {
public:
    // The three set-up paths: from a layout (what the spa uses), from a JSON layout, with no layout.
    bool initWithCSBFile(const std::string& csb);
    bool initWithFile(const std::string& json);
    bool initWithNoFile();

    // The tray of the table's tools, its page callback bound to pageChange; the caller places it and keeps it.
    tools::ToolPageControl* loadTools(const std::string& csv, float height, float marginBottom);

    bool isBoneShow(const std::string& slot) const;
    void hideBone(const std::string& slot);
    void showBone(const std::string& slot);
    void changeBoneSkin(const std::string& slot, const std::string& imagePath);
    // Kept as they always were: the "out" fade raises a shown slot to full alpha, the "in" fade lowers one to
    // nothing, in steps of a tenth of a second's share with no pause between them.
    void fadeBoneSkinOut(const std::string& slot, float seconds);
    void fadeBoneSkinIn(const std::string& slot, float seconds);

    // --- Hooks of the derived screen ------------------------------------------------------------
    virtual void initModel() = 0;
    virtual void replaceModel() = 0;
    virtual void preHideModel() = 0;
    virtual void toolAdded(tools::Tool* tool) {}
    virtual bool touchTool(tools::Tool* tool) { return true; }
    virtual void toolCanNotUse(tools::Tool* tool) {}
    // Asks touchTool again and lets a refused tool go.
    virtual void toolBegin(tools::Tool* tool);
    virtual void toolMove(tools::Tool* tool) {}
    virtual void toolEnd(tools::Tool* tool) {}
    virtual void logicDone(engine::EventCustom* event) {}
    virtual void logicBegin(engine::EventCustom* event) {}
    virtual void logicMove(engine::EventCustom* event) {}
    // Leaving a page takes back what its tools did to the model.
    virtual void pageChange(long page);

    bool onBackKeyDown() override { return true; }
    void onEnter() override;
    void onExit() override;
    void onEnterTransitionDidFinish() override {}
    void onExitTransitionDidStart() override {}

    engine::SkeletonNode* getModel() const { return model.get(); }
    tools::ToolPageControl* getPageControl() const { return pageControl.get(); }
    long getCurPage() const { return curPage; }

protected:
    SpaLayer() = default;
    // The only place the logic listeners are removed.
    ~SpaLayer() override;

    // Null until initModel sets it; a child of the content layer.
    engine::WeakPtr<engine::SkeletonNode> model;
    // Null until the derived screen keeps the tray loadTools gave.
    engine::WeakPtr<tools::ToolPageControl> pageControl;
    long curPage = 1;

    // False once the engine this screen was made under has gone: nothing may be asked of it then.
    bool isEngineAlive() const;

private:
    bool setUp(bool initialised);
    engine::Layer* pageLayer(long page) const;
    void listenToLogics();
    void fadeSlotInSteps(const std::string& slot, float seconds, float direction);

    engine::Ptr<engine::EventListenerCustom> logicDoneListener;
    engine::Ptr<engine::EventListenerCustom> logicBeginListener;
    engine::Ptr<engine::EventListenerCustom> logicMoveListener;
    unsigned engineGeneration_ = 0;
};

}  // namespace scenes
