/*
 * Moves an inner panel under a clipping view. A press, from the view's own touch or through
 * interceptTouchEvent(), stops all motion and sets dragging_; moves shift the panel while update()
 * samples its position each frame. The release turns the samples into a glide, or starts a spring
 * back if the panel is out of bounds, and update() then runs whichever is set. In bounds, the
 * panel's position lies between lowerBound() and 0 on each axis.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>

#include "engine/input/Touch.h"

namespace engine::ui {

namespace {
constexpr float kSnapDistance = 0.5f;  // points: closer than this to the bound, the content lands on it
}

bool ScrollView::init() {
    if (!Panel::init()) return false;
    inner_ = Panel::create();
    // Called on Node, since this class's own addChild() would put the container into itself.
    Node::addChild(inner_, 0);
    setClippingEnabled(true);
    setSwallowTouches(true);
    setTouchEnabled(true);
    return true;
}

// --- The inner container ----------------------------------------------------------------------

const Size& ScrollView::getInnerContainerSize() const {
    return inner_->getContentSize();
}

Vec2 ScrollView::getInnerContainerPosition() const {
    return inner_->getPosition();
}

void ScrollView::setInnerContainerSize(const Size& size) {
    const Size& view = getContentSize();
    Size fitted{std::max(size.width, view.width), std::max(size.height, view.height)};
    Vec2 position = inner_->getPosition();
    // The top edge is held, as y counts up from the bottom. With a view 100 high, growing the
    // content from 100 to 300 moves y from 0 to -200, and the top stays at 100.
    float top = position.y + inner_->getContentSize().height;
    inner_->setContentSize(fitted);
    inner_->setPosition(clampToBounds({position.x, top - fitted.height}));
}

void ScrollView::setInnerContainerPosition(const Vec2& position) {
    inner_->setPosition(bounce_ ? position : clampToBounds(position));
}

void ScrollView::setContentSize(const Size& size) {
    Panel::setContentSize(size);
    // The container is missing until init() has made it. Refitting it to its own size applies the
    // new view's minimum and bounds.
    if (inner_) setInnerContainerSize(inner_->getContentSize());
}

void ScrollView::addChild(Node* child, int localZOrder) {
    inner_->addChild(child, localZOrder);
}

void ScrollView::removeChild(Node* child, bool cleanup) {
    if (child && child->getParent() == inner_) {
        inner_->removeChild(child, cleanup);
    } else {
        Panel::removeChild(child, cleanup);
    }
}

void ScrollView::removeAllChildrenWithCleanup(bool cleanup) {
    inner_->removeAllChildrenWithCleanup(cleanup);
}

// --- Bounds -----------------------------------------------------------------------------------

Vec2 ScrollView::lowerBound() const {
    const Size& view = getContentSize();
    const Size& inner = inner_->getContentSize();
    // Content 300 high in a view of 100 may sit from -200, showing its top, to 0, showing its
    // bottom. Content that fits gives 0, which also keeps the low end of std::clamp from passing
    // the high one.
    return {std::min(0.0f, view.width - inner.width), std::min(0.0f, view.height - inner.height)};
}

Vec2 ScrollView::clampToBounds(const Vec2& position) const {
    Vec2 low = lowerBound();
    return {std::clamp(position.x, low.x, 0.0f), std::clamp(position.y, low.y, 0.0f)};
}

Vec2 ScrollView::getOutOfBoundary() const {
    Vec2 position = inner_->getPosition();
    return alongDirection(clampToBounds(position) - position);
}

Vec2 ScrollView::alongDirection(const Vec2& delta) const {
    switch (direction_) {
        case ScrollDirection::Vertical:
            return {0, delta.y};
        case ScrollDirection::Horizontal:
            return {delta.x, 0};
        case ScrollDirection::Both:
            break;
    }
    return delta;
}

void ScrollView::scrollChildren(const Vec2& delta) {
    setInnerContainerPosition(inner_->getPosition() + alongDirection(delta));
}

void ScrollView::jumpToTop() {
    stopScroll();
    inner_->setPositionY(lowerBound().y);
}

void ScrollView::jumpToBottom() {
    stopScroll();
    inner_->setPositionY(0);
}

void ScrollView::jumpToLeft() {
    stopScroll();
    inner_->setPositionX(0);
}

void ScrollView::jumpToRight() {
    stopScroll();
    inner_->setPositionX(lowerBound().x);
}

void ScrollView::stopScroll() {
    dragging_ = gliding_ = returning_ = false;
    velocity_ = {};
    moves_.clear();
}

// --- Touches ----------------------------------------------------------------------------------

bool ScrollView::onTouchBegan(Touch* touch, Event* event) {
    if (!Panel::onTouchBegan(touch, event)) return false;
    handlePressLogic(touch);
    return true;
}

void ScrollView::onTouchMoved(Touch* touch, Event* event) {
    Panel::onTouchMoved(touch, event);
    if (dragging_) handleMoveLogic(touch);
}

void ScrollView::onTouchEnded(Touch* touch, Event* event) {
    Panel::onTouchEnded(touch, event);
    handleReleaseLogic(touch);
}

void ScrollView::onTouchCancelled(Touch* touch, Event* event) {
    Panel::onTouchCancelled(touch, event);
    handleReleaseLogic(touch);
}

void ScrollView::interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch) {
    if (isTouchEnabled() && isEnabled()) {
        switch (type) {
            case TouchEventType::Began:
                handlePressLogic(touch);
                childDragging_ = false;
                break;
            case TouchEventType::Moved:
                // Only the part along the scroll direction counts: in a vertical view a move of
                // (30, 6) measures 6 and leaves the press to the child. Once past the threshold
                // the drag goes on even if the finger comes back.
                if (!childDragging_ &&
                    alongDirection(touch->getLocation() - touch->getStartLocation()).length() > kChildDragThreshold) {
                    childDragging_ = true;
                    sender->cancelPress();
                }
                if (childDragging_) handleMoveLogic(touch);
                break;
            case TouchEventType::Ended:
            case TouchEventType::Cancelled:
                handleReleaseLogic(touch);
                break;
        }
    }
    Panel::interceptTouchEvent(type, sender, touch);
}

void ScrollView::handlePressLogic(Touch*) {
    stopScroll();
    dragging_ = true;
    lastPosition_ = inner_->getPosition();
}

void ScrollView::handleMoveLogic(Touch* touch) {
    // Both points are taken in the view's own space, so the content keeps to the finger when the
    // view is scaled.
    Vec2 delta = convertToNodeSpace(touch->getLocation()) - convertToNodeSpace(touch->getPreviousLocation());
    delta = alongDirection(delta);
    Vec2 out = getOutOfBoundary();
    if (out.x != 0) delta.x *= kOutOfBoundsResistance;
    if (out.y != 0) delta.y *= kOutOfBoundsResistance;
    scrollChildren(delta);
}

void ScrollView::handleReleaseLogic(Touch*) {
    if (!dragging_) return;
    dragging_ = false;
    if (isOutOfBoundary()) {
        returning_ = true;
        return;
    }
    if (!inertiaEnabled_) return;
    // Starts with the movement since the last update(), which no sample holds yet. Five samples of
    // 10 points in 1/60 s each, and nothing since, give 50 / (5/60) = 600 points a second.
    Vec2 moved = inner_->getPosition() - lastPosition_;
    float seconds = 0;
    for (const Move& move : moves_) {
        moved += move.delta;
        seconds += move.seconds;
    }
    moves_.clear();
    // Released before any frame was sampled: there is no time to divide by.
    if (seconds <= 0) return;
    velocity_ = moved / seconds;
    gliding_ = velocity_.length() >= kStopSpeed;
}

// --- Frames -----------------------------------------------------------------------------------

void ScrollView::onEnter() {
    Panel::onEnter();
    // Without updates a drag leaves no samples, and nothing glides or springs back.
    scheduleUpdate();
}

void ScrollView::update(float dt) {
    if (dragging_) {
        Vec2 position = inner_->getPosition();
        moves_.push_back({position - lastPosition_, dt});
        if (moves_.size() > kVelocityFrames) moves_.erase(moves_.begin());
        lastPosition_ = position;
    } else if (gliding_) {
        glide(dt);
    } else if (returning_) {
        springBack();
    }
}

// Friction is per frame, as the game runs 60 updates a second on any display.
void ScrollView::glide(float dt) {
    Vec2 wanted = inner_->getPosition() + alongDirection(velocity_ * dt);
    scrollChildren(velocity_ * dt);
    Vec2 reached = inner_->getPosition();
    // Without bounce the content stops dead at a bound.
    if (reached.x != wanted.x) velocity_.x = 0;
    if (reached.y != wanted.y) velocity_.y = 0;
    // From 600 points a second in bounds, the next frame has 552, and the 50th falls below
    // kStopSpeed.
    velocity_ *= isOutOfBoundary() ? kOutOfBoundsFriction : kInertiaFriction;
    if (velocity_.length() >= kStopSpeed) return;
    gliding_ = false;
    // A glide that ends past the bounds hands over to springBack().
    returning_ = isOutOfBoundary();
}

void ScrollView::springBack() {
    Vec2 out = getOutOfBoundary();
    if (out.length() < kSnapDistance) {
        inner_->setPosition(clampToBounds(inner_->getPosition()));
        returning_ = false;
        return;
    }
    // 40 points out leaves 30, then 22.5. Set directly, as setInnerContainerPosition() would clamp
    // the whole way at once with bounce off.
    inner_->setPosition(inner_->getPosition() + out * kBounceBackShare);
}

}  // namespace engine::ui
