#include "tools/core/ToolManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/Touch.h"
#include "engine/scene/Director.h"
#include "tools/core/Effect.h"
#include "tools/core/LogicData.h"
#include "tools/core/OperateLogic.h"
#include "tools/core/RuntimeFactory.h"
#include "tools/core/Tool.h"

namespace tools {

namespace {
constexpr const char* kHoldTimer = "executeMoveEffect";
constexpr const char* kNotRegistered = "ToolManager 未注册...";
constexpr const char* kRegisteredTwice = "ToolManager 已注册,要重新注册请先调用clear()";
}  // namespace

// One manager for the game's life. Its node can only serve the engine it was made under, so an engine started
// afresh (the desktop never does; tests do) gets a fresh manager.
ToolManager* ToolManager::getInstance() {
    static ToolManager* instance = nullptr;
    engine::Director* director = engine::Director::getInstance();
    unsigned generation = engine::Director::currentGeneration();
    if (instance && instance->engineGeneration_ != generation) {
        instance->release();
        instance = nullptr;
    }
    if (!instance) {
        instance = new ToolManager();
        instance->init();
        instance->setContentSize(director->getWinSize());
        instance->engineGeneration_ = generation;
    }
    return instance;
}

ToolManager::~ToolManager() = default;

int ToolManager::indexOf(Names& names, const std::string& name) {
    auto found = std::find(names.begin(), names.end(), name);
    if (found != names.end()) return static_cast<int>(found - names.begin());
    names.push_back(name);
    return static_cast<int>(names.size()) - 1;
}

void ToolManager::call(const ToolCallback& callback, Tool* tool) {
    // A copy: the callback may replace or clear the manager's callbacks while it runs.
    if (ToolCallback copy = callback) copy(tool);
}

// --- Set-up -------------------------------------------------------------------------------------

void ToolManager::registerManager(engine::Node* layer, int z) {
    if (getParent()) {
        ENGINE_ASSERT(false, kRegisteredTwice);
        // Two parents and two listeners would hear every touch twice: the old ones go.
        stopListening();
        removeFromParent();
    }
    if (!layer) return;
    layer->addChild(this, z);
    listen();
}

void ToolManager::listen() {
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) {
        return toolTouchBegin(touch, event);
    };
    listener->onTouchMoved = [this](engine::Touch* touch, engine::Event* event) { toolTouchMove(touch, event); };
    listener->onTouchEnded = [this](engine::Touch* touch, engine::Event* event) { toolTouchEnd(touch, event); };
    listener->onTouchCancelled = [this](engine::Touch* touch, engine::Event* event) { toolTouchCancel(touch, event); };
    listener_ = listener;
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}

void ToolManager::stopListening() {
    if (listener_) getEventDispatcher()->removeEventListener(listener_);
    listener_ = nullptr;
}

void ToolManager::clear(bool clearTools) {
    dropLogicUse();
    stopListening();
    removeFromParent();
    if (clearTools) tools_.clear();
    activeTool_ = nullptr;
    currentTool_ = nullptr;
    // A tray that went away in mid-gesture never got its touch end; its scroll flag would keep every refused tool
    // of the next scene from being sent back.
    inScroll_ = false;
}

void ToolManager::clearToolfnCall() {
    beginCallback_ = moveCallback_ = endCallback_ = clickCallback_ = notUseCallback_ = nullptr;
    touchToolCallback_ = nullptr;
}

void ToolManager::registerTool(Tool* tool) {
    if (!getParent()) {
        ENGINE_WARN("%s", kNotRegistered);
        return;
    }
    if (!tool) return;
    auto same = [tool](const engine::Ptr<Tool>& held) { return held.get() == tool; };
    if (std::any_of(tools_.begin(), tools_.end(), same)) return;
    tools_.emplace_back(tool);
    tool->refreshLogic(tool->getLogicCode());
    executeEffect(tool, tool->getDefaultState(), defaultNames_, false);
    maxZ_ = std::max(maxZ_, tool->getLocalZOrder());
}

// --- Effects and logics -------------------------------------------------------------------------

void ToolManager::executeEffect(Tool* tool, int index, const Names& names, bool resumed) {
    if (index < 0 || index >= static_cast<int>(names.size())) {
        ENGINE_WARN("无效的效果下标:%d", index);
        return;
    }
    const std::string name = names[static_cast<std::size_t>(index)];
    if (name == "none") {
        ENGINE_LOG("无效果");
        return;
    }
    if (!tool || tool->isActionLock()) return;
    engine::Ptr<Effect> effect = RuntimeFactory::getInstance()->create<Effect>(name);
    if (!effect) {
        ENGINE_WARN("没有找到名为%s的效果", name.c_str());
        return;
    }
    engine::Ptr<Tool> keep(tool);
    effect->execute(tool, resumed);
}

OperateLogic* ToolManager::getLogic(int index) {
    if (index < 0 || index >= static_cast<int>(logicNames_.size())) {
        ENGINE_WARN("无效的逻辑处理下标:%d", index);
        return nullptr;
    }
    return RuntimeFactory::getInstance()->create<OperateLogic>(logicNames_[static_cast<std::size_t>(index)]);
}

bool ToolManager::isToolCanUse() {
    if (!touchToolCallback_) return true;
    TouchToolCallback copy = touchToolCallback_;
    return copy(currentTool_.get());
}

// --- The gesture --------------------------------------------------------------------------------
// Callbacks, effects and logic events may clear the manager or end the tool in the middle of a step: each step
// holds its tool and goes no further once that tool is no longer the current one.

bool ToolManager::toolTouchBegin(engine::Touch* touch, engine::Event* event) {
    if (tools_.empty() || !getParent()) {
        if (!getParent()) ENGINE_WARN("%s", kNotRegistered);
        return false;
    }
    if (currentTool_) {
        cancelLeftOver();
        if (!getParent()) return false;  // its listener or its after effect cleared the manager
    }
    engine::Ptr<Tool> found = findTouchedTool(touch, event);
    executeMove_ = false;
    resumed_ = false;
    if (found && activeTool_ && found != activeTool_) {
        activeTool_->setCurrentTouch(touch);
        exitActive();
        if (!getParent()) return false;  // ending it cleared the manager
    }
    if (!found && activeTool_) {
        resumed_ = true;
        found = activeTool_;
    }
    if (!found) return false;
    currentTool_ = found;
    travel_ = 0;
    inUse_ = true;
    savedZ_ = found->getLocalZOrder();
    found->setLocalZOrder(maxZ_ + 1);
    found->setCurrentTouch(touch);
    if (!isToolCanUse()) {
        if (stillCurrent(found)) refuse(found);
        return true;
    }
    if (!stillCurrent(found)) return true;
    executeEffect(found, found->getBeforeState(), beforeNames_, resumed_);
    if (stillCurrent(found)) delayToExecuteMoveEffect();
    return true;
}

// The previous gesture left its tool current (it was refused, or the tray took the gesture, or a second finger
// came down): it goes back to rest now.
void ToolManager::cancelLeftOver() {
    engine::Ptr<Tool> left = currentTool_;
    stopExecuteMoveEffect(false);
    getEventDispatcher()->dispatchCustomEvent(kCancelCurrentToolEvent, left.get());
    left->setLocalZOrder(savedZ_);
    left->abandonLogicUse();
    executeEffect(left, left->getAfterState(), afterNames_, resumed_);
    if (stillCurrent(left)) currentTool_ = nullptr;
}

Tool* ToolManager::findTouchedTool(engine::Touch* touch, engine::Event* event) {
    std::vector<engine::Ptr<Tool>> tools = tools_;
    for (const auto& tool : tools) {
        if (tool->toolTouchBegin(touch, event)) return tool.get();
    }
    return nullptr;
}

// Unless the tray still holds the gesture for a page scroll, a refused tool is told so and goes back to rest.
void ToolManager::refuse(Tool* tool) {
    if (inScroll_) return;
    call(notUseCallback_, tool);
    if (stillCurrent(tool)) toolExitUse();
}

void ToolManager::executeMoveEffect() {
    engine::Ptr<Tool> tool = currentTool_;
    if (!tool) return;
    executeMove_ = true;
    tool->executeLogicDown();
    if (!stillCurrent(tool)) return;
    executeEffect(tool, tool->getUsingState(), usingNames_, resumed_);
    if (stillCurrent(tool)) call(beginCallback_, tool);
}

void ToolManager::toolTouchMove(engine::Touch* touch, engine::Event* event) {
    if (!currentTool_ || !inUse_ || !touch) return;
    engine::Ptr<Tool> tool = currentTool_;
    if (travel_ > kUseTravel || executeMove_) {
        tool->toolTouchMove(touch, event);
        tool->executeLogicMove(touch);
        if (stillCurrent(tool)) call(moveCallback_, tool);
        return;
    }
    travel_ += touch->getDelta().length();
    if (travel_ <= kUseTravel) return;
    if (!isToolCanUse()) {
        if (stillCurrent(tool)) refuse(tool);
        return;
    }
    if (stillCurrent(tool)) beginUseOnMove(tool);
}

// The move that passes 10 points begins use but does not move the tool.
void ToolManager::beginUseOnMove(Tool* tool) {
    engine::Ptr<Tool> keep(tool);
    stopExecuteMoveEffect(true);
    tool->executeLogicDown();
    if (!stillCurrent(tool)) return;
    call(beginCallback_, tool);
    if (stillCurrent(tool)) executeEffect(tool, tool->getUsingState(), usingNames_, resumed_);
}

void ToolManager::toolTouchEnd(engine::Touch* touch, engine::Event* event) {
    travel_ = 0;
    if (!currentTool_ || !inUse_) return;
    engine::Ptr<Tool> tool = currentTool_;
    tool->setLocalZOrder(savedZ_);
    tool->toolTouchEnd(touch, event);
    if (executeMove_) {
        tool->executeLogicUp();
        if (!stillCurrent(tool)) return;
        executeEffect(tool, tool->getAfterState(), afterNames_, resumed_);
        if (!stillCurrent(tool)) return;
        call(endCallback_, tool);
    } else if (!isToolCanUse()) {
        if (stillCurrent(tool)) refuse(tool);
    } else if (stillCurrent(tool)) {
        tap(tool);
    }
    if (stillCurrent(tool)) currentTool_ = nullptr;
}

void ToolManager::tap(Tool* tool) {
    engine::Ptr<Tool> keep(tool);
    stopExecuteMoveEffect(true);
    tool->executeLogicClick();
    if (!stillCurrent(tool)) return;
    call(clickCallback_, tool);
    if (stillCurrent(tool)) executeEffect(tool, tool->getClickState(), clickNames_, resumed_);
}

// Cancel sends the logic its up even when use never began. The hold timer runs on and then finds no tool.
void ToolManager::toolTouchCancel(engine::Touch* touch, engine::Event* event) {
    travel_ = 0;
    if (!currentTool_ || !inUse_) return;
    engine::Ptr<Tool> tool = currentTool_;
    tool->executeLogicUp();
    if (!stillCurrent(tool)) return;
    tool->setLocalZOrder(savedZ_);
    tool->toolTouchEnd(touch, event);
    executeEffect(tool, tool->getAfterState(), afterNames_, resumed_);
    if (!stillCurrent(tool)) return;
    call(endCallback_, tool);
    if (stillCurrent(tool)) currentTool_ = nullptr;
}

void ToolManager::toolExitUse() {
    inUse_ = false;
    stopExecuteMoveEffect(false);
    engine::Ptr<Tool> tool = currentTool_;
    if (!tool) return;
    tool->setLocalZOrder(savedZ_);
    tool->abandonLogicUse();
    executeEffect(tool, tool->getAfterState(), afterNames_, resumed_);
    // An after effect that locks the tool is unlocked at once.
    if (stillCurrent(tool)) tool->setActionLock(false);
}

void ToolManager::enterActive(Tool* tool) {
    activeTool_ = tool;
}

void ToolManager::exitActive() {
    engine::Ptr<Tool> tool = activeTool_;
    if (tool && stillCurrent(tool)) currentTool_ = nullptr;
    activeTool_ = nullptr;
    if (!tool) return;
    tool->executeLogicUp();
    executeEffect(tool, tool->getAfterState(), afterNames_, resumed_);
}

void ToolManager::delayToExecuteMoveEffect() {
    executeMove_ = false;
    scheduleOnce([this](float) { executeMoveEffect(); }, kHoldSeconds, kHoldTimer);
}

void ToolManager::stopExecuteMoveEffect(bool setBegan) {
    unschedule(kHoldTimer);
    if (setBegan) executeMove_ = true;
}

void ToolManager::dropLogicUse() {
    stopExecuteMoveEffect(false);
    engine::Ptr<Tool> current = currentTool_;
    engine::Ptr<Tool> active = activeTool_;
    if (current) current->abandonLogicUse();
    if (active) active->abandonLogicUse();
}

void ToolManager::onExit() {
    dropLogicUse();
    inUse_ = false;
    Node::onExit();
}

}  // namespace tools
