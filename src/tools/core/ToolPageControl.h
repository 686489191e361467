#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ptr.h"
#include "engine/graphics/LayerColor.h"

namespace engine {
class Event;
class Layer;
class Sprite;
class Touch;
}  // namespace engine

namespace tools {

class Tool;

// The paged tray the tools wait in at the bottom of the screen: tools spread evenly over pages one tray wide, page
// dots, pages that follow the finger and snap to a page on release. The same finger may drag a tool out or scroll
// the pages, so the tray hears every touch inside it first and, once the finger has travelled more than 10
// points, tells the tool manager whether the tool keeps the gesture. Pages are 1-based here, as scenes name them.
class ToolPageControl : public engine::LayerColor {
public:
    using PageCallback = std::function<void(long)>;
    using ToolList = std::vector<engine::Ptr<Tool>>;

    static constexpr float kDecideTravel = 10;
    static constexpr float kTakeBackUpward = 30;  // upward travel that hands a scrolling gesture back to the tool
    static constexpr float kSnapSeconds = 0.2f;
    static constexpr float kDotGap = 20;
    static constexpr int kDotZ = 100;
    static constexpr int kSelectedDotTag = 1001;

    // A tray of the visible width.
    static ToolPageControl* create(float height);
    bool initPages(float height);

    // y of the tools' bottom edges.
    void setMarginBottom(float margin) { marginBottom_ = margin; }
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
    void setIndicate(const std::string& dotImage, const std::string& selectedDotImage);
    void setTouchLock(bool lock) { touchLock_ = lock; }
    bool isTouchLock() const { return touchLock_; }

    // Null when the page or the 1-based index is out of range.
    Tool* getTool(int page, int index) const;
    Tool* getTool(int page, const std::string& tag) const;
    Tool* getTool(const std::string& tag) const;
    const std::vector<ToolList>& getTools() const { return toolsByPage_; }
    const std::vector<engine::Ptr<engine::Layer>>& getPages() const { return pages_; }
    const std::vector<engine::Ptr<engine::Sprite>>& getDots() const { return dots_; }
    long getCurPageIndex() const { return currentPageIndex() + 1; }
    int getPageCount() const { return static_cast<int>(pages_.size()); }
    bool isAutoScrolling() const { return autoScrolling_; }

    bool maskTouchBegin(engine::Touch* touch, engine::Event* event);
    void maskTouchMove(engine::Touch* touch, engine::Event* event);
    void maskTouchEnd(engine::Touch* touch, engine::Event* event);

    void onEnter() override;
    void visit(engine::Renderer& renderer, const engine::AffineTransform& parentTransform,
               uint32_t parentFlags) override;
    void update(float dt) override;

    virtual bool scrollPages(float dx);
    virtual void handleMoveLogic(engine::Touch* touch);
    virtual void handleReleaseLogic(engine::Touch* touch, bool apply);
    virtual void doLayout();

protected:
    ToolPageControl() = default;

private:
    enum Direction { kLeft = 0, kRight = 1 };

    void addPage();
    void addToolToPage(Tool* tool, std::size_t pageIndex);
    void addDot();
    void selectDot(std::size_t page);
    void movePages(float dx);
    bool canDragTool(const engine::Vec2& delta) const;
    void decide(engine::Touch* touch, engine::Event* event);
    void scrollInsteadOfTool(engine::Touch* touch);
    void startSnap(std::size_t page, float seconds);
    // The current page within the pages there are.
    std::size_t currentPageIndex() const;
    float pageLeftEdge(const engine::Node* page) const;

    std::vector<engine::Ptr<engine::Sprite>> dots_;
    std::string dotImage_, selectedDotImage_;
    float dotWidth_ = 0, dotHeight_ = 0;
    bool indicatorsOn_ = false;
    bool severalPages_ = false;
    float marginBottom_ = 0;
    float travel_ = 0;
    bool touchLock_ = false;
    bool toolTouched_ = false;
    bool toolKeepsGesture_ = false;
    std::vector<engine::Ptr<engine::Layer>> pages_;
    ToolList tools_;
    std::vector<ToolList> toolsByPage_;
    float upwardTravel_ = 0;
    PageCallback pageCallback_;
    bool autoScrolling_ = false;
    float distanceLeft_ = 0;
    float speed_ = 0;
    int scrollDirection_ = kLeft;
    long currentPage_ = 0;
    int lastDragDirection_ = kLeft;
    engine::WeakPtr<engine::Layer> firstPage_, lastPage_;
    float leftLimit_ = 0, rightLimit_ = 0;
    bool layoutDirty_ = true;
};

}  // namespace tools
