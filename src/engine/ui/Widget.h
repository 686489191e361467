#pragma once

#include <functional>

#include "engine/scene/Node.h"
#include "engine/ui/Pinned.h"

namespace engine {
class Event;
class EventListener;
}  // namespace engine

namespace engine::ui {

// The numbers are the game's: it compares with 2 for a release inside.
enum class TouchEventType { Began = 0, Moved = 1, Ended = 2, Cancelled = 3 };

// A node that can take touches. One touch at a time: began, moved, then ended when the finger lifts inside
// (and the click callback after it) or cancelled when it lifts outside or the gesture is taken away.
// A widget hears touches only when touch-enabled, enabled, and it and all its ancestors are visible; it is hit
// on its content rectangle, edges included, and only where no clipping ancestor cuts it away. What it claims it
// swallows, unless told otherwise (panels and layout roots swallow nothing).
class Widget : public Node, public Pinned {
public:
    using TouchCallback = std::function<void(Widget* sender, TouchEventType type)>;
    using ClickCallback = std::function<void(Widget* sender)>;

    ENGINE_CREATE_FUNC(Widget)
    bool init() override;

    // Registers the widget's own listener, against itself, or removes it.
    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return listener_ != nullptr; }
    void setSwallowTouches(bool swallow);
    bool isSwallowingTouches() const { return swallow_; }
    // A disabled widget takes no touches; buttons and check boxes also look it.
    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    // Pressed: a touch that began here is down and inside.
    bool isHighlighted() const { return highlighted_; }

    // Each replaces the one set before; an empty function removes it.
    void addTouchEventListener(TouchCallback callback) { touchCallback_ = std::move(callback); }
    void addClickEventListener(ClickCallback callback) { clickCallback_ = std::move(callback); }

    // Whether a point of the world falls on the content rectangle. Under a scale of 0 nothing does.
    virtual bool hitTest(const Vec2& worldPoint) const;
    // Whether an ancestor that clips its children hides this point.
    bool isClippedOut(const Vec2& worldPoint) const;
    virtual bool clipsChildren() const { return false; }

    // A child widget tells its ancestors about its touches: a scroll view uses this to scroll when a drag starts
    // on a button inside it. The default passes the news on up.
    virtual void interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch);
    // The gesture in progress no longer counts as a press: its release is reported as cancelled.
    void cancelPress();

    void onExit() override;
    void updateDisplayedOpacity(uint8_t parentOpacity) override;
    void updateDisplayedColor(const Color3B& parentColor) override;

protected:
    Widget();
    ~Widget() override;

    virtual bool onTouchBegan(Touch* touch, Event* event);
    virtual void onTouchMoved(Touch* touch, Event* event);
    virtual void onTouchEnded(Touch* touch, Event* event);
    virtual void onTouchCancelled(Touch* touch, Event* event);
    // A release inside: the touch callback with Ended, then the click callback.
    virtual void releaseUpEvent();
    // Whether the widget would take a touch at this point now.
    bool acceptsTouchAt(const Vec2& worldPoint) const;
    // Pictures change with these; the defaults do nothing.
    virtual void onPressStateChanged() {}
    virtual void onEnabledChanged() {}
    virtual void onDisplayedColorChanged() {}

    void setHighlighted(bool highlighted);
    void sendTouchEvent(TouchEventType type);
    // Tells the nearest widget ancestor, which passes it on up.
    void propagateTouchEvent(TouchEventType type, Widget* sender, Touch* touch);

private:
    void forgetTouch();

    // Held as its base: the one-by-one listener's release(touch) hides the count's release().
    Ptr<EventListener> listener_;
    Ptr<Touch> touch_;
    bool pressCancelled_ = false;
    bool swallow_ = true;
    bool enabled_ = true;
    bool highlighted_ = false;
    TouchCallback touchCallback_;
    ClickCallback clickCallback_;
};

}  // namespace engine::ui
