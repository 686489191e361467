#pragma once

#include <functional>
#include <vector>

#include "engine/core/Ptr.h"
#include "engine/scene/Layer.h"

namespace engine {
class Event;
class EventListener;
class Touch;
}  // namespace engine

namespace widgets {

class Adapter;

// The clipped, finger-scrolled grid under every item picker. Its cells come from an adapter; a tap on a cell is
// reported with the cell's 1-based position. It scrolls with inertia, springs back at the ends, and can slide to
// either end on request, which the scenes use as the entrance of a grid or a new category.
class GridView : public engine::Layer {
public:
    enum Direction : int { HORIZONTAL = 0, VERTICAL = 1 };
    enum ScrollState : int {
        DRAG_START = 0,
        AUTO_START = 1,
        AUTO_SCROLLING = 2,
        DRAGGING = 3,
        AUTO_END = 4,
        RELEASED = 5
    };
    using ItemClick = std::function<void(GridView*, long)>;
    using ScrollStateCallback = std::function<void(ScrollState, float)>;

    static constexpr float kClickSlop = 10;        // points a press may travel and still click
    static constexpr float kReturnSeconds = 0.3f;  // the spring back to an end, or to a whole page
    static constexpr float kDeceleration = 0.9f;   // per frame, whatever the frame time
    static constexpr float kRestingSpeed = 1;      // points a frame below which the glide stops
    static constexpr float kArrivalSlack = 0.01f;  // points short of its target at which a scroll has arrived

    static GridView* create(const engine::Size& size);
    using Layer::init;
    virtual bool initWithSize(const engine::Size& size);

    void setDirection(int direction, int count);
    int getDirection() const { return direction_; }
    int getRows() const { return rows_; }
    int getColumns() const { return columns_; }
    void setMarginTop(float margin);
    void setMarginRight(float margin);
    void setHSpace(float space);
    void setVSpace(float space);
    void setOnItemClick(ItemClick callback) { itemClick_ = std::move(callback); }
    void setAdapter(Adapter* adapter);
    Adapter* getAdapter() const { return adapter_.get(); }
    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return listener_ != nullptr; }

    // --- Items, for the adapter -------------------------------------------------------------------
    void addGridChild(engine::Node* node);
    void addGridChildren(const std::vector<engine::Node*>& nodes);
    void removeItem(engine::Node* node);
    engine::Node* getItemNode(long index) const;
    std::size_t getItemCount() const { return items_.size(); }
    engine::Node* getContainer() const { return container_.get(); }
    void refresh();

    // --- Offsets and slides -----------------------------------------------------------------------
    // 0 shows the first cells; a horizontal grid goes negative towards its end, a vertical one positive.
    void setContentOffset(float offset);
    float getContentOffset() const;
    float getMaxOffset() const;
    // Store a slide to the start (left or top) or the end (right or bottom); it starts a few frames later.
    void scrollToLeftAndTop(float duration, bool jumpFirst);
    void scrollToRightAndBottom(float duration, bool jumpFirst);
    // Start the stored slide.
    void scrollToLeftAndTop();
    void scrollToRightAndBottom();
    void scrollContentOffset();
    bool isAutoScrolling() const { return autoScrolling_; }

    // --- Touch --------------------------------------------------------------------------------------
    virtual bool touchBegin(engine::Touch* touch, engine::Event* event);
    virtual void touchMove(engine::Touch* touch, engine::Event* event);
    virtual void touchEnd(engine::Touch* touch, engine::Event* event);
    virtual void touchCancel(engine::Touch* touch, engine::Event* event);
    virtual void handleMoveLogic(engine::Touch* touch);
    virtual void handleReleaseLogic(engine::Touch* touch);

    // The view rectangle in world points, scaled by the grid and its ancestors.
    engine::Rect getViewRect() const;
    // Lays the cells out again when something changed since the last time.
    void doLayout();

    void update(float dt) override;
    void visit(engine::Renderer& renderer, const engine::AffineTransform& parentTransform,
               uint32_t parentFlags) override;

    // Nothing in the game listens; it is there for whoever wants to follow the scrolling.
    ScrollStateCallback scrollStateCallback;

protected:
    GridView() = default;
    ~GridView() override;

private:
    enum Side : int { START = 0, END = 1 };

    bool isHorizontal() const { return direction_ == HORIZONTAL; }
    float axisPosition() const;
    engine::Vec2 alongAxis(engine::Vec2 delta) const;
    engine::Vec2 alongAxis(float distance) const;
    void moveContainer(engine::Vec2 delta);
    // Moves the cells by something other than the automatic scroll: the finger or the glide.
    void pushContainer(engine::Vec2 delta);
    void decelerateScrolling(float dt);
    bool isOutOfOffset() const;
    void countAdjustDistance();
    float getAdjustDistance() const;
    void startAutoScroll(float distance, float seconds);
    void autoScroll(float dt);
    void startRequestedSlide();
    void scrollCallback(ScrollState state);
    engine::Node* getTouchNode(engine::Touch* touch) const;
    bool isItem(engine::Node* node) const;
    void pressItem(engine::Node* item);
    void cancelPress();
    void updateAllItemsPosition();
    void horizontalLayout();
    void verticalLayout();
    void countRowAndCol();
    float columnWidth(int column) const;
    float rowHeight(int row) const;
    engine::Node* itemAt(int column, int row) const;
    float getTotalWidth() const;
    float getTotalHeight() const;
    void markDirty() { layoutDirty_ = true; }

    float movedDistance_ = 0;
    engine::WeakPtr<engine::Node> pressed_;
    ItemClick itemClick_;
    bool autoScrolling_ = false;
    float remaining_ = 0;
    float autoTarget_ = 0;  // the container's place along the axis when the automatic scroll ends
    int stride_ = 0;
    float autoSpeed_ = 0;
    engine::Vec2 velocity_;
    engine::Vec2 dragStart_;
    bool inertia_ = true;
    bool paging_ = false;
    bool scrollEnabled_ = true;
    bool dragging_ = false;
    bool slideRequested_ = false;
    int requestTicks_ = 0;
    float requestedDuration_ = 0;
    bool requestedJumpFirst_ = false;
    int requestedSide_ = START;
    bool layoutDirty_ = false;
    int rows_ = 1;
    int columns_ = 1;
    float upperBound_ = 0;
    float lowerBound_ = 0;
    float marginTop_ = 0, marginLeft_ = 0, marginRight_ = 0, marginBottom_ = 0;
    float hSpace_ = 0, vSpace_ = 0;
    engine::Ptr<Adapter> adapter_;
    engine::Size viewSize_;
    engine::Ptr<engine::Layer> container_;
    std::vector<engine::Ptr<engine::Node>> items_;
    engine::Ptr<engine::EventListener> listener_;
    int direction_ = VERTICAL;
};

}  // namespace widgets
