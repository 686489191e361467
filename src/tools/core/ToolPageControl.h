#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ptr.h"
#include "widgets/pages/PageStrip.h"

namespace engine {
class Event;
class Touch;
}  // namespace engine

namespace tools {

class Tool;

// The paged tray the tools wait in at the bottom of the screen: tools spread evenly over pages one tray wide, page
// dots, pages that follow the finger and snap to a page on release. The same finger may drag a tool out or scroll
// the pages, so the tray hears every touch inside it first and, once the finger has travelled more than 10
// points, tells the tool manager whether the tool keeps the gesture. Pages are 1-based here, as scenes name them.
class ToolPageControl : public widgets::PageStrip {
public:
    using PageCallback = std::function<void(long)>;
    using ToolList = std::vector<engine::Ptr<Tool>>;

    static constexpr float kDecideTravel = 10;
    static constexpr float kTakeBackUpward = 30;  // upward travel that hands a scrolling gesture back to the tool

    // A tray of the visible width.
    static ToolPageControl* create(float height);
    bool initPages(float height);

    void setPageChaneCallback(PageCallback callback) { pageCallback_ = std::move(callback); }

    // Onto that 0-based page; past the last page (or with none yet) onto a new page, and before the first onto
    // the first.
    void addTool(Tool* tool, int pageIndex);
    // Onto a new page.
    void addTool(Tool* tool);

    // The pages jump there at the next draw; nobody is told.
    void setPage(long page);
    // A snap of 0.2 s; with notify the page callback hears the page at once.
    void scrollToPage(long page, bool notify);
    // A page turn of that length, after which the given callback (not the tray's) hears the page.
    void scrollToPage(long page, float duration, PageCallback callback);
    void setTouchLock(bool lock) { touchLock_ = lock; }
    bool isTouchLock() const { return touchLock_; }

    // Null when the page or the 1-based index is out of range.
    Tool* getTool(int page, int index) const;
    Tool* getTool(int page, const std::string& tag) const;
    Tool* getTool(const std::string& tag) const;
    const std::vector<ToolList>& getTools() const { return toolsByPage_; }
    long getCurPageIndex() const { return currentIndex() + 1; }

    bool maskTouchBegin(engine::Touch* touch, engine::Event* event) override;
    void maskTouchMove(engine::Touch* touch, engine::Event* event) override;
    void maskTouchEnd(engine::Touch* touch, engine::Event* event) override;

protected:
    ToolPageControl() = default;

    void pageTurned(long page) override;

private:
    void addPageOfTools();
    void addToolToPage(Tool* tool, std::size_t pageIndex);
    bool canDragTool(const engine::Vec2& delta) const;
    void decide(engine::Touch* touch, engine::Event* event);
    void scrollInsteadOfTool(engine::Touch* touch);

    float travel_ = 0;
    bool touchLock_ = false;
    bool toolTouched_ = false;
    bool toolKeepsGesture_ = false;
    ToolList tools_;
    std::vector<ToolList> toolsByPage_;
    float upwardTravel_ = 0;
    PageCallback pageCallback_;
};

}  // namespace tools
