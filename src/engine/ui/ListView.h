#pragma once

#include <functional>
#include <vector>

#include "engine/ui/ScrollView.h"

namespace engine::ui {

// The numbers are the game's.
enum class ListViewEventType { SelectedItemStart = 0, SelectedItemEnd = 1 };

// A scroll view whose children are items in a row: top to bottom, or left to right, `itemsMargin` apart and
// centred across; the inner container grows to hold them. A touch that begins on an item selects it and
// tells the event callback, and tells it again when the touch ends.
class ListView : public ScrollView {
public:
    using EventCallback = std::function<void(ListView* sender, ListViewEventType type)>;

    ENGINE_CREATE_FUNC(ListView)
    bool init() override;

    // Only vertical and horizontal lists: both falls back to vertical.
    void setDirection(ScrollDirection direction) override;
    void setItemsMargin(float margin);
    float getItemsMargin() const { return margin_; }

    void pushBackCustomItem(Node* item);
    void insertCustomItem(Node* item, std::size_t index);
    // Out of range: nothing happens.
    void removeItem(std::size_t index);
    void removeLastItem();
    void removeAllItems();
    Node* getItem(std::size_t index) const;
    const std::vector<Ptr<Node>>& getItems() const { return items_; }
    // -1 when the node is not an item.
    long getIndex(const Node* item) const;
    // The item the last touch began on; -1 before any.
    long getCurSelectedIndex() const { return selected_; }
    // Replaces the one set before.
    void addEventListener(EventCallback callback) { eventCallback_ = std::move(callback); }

    // Places the items again; the list does so itself whenever items, margin, direction or size change.
    void refreshView();

    // Children become items.
    void addChild(Node* child, int localZOrder) override;
    using ScrollView::addChild;
    void removeChild(Node* child, bool cleanup = true) override;
    void removeAllChildrenWithCleanup(bool cleanup) override;
    void setContentSize(const Size& size) override;
    void interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch) override;

protected:
    ListView() = default;

    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;

private:
    long itemAt(const Vec2& worldPoint) const;
    long itemHolding(const Node* node) const;
    void select(long index);
    void sendEvent(ListViewEventType type);

    std::vector<Ptr<Node>> items_;
    float margin_ = 0;
    long selected_ = -1;
    bool selecting_ = false;
    EventCallback eventCallback_;
};

}  // namespace engine::ui
