#pragma once

#include <vector>

#include "engine/ui/Panel.h"

namespace engine::ui {

enum class ScrollDirection { Vertical, Horizontal, Both };

// A clipped window onto an inner container that the finger drags along the scroll direction. Released, the
// content glides on and slows down each frame; with bounce on it may be pulled past its bounds, against a
// resistance, and springs back. Children added to the scroll view go into the inner container, which starts
// with its top left corner in the view's. A drag that starts on a button inside scrolls once the finger has
// gone kChildDragThreshold along the scroll direction, and the button's press is then cancelled.
// Takes touches and swallows them. Draws no scroll bar.
class ScrollView : public Panel {
public:
    static constexpr float kInertiaFriction = 0.92f;       // velocity kept from one frame to the next
    static constexpr float kOutOfBoundsFriction = 0.5f;    // the same, past the bounds
    static constexpr float kStopSpeed = 10;                // points a second
    static constexpr float kBounceBackShare = 0.25f;       // of the way back, each frame
    static constexpr float kOutOfBoundsResistance = 0.5f;  // of the finger's move, past the bounds
    static constexpr float kChildDragThreshold = 10;       // points
    static constexpr std::size_t kVelocityFrames = 5;      // the release speed is the mean over these

    ENGINE_CREATE_FUNC(ScrollView)
    bool init() override;

    virtual void setDirection(ScrollDirection direction) { direction_ = direction; }
    ScrollDirection getDirection() const { return direction_; }
    void setBounceEnabled(bool enabled) { bounce_ = enabled; }
    bool isBounceEnabled() const { return bounce_; }
    void setInertiaScrollEnabled(bool enabled) { inertiaEnabled_ = enabled; }
    bool isInertiaScrollEnabled() const { return inertiaEnabled_; }

    Panel* getInnerContainer() const { return inner_.get(); }
    // At least the view's size; the content's top edge stays where it was.
    void setInnerContainerSize(const Size& size);
    const Size& getInnerContainerSize() const;
    Vec2 getInnerContainerPosition() const;
    // Placed as given, within the bounds unless bounce is on.
    void setInnerContainerPosition(const Vec2& position);

    // Moves the content by `delta` along the scroll direction, stopping at the bounds unless bounce is on.
    void scrollChildren(const Vec2& delta);
    // The move that would bring the content back within its bounds: zero inside them.
    Vec2 getOutOfBoundary() const;
    bool isOutOfBoundary() const { return !getOutOfBoundary().isZero(); }
    // Dragged, gliding or springing back.
    bool isScrolling() const { return dragging_ || gliding_ || returning_; }
    void stopScroll();
    void jumpToTop();
    void jumpToBottom();
    void jumpToLeft();
    void jumpToRight();

    void addChild(Node* child, int localZOrder) override;
    using Node::addChild;
    void removeChild(Node* child, bool cleanup = true) override;
    void removeAllChildrenWithCleanup(bool cleanup) override;

    void setContentSize(const Size& size) override;
    void onEnter() override;
    void update(float dt) override;
    void interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch) override;

protected:
    ScrollView() = default;

    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void onTouchEnded(Touch* touch, Event* event) override;
    void onTouchCancelled(Touch* touch, Event* event) override;

    virtual void handlePressLogic(Touch* touch);
    // One move of the finger: the content follows it, at half speed past the bounds. Subclasses change the feel.
    virtual void handleMoveLogic(Touch* touch);
    virtual void handleReleaseLogic(Touch* touch);

    // Keeps only the part of a move that the scroll direction allows.
    Vec2 alongDirection(const Vec2& delta) const;

private:
    struct Move {
        Vec2 delta;
        float seconds;
    };
    Vec2 lowerBound() const;
    Vec2 clampToBounds(const Vec2& position) const;
    void glide(float dt);
    void springBack();

    Ptr<Panel> inner_;
    ScrollDirection direction_ = ScrollDirection::Vertical;
    bool bounce_ = false;
    bool inertiaEnabled_ = true;

    bool dragging_ = false;
    bool childDragging_ = false;
    bool gliding_ = false;
    bool returning_ = false;
    Vec2 velocity_;
    Vec2 lastPosition_;
    std::vector<Move> moves_;
};

}  // namespace engine::ui
