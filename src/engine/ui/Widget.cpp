/*
 * Turns raw touches from a one-by-one listener into the widget's press state, its callbacks and
 * news for its ancestors. A gesture starts in onTouchBegan, which stores the touch in touch_; the
 * later handlers ignore a touch that isn't that one, and forgetTouch ends the hold. Each stage is
 * also passed to the nearest widget ancestor through propagateTouchEvent, and an ancestor can
 * answer with cancelPress to turn a press into a drag.
 */
#include "engine/ui/Widget.h"

#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/Touch.h"

namespace engine::ui {

Widget::Widget() = default;
Widget::~Widget() = default;

bool Widget::init() {
    return Node::init();
}

// The listener's existence is the touch-enabled state, so asking twice for the same state
// registers nothing twice. Disabling in the middle of a gesture drops the touch without sending
// Cancelled.
void Widget::setTouchEnabled(bool enabled) {
    if (enabled == isTouchEnabled()) return;
    if (!enabled) {
        getEventDispatcher()->removeEventListener(listener_);
        listener_ = nullptr;
        forgetTouch();
        return;
    }
    auto* listener = EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(swallow_);
    listener->onTouchBegan = [this](Touch* touch, Event* event) { return onTouchBegan(touch, event); };
    listener->onTouchMoved = [this](Touch* touch, Event* event) { onTouchMoved(touch, event); };
    listener->onTouchEnded = [this](Touch* touch, Event* event) { onTouchEnded(touch, event); };
    listener->onTouchCancelled = [this](Touch* touch, Event* event) { onTouchCancelled(touch, event); };
    listener_ = listener;
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}

void Widget::setSwallowTouches(bool swallow) {
    swallow_ = swallow;
    if (listener_) static_cast<EventListenerTouchOneByOne*>(listener_.get())->setSwallowTouches(swallow);
}

void Widget::setEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    // touch_ is kept, so the gesture still runs to its end; released while disabled, it is
    // reported as Cancelled.
    if (!enabled) setHighlighted(false);
    onEnabledChanged();
}

bool Widget::hitTest(const Vec2& worldPoint) const {
    const Size& size = getContentSize();
    // The point is taken into the widget's own space, so the rectangle starts at 0,0 whatever the
    // position, scale or rotation. With a scale of 2, a point 150 units right of the left edge
    // tests as x = 75 and hits a widget 100 wide.
    return Rect{0, 0, size.width, size.height}.containsPoint(convertToNodeSpace(worldPoint));
}

bool Widget::isClippedOut(const Vec2& worldPoint) const {
    // Starts at the parent, since a widget's own bounds don't clip itself. Plain nodes on the way
    // are passed over.
    for (Node* node = getParent(); node; node = node->getParent()) {
        auto* widget = dynamic_cast<Widget*>(node);
        if (widget && widget->clipsChildren() && !widget->hitTest(worldPoint)) return true;
    }
    return false;
}

bool Widget::acceptsTouchAt(const Vec2& worldPoint) const {
    return enabled_ && isTouchEnabled() && isVisibleOnStage() && hitTest(worldPoint) && !isClippedOut(worldPoint);
}

void Widget::interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch) {
    propagateTouchEvent(type, sender, touch);
}

void Widget::propagateTouchEvent(TouchEventType type, Widget* sender, Touch* touch) {
    for (Node* node = getParent(); node; node = node->getParent()) {
        if (auto* widget = dynamic_cast<Widget*>(node)) {
            widget->interceptTouchEvent(type, sender, touch);
            // Stops at the first widget found; its interceptTouchEvent decides whether the news
            // climbs further. An override that doesn't propagate ends the climb there.
            return;
        }
    }
}

void Widget::cancelPress() {
    // Without a held touch the flag would stay set and spoil the next press.
    if (!touch_) return;
    pressCancelled_ = true;
    setHighlighted(false);
}

void Widget::setHighlighted(bool highlighted) {
    if (highlighted == highlighted_) return;
    highlighted_ = highlighted;
    onPressStateChanged();
}

void Widget::forgetTouch() {
    touch_ = nullptr;
    pressCancelled_ = false;
    setHighlighted(false);
}

void Widget::sendTouchEvent(TouchEventType type) {
    if (!touchCallback_) return;
    // The callback may release the widget or replace touchCallback_, so both the widget and a copy
    // of the function are held during the call.
    Ptr<Widget> keep(this);
    TouchCallback callback = touchCallback_;
    callback(this, type);
}

bool Widget::onTouchBegan(Touch* touch, Event*) {
    if (touch_ || !acceptsTouchAt(touch->getLocation())) return false;
    touch_ = touch;
    setHighlighted(true);
    sendTouchEvent(TouchEventType::Began);
    propagateTouchEvent(TouchEventType::Began, this, touch);
    return true;
}

void Widget::onTouchMoved(Touch* touch, Event*) {
    if (touch != touch_) return;
    // Sliding out drops the highlight and sliding back restores it, unless the press was
    // cancelled.
    setHighlighted(!pressCancelled_ && enabled_ && hitTest(touch->getLocation()));
    sendTouchEvent(TouchEventType::Moved);
    propagateTouchEvent(TouchEventType::Moved, this, touch);
}

void Widget::onTouchEnded(Touch* touch, Event*) {
    if (touch != touch_) return;
    Ptr<Widget> keep(this);
    // Worked out before forgetTouch, which clears pressCancelled_. Ancestors hear Ended either
    // way; only the widget's own callback tells a release inside from one outside.
    bool inside = !pressCancelled_ && enabled_ && hitTest(touch->getLocation());
    forgetTouch();
    propagateTouchEvent(TouchEventType::Ended, this, touch);
    if (inside) {
        releaseUpEvent();
    } else {
        sendTouchEvent(TouchEventType::Cancelled);
    }
}

void Widget::onTouchCancelled(Touch* touch, Event*) {
    if (touch != touch_) return;
    Ptr<Widget> keep(this);
    forgetTouch();
    propagateTouchEvent(TouchEventType::Cancelled, this, touch);
    sendTouchEvent(TouchEventType::Cancelled);
}

void Widget::releaseUpEvent() {
    Ptr<Widget> keep(this);
    sendTouchEvent(TouchEventType::Ended);
    // Checked after the touch callback has run, so that callback can still remove or replace the
    // click callback.
    if (!clickCallback_) return;
    ClickCallback callback = clickCallback_;
    callback(this);
}

void Widget::onExit() {
    // The listener pauses off stage, so the end of a gesture that was going on would never come.
    forgetTouch();
    Node::onExit();
}

void Widget::updateDisplayedOpacity(uint8_t parentOpacity) {
    // The base runs first so that the hook sees the new displayed values.
    Node::updateDisplayedOpacity(parentOpacity);
    onDisplayedColorChanged();
}

void Widget::updateDisplayedColor(const Color3B& parentColor) {
    Node::updateDisplayedColor(parentColor);
    onDisplayedColorChanged();
}

}  // namespace engine::ui
