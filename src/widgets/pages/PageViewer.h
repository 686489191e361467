#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ptr.h"
#include "widgets/pages/PageStrip.h"

namespace widgets {

// A bar of pages as wide as the screen that the player swipes one page at a time. Each page spreads its items
// evenly; dots show the current page; a tapped item dims while pressed and is reported to the item-click
// delegate; a release after a swipe of a tenth of the bar turns the page in 0.2 s. Pages are 1-based where the
// scene names them and 0-based where the bar reports them to the item delegate.
class PageViewer : public PageStrip {
public:
    using ItemClickDelegate = std::function<void(engine::Node* item, int page, int position)>;

    static constexpr uint8_t kPressedOpacity = 127;
    static constexpr float kDragOffPress = 10;  // a move's own x travel that lets a pressed item go

    static PageViewer* create(float height);
    bool initPages(float height);

    void setItemClickDelegate(ItemClickDelegate delegate) { itemClickDelegate_ = std::move(delegate); }
    // Onto 1-based `page` (below 1 counts as 1); past the last page, or with none yet, onto a new page.
    void addItem(engine::Node* node, int page);
    void addItem(engine::Node* node);
    void createPage();
    engine::Node* getItem(int page, int position) const;

    // The pages jump there at the next drawing pass.
    void setPage(int page);
    void scrollToPage(int page, float duration, std::function<void(int)> callback);
    void scrollToPage(int index, bool notify);

    int getCurPageIndex() const { return currentIndex(); }
    float getPositionXByIndex(int index) const;
    engine::Node* isTouchItem(engine::Vec2 point) const;
    // 0-based position of the node on 0-based `page`, or -1 when it is not there.
    int getPageItemIndex(int page, engine::Node* node) const;
    void loadItemConfig(const std::string& path, std::vector<engine::Node*>& nodes);

    bool maskTouchBegin(engine::Touch* touch, engine::Event* event) override;
    void maskTouchMove(engine::Touch* touch, engine::Event* event) override;
    void maskTouchEnd(engine::Touch* touch, engine::Event* event) override;

    // Public as scenes assign them directly.
    std::function<void()> earlierPressCallback;
    std::function<void(int)> pageChangeCallback;

protected:
    PageViewer() = default;
    ~PageViewer() override;

    void pageTurned(long page) override;

private:
    void addItemToPage(engine::Node* node, std::size_t page);
    void releasePressedItem();

    engine::WeakPtr<engine::Node> pressedItem_;
    bool touchDisabled_ = false;  // refuses every touch while set; nothing sets it
    ItemClickDelegate itemClickDelegate_;
    std::vector<engine::Ptr<engine::Node>> items_;
    std::vector<std::vector<engine::Ptr<engine::Node>>> pageItems_;
};

}  // namespace widgets
