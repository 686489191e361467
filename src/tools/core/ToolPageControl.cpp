/*
 * Runs a paged tray in which a tool and the pages compete for the same finger. A touch is offered
 * to the tool manager first; if no tool takes it, PageStrip treats it as ordinary scrolling. If a
 * tool does take it, the moves are added up until decide settles in toolKeepsGesture_ who owns the
 * gesture, though one given to the pages can still return to the tool. The turning methods take
 * 1-based pages and pass PageStrip one less.
 */
#include "tools/core/ToolPageControl.h"

#include <cmath>

#include "engine/input/Touch.h"
#include "tools/core/Tool.h"
#include "tools/core/ToolManager.h"

namespace tools {

namespace {
constexpr float kRadiansToDegrees = 57.29578f;
constexpr float kSteepDegrees = 45;
}  // namespace

ToolPageControl* ToolPageControl::create(float height) {
    auto* tray = new ToolPageControl();
    if (tray->initPages(height)) {
        tray->autorelease();
        return tray;
    }
    tray->release();
    return nullptr;
}

bool ToolPageControl::initPages(float height) {
    return initStrip(height);
}

// --- Tools and pages ----------------------------------------------------------------------------

void ToolPageControl::addTool(Tool* tool, int pageIndex) {
    if (!tool) return;
    // A negative index counts as 0, and the test below covers the empty tray too, since 0 >= 0
    // opens a page. With three pages, index 5 puts the tool on the new page at index 3, not 5.
    std::size_t index = pageIndex < 0 ? 0 : static_cast<std::size_t>(pageIndex);
    if (index >= getPages().size()) {
        addTool(tool);
        return;
    }
    addToolToPage(tool, index);
}

void ToolPageControl::addTool(Tool* tool) {
    if (!tool) return;
    addPageOfTools();
    addToolToPage(tool, getPages().size() - 1);
}

// Each page of the strip gets its tool list in the same step, so one index serves both; getTool
// checks only the page count before it reads toolsByPage_.
void ToolPageControl::addPageOfTools() {
    addPage();
    toolsByPage_.emplace_back();
}

void ToolPageControl::addToolToPage(Tool* tool, std::size_t pageIndex) {
    placeOnPage(tool, pageIndex);
    tools_.emplace_back(tool);
    toolsByPage_[pageIndex].emplace_back(tool);
}

Tool* ToolPageControl::getTool(int page, int index) const {
    if (page < 1 || page > getPageCount()) return nullptr;
    const ToolList& tools = toolsByPage_[static_cast<std::size_t>(page - 1)];
    if (index < 1 || index > static_cast<int>(tools.size())) return nullptr;
    return tools[static_cast<std::size_t>(index - 1)];
}

Tool* ToolPageControl::getTool(int page, const std::string& tag) const {
    if (page < 1 || page > getPageCount()) return nullptr;
    for (const auto& tool : toolsByPage_[static_cast<std::size_t>(page - 1)]) {
        if (tool->getToolTag() == tag) return tool;
    }
    return nullptr;
}

// Pages are searched in order, so the first of two equal tags wins.
Tool* ToolPageControl::getTool(const std::string& tag) const {
    for (int page = 1; page <= getPageCount(); ++page) {
        if (Tool* tool = getTool(page, tag)) return tool;
    }
    return nullptr;
}

// --- Turning ----------------------------------------------------------------------------------

void ToolPageControl::setPage(long page) {
    showPage(page - 1);
}

void ToolPageControl::scrollToPage(long page, bool notify) {
    snapToPage(page - 1, notify);
}

void ToolPageControl::scrollToPage(long page, float duration, PageCallback callback) {
    turnToPage(page - 1, duration, [callback, page] {
        if (callback) callback(page);
    });
}

void ToolPageControl::pageTurned(long page) {
    if (!pageCallback_) return;
    // The call goes through a copy, so a callback that replaces the tray's callback does not
    // destroy the function it is running in.
    PageCallback callback = pageCallback_;
    callback(page);
}

// --- Touch --------------------------------------------------------------------------------------

bool ToolPageControl::maskTouchBegin(engine::Touch* touch, engine::Event* event) {
    if (touchLock_ || !PageStrip::maskTouchBegin(touch, event)) return false;
    toolKeepsGesture_ = false;
    upwardTravel_ = 0;
    travel_ = 0;
    ToolManager* manager = ToolManager::getInstance();
    manager->setToolInScroll(true);
    toolTouched_ = manager->toolTouchBegin(touch, event);
    return true;
}

void ToolPageControl::maskTouchMove(engine::Touch* touch, engine::Event* event) {
    ToolManager* manager = ToolManager::getInstance();
    if (!toolTouched_) {
        manager->setToolInScroll(false);
        PageStrip::maskTouchMove(touch, event);
        return;
    }
    if (travel_ > kDecideTravel) {
        manager->toolTouchMove(touch, event);
        if (getPageCount() <= 1 || toolKeepsGesture_) return;
        scrollInsteadOfTool(touch);
        return;
    }
    // Steps of 4, 5 and 3 points sum to 4, 9 and 12: the first two go to the tool, the third calls
    // decide. After that travel_ stays over the limit, so decide runs once per gesture.
    travel_ += touch->getDelta().length();
    if (travel_ <= kDecideTravel) {
        manager->toolTouchMove(touch, event);
        return;
    }
    decide(touch, event);
}

// The finger has just passed 10 points: a steep move, or a tool already in use, keeps the tool; a flat one
// scrolls the pages and sends the tool back to rest.
void ToolPageControl::decide(engine::Touch* touch, engine::Event* event) {
    ToolManager* manager = ToolManager::getInstance();
    if (manager->isExecuteMove() || canDragTool(touch->getDelta())) {
        toolKeepsGesture_ = true;
        manager->setToolInScroll(false);
        manager->toolTouchMove(touch, event);
    } else {
        toolKeepsGesture_ = false;
        manager->toolExitUse();
    }
    manager->stopExecuteMoveEffect(false);
}

// While the pages have the gesture, 30 points upward give it back to the tool.
void ToolPageControl::scrollInsteadOfTool(engine::Touch* touch) {
    handleMoveLogic(touch);
    // The sum is signed, so moving down takes away: 20, -5 and 15 make 30, which is just enough.
    upwardTravel_ += touch->getDelta().y;
    if (upwardTravel_ < kTakeBackUpward) return;
    toolKeepsGesture_ = true;
    ToolManager* manager = ToolManager::getInstance();
    manager->setToolInScroll(false);
    manager->toolEnterUse();
    // The strip's scroll ends here; with toolKeepsGesture_ set, maskTouchEnd does not release it a
    // second time.
    handleReleaseLogic(touch, false);
}

// Only the step that crossed the limit is judged, not the whole path. A step of (3, 4) is about 53
// degrees and keeps the tool; (4, 3) is about 37 and scrolls. A zero x returns early because the
// slope would divide by it.
bool ToolPageControl::canDragTool(const engine::Vec2& delta) const {
    if (getPageCount() == 1 || delta.x == 0) return true;
    return std::fabs(std::atan(delta.y / delta.x)) * kRadiansToDegrees > kSteepDegrees;
}

void ToolPageControl::maskTouchEnd(engine::Touch* touch, engine::Event* event) {
    ToolManager* manager = ToolManager::getInstance();
    manager->setToolInScroll(false);
    if (!toolTouched_) {
        PageStrip::maskTouchEnd(touch, event);
        return;
    }
    manager->toolTouchEnd(touch, event);
    toolTouched_ = false;
    // Also reached when the finger lifts before decide has run, since maskTouchBegin left
    // toolKeepsGesture_ false.
    if (!toolKeepsGesture_) handleReleaseLogic(touch, true);
}

}  // namespace tools
