/*
 * Runs a screen on which tools from a paged tray work on a skeleton model. Each set-up path ends
 * in setUp, which has the derived screen build and prepare the model and then starts listening for
 * the logic events. Tool gestures arrive through callbacks given to the tool manager on entering
 * the stage. Slots are shown, hidden and faded through their alpha alone, and curPage remembers
 * whose results must be cleared when the tray turns.
 */
#include "scenes/common/SpaLayer.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/Sequence.h"
#include "engine/animation/SkeletonNode.h"
#include "engine/animation/Slot.h"
#include "engine/core/Log.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "scribble/SpineUtils.h"
#include "tools/core/LogicData.h"
#include "tools/core/OperateLogic.h"
#include "tools/core/Tool.h"
#include "tools/core/ToolManager.h"
#include "tools/core/ToolPageControl.h"
#include "tools/core/ToolTable.h"

namespace scenes {

namespace {
constexpr const char* kNoModel = "模特未初始化...";
constexpr float kFadeStepSeconds = 0.1f;
constexpr float kAlphaSnap = 0.001f;
}  // namespace

SpaLayer::~SpaLayer() {
    // The listeners' lambdas hold a bare `this`, so they must not outlast the screen. Once the
    // engine itself has gone there is no dispatcher left to ask.
    if (!isEngineAlive()) return;
    for (auto* listener : {logicDoneListener.get(), logicBeginListener.get(), logicMoveListener.get()}) {
        if (listener) getEventDispatcher()->removeEventListener(listener);
    }
}

bool SpaLayer::isEngineAlive() const {
    return engine::Director::isAlive(engineGeneration_);
}

bool SpaLayer::initWithCSBFile(const std::string& csb) {
    return setUp(StudioLayer::initWithCSBFile(csb));
}

bool SpaLayer::initWithFile(const std::string& json) {
    return setUp(StudioLayer::initWithFile(json));
}

bool SpaLayer::initWithNoFile() {
    return setUp(CFLayer::init());
}

// The model is built and prepared before anything else of the derived screen, its tools included.
bool SpaLayer::setUp(bool initialised) {
    if (!initialised) return false;
    // Noted before the hooks run, so that the destructor can tell whether the engine it was made
    // under still stands.
    engineGeneration_ = engine::Director::currentGeneration();
    initModel();
    replaceModel();
    preHideModel();
    listenToLogics();
    return true;
}

void SpaLayer::listenToLogics() {
    engine::EventDispatcher* dispatcher = getEventDispatcher();
    logicDoneListener = dispatcher->addCustomEventListener(tools::kLogicDoneEvent,
                                                           [this](engine::EventCustom* event) { logicDone(event); });
    logicBeginListener = dispatcher->addCustomEventListener(tools::kLogicBeginEvent,
                                                            [this](engine::EventCustom* event) { logicBegin(event); });
    logicMoveListener = dispatcher->addCustomEventListener(tools::kLogicMoveEvent,
                                                           [this](engine::EventCustom* event) { logicMove(event); });
}

tools::ToolPageControl* SpaLayer::loadTools(const std::string& csv, float height, float marginBottom) {
    tools::ToolTableHooks hooks;
    // The tools get the model as it is now, so the tray has to be loaded after initModel has set
    // it.
    hooks.operateNode = model.get();
    hooks.pageChange = [this](long page) { pageChange(page); };
    hooks.toolAdded = [this](tools::Tool* tool) { toolAdded(tool); };
    tools::ToolPageControl* tray = tools::loadTools(csv, height, marginBottom, hooks);
    // Starts from the page the tray really shows; pageChange compares against this to see whether
    // a page was left.
    if (tray) curPage = tray->getCurPageIndex();
    return tray;
}

void SpaLayer::onEnter() {
    CFLayer::onEnter();
    tools::ToolManager* manager = tools::ToolManager::getInstance();
    manager->setToolBeginCallback([this](tools::Tool* tool) { toolBegin(tool); });
    manager->setToolMoveCallback([this](tools::Tool* tool) { toolMove(tool); });
    manager->setToolEndCallback([this](tools::Tool* tool) { toolEnd(tool); });
    manager->setTouchToolCallback([this](tools::Tool* tool) { return touchTool(tool); });
    manager->setToolNotUseCallback([this](tools::Tool* tool) { toolCanNotUse(tool); });
}

void SpaLayer::onExit() {
    CFLayer::onExit();
}

void SpaLayer::toolBegin(tools::Tool* tool) {
    if (!touchTool(tool)) tools::ToolManager::getInstance()->toolExitUse();
}

void SpaLayer::pageChange(long page) {
    if (page == curPage) return;
    // The page being left is cleared before curPage moves on: going from 2 to 3 clears the tools
    // on pages[1]. Without a kept tray only the number changes.
    if (engine::Layer* left = pageLayer(curPage)) {
        // The list is copied, so a change to the layer's children while results are cleared cannot
        // upset the loop.
        auto children = left->getChildren();
        for (const auto& child : children) {
            auto* tool = dynamic_cast<tools::Tool*>(child.get());
            if (tools::OperateLogic* logic = tool ? tool->getLogic() : nullptr) logic->clearResults();
        }
    }
    curPage = page;
}

// The tray's layer of that 1-based page, or null when there is no such page.
engine::Layer* SpaLayer::pageLayer(long page) const {
    if (!pageControl) return nullptr;
    const auto& pages = pageControl->getPages();
    return page >= 1 && page <= static_cast<long>(pages.size()) ? pages[page - 1].get() : nullptr;
}

bool SpaLayer::isBoneShow(const std::string& slot) const {
    engine::Slot* found = model ? model->findSlot(slot) : nullptr;
    // A slot the model lacks counts as hidden, while one that is barely visible, at alpha 0.1,
    // counts as shown.
    return found && found->getColor().a != 0.0f;
}

void SpaLayer::hideBone(const std::string& slot) {
    if (!model) {
        ENGINE_LOG("%s", kNoModel);
        return;
    }
    if (engine::Slot* found = model->findSlot(slot)) found->setAlpha(0.0f);
}

void SpaLayer::showBone(const std::string& slot) {
    if (!model) {
        ENGINE_LOG("%s", kNoModel);
        return;
    }
    if (engine::Slot* found = model->findSlot(slot)) found->setAlpha(1.0f);
}

void SpaLayer::changeBoneSkin(const std::string& slot, const std::string& imagePath) {
    if (!model) {
        ENGINE_LOG("%s", kNoModel);
        return;
    }
    scribble::SpineUtils::changeDisplay(model.get(), slot, imagePath);
}

void SpaLayer::fadeBoneSkinOut(const std::string& slot, float seconds) {
    if (isBoneShow(slot)) fadeSlotInSteps(slot, seconds, +1);
}

void SpaLayer::fadeBoneSkinIn(const std::string& slot, float seconds) {
    fadeSlotInSteps(slot, seconds, -1);
}

// A slot the model lacks is left alone, by both fades.
void SpaLayer::fadeSlotInSteps(const std::string& slot, float seconds, float direction) {
    // A length of zero would divide by zero below.
    if (!model || !model->findSlot(slot) || seconds <= 0) return;
    // Half a second gives 0.5 / 0.1 = 5 steps of 0.2 each, added or taken away according to the
    // direction.
    float count = seconds / kFadeStepSeconds;
    float step = direction / count;
    // The action runs on this layer and not on the model, so it holds the model weakly and looks
    // the slot up again at each step.
    engine::WeakPtr<engine::SkeletonNode> skeleton = model;
    auto stepOnce = engine::CallFunc::create([skeleton, slot, step] {
        engine::Slot* found = skeleton ? skeleton->findSlot(slot) : nullptr;
        if (!found) return;
        float alpha = found->getColor().a + step;
        // Catches rounding and overshoot alike: 0.9995 becomes 1, and a slot already at 1 stays
        // there instead of climbing to 1.2. The line below does the same at zero.
        if (step > 0 && 1.0f - alpha <= kAlphaSnap) alpha = 1.0f;
        if (step < 0 && alpha <= kAlphaSnap) alpha = 0.0f;
        found->setAlpha(alpha);
    });
    runAction(engine::Repeat::create(engine::Sequence::create(stepOnce), static_cast<unsigned>(count)));
}

}  // namespace scenes
