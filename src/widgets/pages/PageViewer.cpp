/*
 * Sorts nodes onto the pages of a strip and tells a tap on one of them from a swipe of the bar.
 * Adding runs through addItemToPage, which places the node and records it in pageItems_, the table
 * that lookups and touch tests read later. A touch first goes to the strip, then marks the item
 * under the finger as pressed. While an item is pressed the strip gets no moves, and a large
 * enough sideways move releases the item and hands the touch back to swiping.
 */
#include "widgets/pages/PageViewer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/FileUtils.h"
#include "engine/input/Touch.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Widget.h"

namespace widgets {

namespace {
constexpr uint8_t kOpaque = 255;
}  // namespace

PageViewer* PageViewer::create(float height) {
    auto* bar = new PageViewer();
    if (bar->initPages(height)) {
        bar->autorelease();
        return bar;
    }
    bar->release();
    return nullptr;
}

PageViewer::~PageViewer() = default;

bool PageViewer::initPages(float height) {
    return initStrip(height);
}

// --- Pages and items -----------------------------------------------------------------------------

void PageViewer::addItem(engine::Node* node, int page) {
    if (!node) return;
    // A page beyond the end gives one new page, not several: with two pages, asking for page 5
    // puts the node on page 3.
    if (getPages().empty() || page > getPageCount()) {
        addItem(node);
        return;
    }
    addItemToPage(node, static_cast<std::size_t>(std::max(page, 1) - 1));
}

void PageViewer::addItem(engine::Node* node) {
    if (!node) return;
    createPage();
    addItemToPage(node, getPages().size() - 1);
}

void PageViewer::createPage() {
    addPage();
    // Grows together with the strip's own pages, because pageItems_ is indexed by the strip's page
    // numbers.
    pageItems_.emplace_back();
}

// The bar takes the touches: an item that is a widget stops taking its own.
void PageViewer::addItemToPage(engine::Node* node, std::size_t page) {
    if (auto* widget = dynamic_cast<engine::ui::Widget*>(node)) widget->setTouchEnabled(false);
    placeOnPage(node, page);
    items_.emplace_back(node);
    pageItems_[page].emplace_back(node);
}

engine::Node* PageViewer::getItem(int page, int position) const {
    if (page < 1 || page > getPageCount()) return nullptr;
    const auto& items = pageItems_[static_cast<std::size_t>(page - 1)];
    if (position < 1 || position > static_cast<int>(items.size())) return nullptr;
    return items[static_cast<std::size_t>(position - 1)];
}

// Offset from the current page in bar widths: at width 640 with page 1 current, index 3 gives 1280
// and index 0 gives -640.
float PageViewer::getPositionXByIndex(int index) const {
    return getContentSize().width * static_cast<float>(index - currentIndex());
}

engine::Node* PageViewer::isTouchItem(engine::Vec2 point) const {
    if (pageItems_.empty()) return nullptr;
    // Items are tested in the order they were added, so where two overlap the earlier one wins.
    for (const auto& item : pageItems_[static_cast<std::size_t>(currentIndex())]) {
        if (item->getBoundingBox().containsPoint(point)) return item;
    }
    return nullptr;
}

int PageViewer::getPageItemIndex(int page, engine::Node* node) const {
    if (page < 0 || page >= getPageCount()) return -1;
    const auto& items = pageItems_[static_cast<std::size_t>(page)];
    auto found = std::find(items.begin(), items.end(), node);
    return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

// Nothing in the game keeps item tables for the bar: the file is read and its entries are left unused.
void PageViewer::loadItemConfig(const std::string& path, std::vector<engine::Node*>& nodes) {
    nodes.clear();
    engine::FileUtils::getInstance()->getStringFromFile(path);
}

// --- Turning ---------------------------------------------------------------------------------------

void PageViewer::setPage(int page) {
    showPage(page - 1);
}

// The callback gets the 1-based number that was asked for, while the strip is given the 0-based
// one.
void PageViewer::scrollToPage(int page, float duration, std::function<void(int)> callback) {
    turnToPage(page - 1, duration, [callback, page] {
        if (callback) callback(page);
    });
}

// Unlike the overload with a duration, this one takes a 0-based index and passes it on unchanged.
void PageViewer::scrollToPage(int index, bool notify) {
    snapToPage(index, notify);
}

void PageViewer::pageTurned(long page) {
    if (!pageChangeCallback) return;
    // Called through a copy, so that the callback may replace or clear pageChangeCallback while it
    // runs.
    auto callback = pageChangeCallback;
    callback(static_cast<int>(page));
}

// --- Touch -----------------------------------------------------------------------------------------

bool PageViewer::maskTouchBegin(engine::Touch* touch, engine::Event* event) {
    if (touchDisabled_ || !PageStrip::maskTouchBegin(touch, event)) return false;
    // A finished tap leaves pressedItem_ set, so here it still names the item of the previous
    // press if that node lives. This has to come before the new item overwrites it.
    if (pressedItem_ && earlierPressCallback) {
        auto callback = earlierPressCallback;
        callback();
    }
    engine::Node* item = isTouchItem(convertToNodeSpace(touch->getLocation()));
    pressedItem_ = item;
    if (item) item->setOpacity(kPressedOpacity);
    return true;
}

void PageViewer::maskTouchMove(engine::Touch* touch, engine::Event* event) {
    if (pressedItem_) {
        // Each move is judged alone, not the sum: five moves of 8 travel 40 and still keep the
        // item pressed, while a single move of 11 lets it go.
        if (std::fabs(touch->getDelta().x) <= kDragOffPress) return;
        releasePressedItem();
        pressedItem_ = nullptr;
    }
    PageStrip::maskTouchMove(touch, event);
}

void PageViewer::releasePressedItem() {
    if (engine::Node* item = pressedItem_.get()) item->setOpacity(kOpaque);
}

void PageViewer::maskTouchEnd(engine::Touch* touch, engine::Event* event) {
    releasePressedItem();
    // The strong pointer keeps the item alive while the delegate runs, even if the delegate
    // removes it from its page.
    engine::Ptr<engine::Node> item = pressedItem_.lock();
    if (item && itemClickDelegate_) {
        auto delegate = itemClickDelegate_;
        int page = currentIndex();
        delegate(item, page, getPageItemIndex(page, item));
        // A reported tap ends here, and the strip's own end handling runs only when no item is
        // pressed or no delegate is set.
        return;
    }
    PageStrip::maskTouchEnd(touch, event);
}

}  // namespace widgets
