/*
 * Turns one finger's touch into calls on a target: a click, or the begin, moves and end of a drag.
 * The first step of at least kMoveStep fixes the direction for the rest of the touch in
 * horizontal_ or vertical_. A timer started with the touch competes with that choice and starts a
 * drag if no direction has been fixed when it fires. The end of the touch reads the same flags to
 * choose between a drag end, a click and nothing.
 */
#include "widgets/sprites/ButtonSprite2.h"

#include <cmath>

#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/Touch.h"

namespace widgets {

namespace {
const char* const kLongPressKey = "ButtonSprite2.longPress";
}

ButtonSprite2* ButtonSprite2::finish(ButtonSprite2* button) {
    button->listen();
    button->autorelease();
    return button;
}

ButtonSprite2* ButtonSprite2::create(const std::string& path) {
    auto* button = new ButtonSprite2();
    button->init();
    button->initWithFile(path);
    return finish(button);
}

ButtonSprite2* ButtonSprite2::createTexture(engine::Texture2D* texture) {
    auto* button = new ButtonSprite2();
    button->init();
    // With a null texture the button is still made and still listens for touches.
    if (texture) button->setTexture(texture);
    return finish(button);
}

ButtonSprite2::~ButtonSprite2() = default;

// A cancelled touch ends like a release.
void ButtonSprite2::listen() {
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](engine::Touch* touch, engine::Event* event) { return onTouchBegan(touch, event); };
    listener->onTouchMoved = [this](engine::Touch* touch, engine::Event* event) { onTouchMoved(touch, event); };
    listener->onTouchEnded = [this](engine::Touch* touch, engine::Event* event) { onTouchEnded(touch, event); };
    listener->onTouchCancelled = listener->onTouchEnded;
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    listener_ = listener;
    // A plain pointer to the object that listener_ holds, kept so that swallowing can be switched
    // during a touch.
    touchListener_ = listener;
}

void ButtonSprite2::make(Call call, engine::Touch* touch) {
    // Locking the weak target skips the call once the target is gone and keeps it alive until the
    // call returns.
    engine::Ptr<engine::Ref> target = callTarget.lock();
    if (!target || !call) return;
    engine::Ptr<ButtonSprite2> self = this;  // the call may take the button off the screen
    setUserObject(touch);
    (target.get()->*call)(this);
}

bool ButtonSprite2::onTouchBegan(engine::Touch* touch, engine::Event*) {
    engine::Node* parent = getParent();
    // The bounding box is in the parent's space, so the touch is converted by the parent, and a
    // button without one refuses touches.
    if (!parent || !getBoundingBox().containsPoint(parent->convertToNodeSpace(touch->getLocation()))) return false;
    setBeganTouch(touch);
    horizontal_ = false;
    vertical_ = false;
    touching_ = true;
    lastPoint_ = touch->getLocation();
    schedule([this](float elapsed) { updatelongprogress(elapsed); }, kLongPressSeconds, kLongPressKey);
    return true;
}

void ButtonSprite2::onTouchMoved(engine::Touch* touch, engine::Event*) {
    currentPoint_ = touch->getLocation();
    engine::Vec2 d = currentPoint_ - lastPoint_;
    // lastPoint_ stays put on a short move, so slow travel adds up: two moves of 6 make 12 and
    // count as a step on the second.
    if (std::fabs(d.x) < kMoveStep && std::fabs(d.y) < kMoveStep) return;
    lastPoint_ = currentPoint_;
    // An upright drag makes no calls for the rest of the touch, not even a click at its end.
    if (vertical_) return;
    if (horizontal_) {
        make(dragMovedCall, touch);
        return;
    }
    // A tie counts as sideways: a step of (12, 12) begins a drag.
    if (std::fabs(d.x) < std::fabs(d.y)) {
        vertical_ = true;
        return;
    }
    horizontal_ = true;
    touchListener_->setSwallowTouches(true);
    make(dragBeganCall, touch);
}

// A finger held still is a press that may drag: it is reported as the start of a sideways drag.
void ButtonSprite2::updatelongprogress(float) {
    // The timer repeats, so the tick after a drag or long press has begun is the one that stops
    // it.
    if (vertical_ || horizontal_ || longPressFired_) {
        unschedule(kLongPressKey);
        return;
    }
    if (!touching_) {
        longPressTicks_ = 0;
        return;
    }
    ++longPressTicks_;
    // Marks the drag as already begun, so the next step reports a move and does not choose a
    // direction again.
    horizontal_ = true;
    longPressFired_ = true;
    make(dragBeganCall, beganTouch_);
}

void ButtonSprite2::onTouchEnded(engine::Touch* touch, engine::Event*) {
    longPressTicks_ = 0;
    touching_ = false;
    // The timer is stopped before any call is made, so no long press can follow the reported end.
    unschedule(kLongPressKey);
    engine::Ptr<engine::Touch> held = touch;  // the began touch may be the last hold on it
    setBeganTouch(nullptr);
    touchListener_->setSwallowTouches(false);
    if (longPressFired_) {
        longPressFired_ = false;
        make(dragEndedCall, touch);
    } else if (horizontal_) {
        make(dragEndedCall, touch);
    } else if (!vertical_) {
        make(clickCall, touch);
    }
}

}  // namespace widgets
