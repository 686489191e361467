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

namespace widgets {

// A bar of pages as wide as the screen that the player swipes one page at a time. Each page spreads its items
// evenly; dots show the current page; a tapped item dims while pressed and is reported to the item-click
// delegate; a release after a swipe of a tenth of the bar turns the page in 0.2 s. Pages are 1-based where the
// scene names them and 0-based where the bar reports them to the item delegate.
class PageViewer : public engine::LayerColor {
public:
    using ItemClickDelegate = std::function<void(engine::Node* item, int page, int position)>;

    static constexpr uint8_t kPressedOpacity = 127;
    static constexpr float kDotGap = 20;
    static constexpr int kDotZ = 100;
    static constexpr int kSelectedDotTag = 1001;
    static constexpr float kTurnSeconds = 0.2f;
    static constexpr float kDragOffPress = 10;  // a move's own x travel that lets a pressed item go

    static PageViewer* create(float height);
    bool initPages(float height);

    void setMarginBottom(float y) { marginBottom_ = y; }
    void setItemClickDelegate(ItemClickDelegate delegate) { itemClickDelegate_ = std::move(delegate); }
    // Onto 1-based `page` (below 1 counts as 1); past the last page, or with none yet, onto a new page.
    void addItem(engine::Node* node, int page);
    void addItem(engine::Node* node);
    void createPage();
    engine::Node* getItem(int page, int position) const;
    void setIndicate(const std::string& dotImage, const std::string& selectedDotImage);

    // The pages jump there at the next drawing pass.
    void setPage(int page);
    void scrollToPage(int page, float duration, std::function<void(int)> callback);
    void scrollToPage(int index, bool notify);

    int getPageCount() const { return static_cast<int>(pages_.size()); }
    int getCurPageIndex() const { return currentIndex(); }
    const std::vector<engine::Ptr<engine::Layer>>& getPages() const { return pages_; }
    const std::vector<engine::Ptr<engine::Sprite>>& getDots() const { return dots_; }
    float getPositionXByIndex(int index) const;
    engine::Node* isTouchItem(engine::Vec2 point) const;
    // 0-based position of the node on 0-based `page`, or -1 when it is not there.
    int getPageItemIndex(int page, engine::Node* node) const;
    void loadItemConfig(const std::string& path, std::vector<engine::Node*>& nodes);

    bool maskTouchBegin(engine::Touch* touch, engine::Event* event);
    void maskTouchMove(engine::Touch* touch, engine::Event* event);
    void maskTouchEnd(engine::Touch* touch, engine::Event* event);

    virtual bool scrollPages(float offset);
    virtual void handleMoveLogic(engine::Touch* touch);
    virtual void handleReleaseLogic(engine::Touch* touch, bool turnAllowed);
    virtual void doLayout();

    void onEnter() override;
    void visit(engine::Renderer& renderer, const engine::AffineTransform& parentTransform,
               uint32_t parentFlags) override;
    void update(float dt) override;

    // Public as scenes assign them directly.
    std::function<void()> earlierPressCallback;
    std::function<void(int)> pageChangeCallback;

protected:
    PageViewer() = default;
    ~PageViewer() override;

private:
    enum Sense { kLeftwards = 0, kRightwards = 1 };

    void addItemToPage(engine::Node* node, std::size_t page);
    void movePages(float offset);
    float getLeftBoundary(const engine::Node* page) const;
    float getRightBoundary(const engine::Node* page) const;
    void updateAllPagesSize();
    void updateAllPagesPosition();
    void updateBoundaryPages();
    void addDot();
    void removeDots();
    void updateIndicate();
    void setSelected(int index);
    void startScroll(int index, float seconds);
    void autoScroll(float dt);
    void pageTurningEvent();
    void releasePressedItem();
    // The current page within the pages there are; 0 without pages.
    int currentIndex() const;

    std::vector<engine::Ptr<engine::Sprite>> dots_;
    std::string dotImage_, selectedDotImage_;
    float dotWidth_ = 0, dotHeight_ = 0;
    bool indicatorOn_ = false;
    bool pageable_ = false;
    float marginBottom_ = 0;
    engine::WeakPtr<engine::Node> pressedItem_;
    ItemClickDelegate itemClickDelegate_;
    bool touchDisabled_ = false;
    std::vector<engine::Ptr<engine::Layer>> pages_;
    std::vector<engine::Ptr<engine::Node>> items_;
    std::vector<std::vector<engine::Ptr<engine::Node>>> pageItems_;
    bool autoScrolling_ = false;
    float remaining_ = 0;
    float speed_ = 0;
    int scrollSense_ = kLeftwards;
    int currentPage_ = 0;
    int dragSense_ = kLeftwards;
    engine::WeakPtr<engine::Layer> firstPage_, lastPage_;
    float leftLimit_ = 0, rightLimit_ = 0;
    bool layoutDirty_ = false;
};

}  // namespace widgets
