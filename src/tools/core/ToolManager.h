#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ptr.h"
#include "engine/scene/Node.h"

namespace engine {
class Event;
class EventListener;
class Touch;
}  // namespace engine

namespace tools {

class OperateLogic;
class Tool;

// Runs the one-finger gesture of every tool on screen: which tool the finger took, when its use begins (held
// still 0.3 s, or moved more than 10 points), and the order of phase effects, the tool's logic and the scene's
// callbacks. Touches inside a tray come through the tray, which decides between dragging a tool and scrolling;
// the others come through the manager's own listener. One instance for the whole game, reused by every scene.
class ToolManager : public engine::Node {
public:
    using ToolCallback = std::function<void(Tool*)>;
    using TouchToolCallback = std::function<bool(Tool*)>;
    using Names = std::vector<std::string>;

    static constexpr float kUseTravel = 10;      // points of travel that begin use, strictly above
    static constexpr float kHoldSeconds = 0.3f;  // a finger held this long on a tool begins use

    static ToolManager* getInstance();

    // --- Set-up, by the scenes and the tool tables ------------------------------------------------
    // Into the layer at that z, with its own touch listener.
    void registerManager(engine::Node* layer, int z);
    // Off its parent and deaf; with clearTools the tools go too. The name lists, the maximum z and the
    // callbacks stay.
    void clear(bool clearTools);
    void clearToolfnCall();
    void registerTool(Tool* tool);
    // The index of the name in that list, appended first when new.
    int addDefaultEffect(const std::string& name) { return indexOf(defaultNames_, name); }
    int addBeforeEffect(const std::string& name) { return indexOf(beforeNames_, name); }
    int addUsingEffect(const std::string& name) { return indexOf(usingNames_, name); }
    int addAfterEffect(const std::string& name) { return indexOf(afterNames_, name); }
    int addClickEffect(const std::string& name) { return indexOf(clickNames_, name); }
    int addLogic(const std::string& name) { return indexOf(logicNames_, name); }

    void setToolBeginCallback(ToolCallback callback) { beginCallback_ = std::move(callback); }
    void setToolMoveCallback(ToolCallback callback) { moveCallback_ = std::move(callback); }
    void setToolEndCallback(ToolCallback callback) { endCallback_ = std::move(callback); }
    void setToolClickCallback(ToolCallback callback) { clickCallback_ = std::move(callback); }
    void setToolNotUseCallback(ToolCallback callback) { notUseCallback_ = std::move(callback); }
    // Whether a tool may be used now; none means always.
    void setTouchToolCallback(TouchToolCallback callback) { touchToolCallback_ = std::move(callback); }

    const Names& getDefaultNames() const { return defaultNames_; }
    const Names& getBeforeNames() const { return beforeNames_; }
    const Names& getUsingNames() const { return usingNames_; }
    const Names& getAfterNames() const { return afterNames_; }
    const Names& getClickNames() const { return clickNames_; }
    const Names& getLogicNames() const { return logicNames_; }

    // --- The gesture ----------------------------------------------------------------------------
    bool toolTouchBegin(engine::Touch* touch, engine::Event* event);
    void toolTouchMove(engine::Touch* touch, engine::Event* event);
    void toolTouchEnd(engine::Touch* touch, engine::Event* event);
    void toolTouchCancel(engine::Touch* touch, engine::Event* event);

    // --- For the tray, the effects and the scenes -----------------------------------------------
    void executeEffect(Tool* tool, int index, const Names& names, bool resumed);
    // A new logic for the name at that index, or null.
    OperateLogic* getLogic(int index);
    bool isToolCanUse();
    // The current tool gives up the gesture and goes back to rest; it stays current until the next touch down.
    void toolExitUse();
    void toolEnterUse() { inUse_ = true; }
    void enterActive(Tool* tool);
    void exitActive();
    bool isActive(Tool* tool) const { return tool && activeTool_.get() == tool; }
    void setToolInScroll(bool inScroll) { inScroll_ = inScroll; }
    bool isToolInScroll() const { return inScroll_; }
    bool isExecuteMove() const { return executeMove_; }
    // Starts the hold timer, which begins use once it fires.
    void delayToExecuteMoveEffect();
    // Cancels the hold timer; with setBegan, use counts as begun.
    void stopExecuteMoveEffect(bool setBegan);
    void executeMoveEffect();

    Tool* getCurrentTool() const { return currentTool_.get(); }
    Tool* getActiveTool() const { return activeTool_.get(); }
    const std::vector<engine::Ptr<Tool>>& getTools() const { return tools_; }
    int getMaxZ() const { return maxZ_; }

    // Leaving the stage in mid-gesture drops the gesture.
    void onExit() override;

protected:
    ToolManager() = default;
    ~ToolManager() override;

private:
    static int indexOf(Names& names, const std::string& name);
    bool stillCurrent(const Tool* tool) const { return tool && currentTool_.get() == tool; }
    void listen();
    void stopListening();
    void cancelLeftOver();
    Tool* findTouchedTool(engine::Touch* touch, engine::Event* event);
    void refuse(Tool* tool);
    void beginUseOnMove(Tool* tool);
    void tap(Tool* tool);
    // Stops what the logics of the current and the active tool started, with the hold timer.
    void dropLogicUse();
    static void call(const ToolCallback& callback, Tool* tool);

    float travel_ = 0;
    bool inScroll_ = false;
    ToolCallback beginCallback_, moveCallback_, endCallback_, clickCallback_;
    TouchToolCallback touchToolCallback_;
    ToolCallback notUseCallback_;
    bool resumed_ = false;
    bool executeMove_ = false;
    bool inUse_ = true;
    std::vector<engine::Ptr<Tool>> tools_;
    engine::Ptr<Tool> activeTool_;
    engine::Ptr<Tool> currentTool_;
    Names defaultNames_, beforeNames_, afterNames_, usingNames_, clickNames_, logicNames_;
    int maxZ_ = 0;
    int savedZ_ = 0;
    engine::Ptr<engine::EventListener> listener_;
    unsigned engineGeneration_ = 0;
};

}  // namespace tools
