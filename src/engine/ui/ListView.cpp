/*
 * Keeps an ordered list of items beside the inner container's children and lays them out in a row.
 * Changes to items, margin, direction or size end in refreshView(), which drops items that have
 * left the container, sizes the container to the row and then positions the rest. A touch reaches
 * select() by two ways, from onTouchBegan() or, for a touch on a widget inside, from
 * interceptTouchEvent(). The flag selecting_ then lets one end event follow a start event.
 */
#include "engine/ui/ListView.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/input/Touch.h"

namespace engine::ui {

namespace {
// The room an item takes in the row. A mirrored item, with a negative scale, still takes positive
// room; rotation is not counted.
Size drawnSize(const Node* item) {
    const Size& size = item->getContentSize();
    return {size.width * std::abs(item->getScaleX()), size.height * std::abs(item->getScaleY())};
}
}  // namespace

bool ListView::init() {
    return ScrollView::init();
}

void ListView::setDirection(ScrollDirection direction) {
    ScrollView::setDirection(direction == ScrollDirection::Horizontal ? direction : ScrollDirection::Vertical);
    refreshView();
}

void ListView::setItemsMargin(float margin) {
    margin_ = margin;
    refreshView();
}

// --- Items ------------------------------------------------------------------------------------

void ListView::pushBackCustomItem(Node* item) {
    insertCustomItem(item, items_.size());
}

void ListView::insertCustomItem(Node* item, std::size_t index) {
    if (!item || item->getParent()) return;
    index = std::min(index, items_.size());
    items_.insert(items_.begin() + static_cast<long>(index), item);
    ScrollView::addChild(item, item->getLocalZOrder());
    refreshView();
}

void ListView::removeItem(std::size_t index) {
    if (index >= items_.size()) return;
    // Holds the item through the erase, which gives up the list's own reference, until the
    // container has let it go.
    Ptr<Node> item = items_[index];
    items_.erase(items_.begin() + static_cast<long>(index));
    if (selected_ == static_cast<long>(index)) selected_ = -1;
    ScrollView::removeChild(item, true);
    refreshView();
}

void ListView::removeLastItem() {
    if (!items_.empty()) removeItem(items_.size() - 1);
}

void ListView::removeAllItems() {
    auto items = std::move(items_);
    items_.clear();
    selected_ = -1;
    for (auto& item : items) ScrollView::removeChild(item, true);
    refreshView();
}

Node* ListView::getItem(std::size_t index) const {
    return index < items_.size() ? items_[index].get() : nullptr;
}

long ListView::getIndex(const Node* item) const {
    auto it = std::find(items_.begin(), items_.end(), item);
    return it == items_.end() ? -1 : static_cast<long>(it - items_.begin());
}

void ListView::addChild(Node* child, int localZOrder) {
    // Set on the node first, since insertCustomItem() reads the order back from it.
    if (child) child->setLocalZOrder(localZOrder);
    pushBackCustomItem(child);
}

void ListView::removeChild(Node* child, bool cleanup) {
    long index = getIndex(child);
    if (index >= 0) {
        removeItem(static_cast<std::size_t>(index));
    } else {
        ScrollView::removeChild(child, cleanup);
    }
}

void ListView::removeAllChildrenWithCleanup(bool) {
    removeAllItems();
}

void ListView::setContentSize(const Size& size) {
    ScrollView::setContentSize(size);
    refreshView();
}

// --- Placing ----------------------------------------------------------------------------------

void ListView::refreshView() {
    // There is no container until ScrollView::init() has made it, and a size set earlier ends up
    // here.
    if (!getInnerContainer()) return;
    // An item may have left by its own removeFromParent().
    std::erase_if(items_, [this](const Ptr<Node>& item) { return item->getParent() != getInnerContainer(); });
    bool across = getDirection() == ScrollDirection::Horizontal;
    float length = 0;
    for (const auto& item : items_) {
        Size size = drawnSize(item);
        length += across ? size.width : size.height;
    }
    // n items have n - 1 gaps; the check keeps size() - 1 from wrapping round on an empty list.
    if (!items_.empty()) length += margin_ * static_cast<float>(items_.size() - 1);
    const Size& view = getContentSize();
    setInnerContainerSize(across ? Size{length, view.height} : Size{view.width, length});

    // Read back, as the container is never smaller than the view. In a view 200 high, items of 30
    // and 50 with margin 10 make a length of 90 but an inner height of 200, so the first spans 170
    // to 200 and the second 110 to 160.
    const Size& inner = getInnerContainerSize();
    float cursor = across ? 0 : inner.height;
    for (const auto& item : items_) {
        Size size = drawnSize(item);
        Vec2 anchor = item->getAnchorPoint();
        if (across) {
            item->setPosition(cursor + size.width * anchor.x,
                              (inner.height - size.height) / 2 + size.height * anchor.y);
            cursor += size.width + margin_;
        } else {
            cursor -= size.height;
            item->setPosition((inner.width - size.width) / 2 + size.width * anchor.x, cursor + size.height * anchor.y);
            cursor -= margin_;
        }
    }
}

// --- Selection --------------------------------------------------------------------------------

long ListView::itemAt(const Vec2& worldPoint) const {
    for (std::size_t i = 0; i < items_.size(); ++i) {
        const Node* item = items_[i];
        const Size& size = item->getContentSize();
        // Tested in the item's own space, so the unscaled size is right for a scaled item too.
        // Where items overlap, the first in the list wins.
        if (Rect{0, 0, size.width, size.height}.containsPoint(item->convertToNodeSpace(worldPoint))) {
            return static_cast<long>(i);
        }
    }
    return -1;
}

long ListView::itemHolding(const Node* node) const {
    for (; node; node = node->getParent()) {
        if (node->getParent() == getInnerContainer()) return getIndex(node);
    }
    return -1;
}

// A press on no item leaves selected_ at its old value and clears selecting_, so no end event
// follows.
void ListView::select(long index) {
    selecting_ = index >= 0;
    if (!selecting_) return;
    selected_ = index;
    sendEvent(ListViewEventType::SelectedItemStart);
}

void ListView::sendEvent(ListViewEventType type) {
    if (!eventCallback_) return;
    // The callback may release the list or set another listener; the reference and the copy keep
    // both alive until it returns.
    Ptr<ListView> keep(this);
    EventCallback callback = eventCallback_;
    callback(this, type);
}

bool ListView::onTouchBegan(Touch* touch, Event* event) {
    if (!ScrollView::onTouchBegan(touch, event)) return false;
    select(itemAt(touch->getLocation()));
    return true;
}

void ListView::onTouchEnded(Touch* touch, Event* event) {
    ScrollView::onTouchEnded(touch, event);
    // The flag is cleared before the callback runs, so a nested call cannot send the end twice.
    if (std::exchange(selecting_, false)) sendEvent(ListViewEventType::SelectedItemEnd);
}

void ListView::onTouchCancelled(Touch* touch, Event* event) {
    ScrollView::onTouchCancelled(touch, event);
    if (std::exchange(selecting_, false)) sendEvent(ListViewEventType::SelectedItemEnd);
}

void ListView::interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch) {
    if (type == TouchEventType::Began) select(itemHolding(sender));
    bool ending = type == TouchEventType::Ended || type == TouchEventType::Cancelled;
    if (ending && std::exchange(selecting_, false)) sendEvent(ListViewEventType::SelectedItemEnd);
    ScrollView::interceptTouchEvent(type, sender, touch);
}

}  // namespace engine::ui
