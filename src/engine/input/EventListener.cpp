/*
 * Builds the four kinds of listener and keeps the touch lists of the two touch kinds. Each create
 * returns an autoreleased object, so the caller has to register or retain it before the pool is
 * drained. The dispatcher claims or learns a touch when it begins and releases or forgets it when
 * it ends or is cancelled; in between, owns and knows decide whether the listener can hear it.
 */
#include <algorithm>

#include "engine/input/EventListenerCustom.h"
#include "engine/input/EventListenerKeyboard.h"
#include "engine/input/EventListenerTouchAllAtOnce.h"
#include "engine/input/EventListenerTouchOneByOne.h"

namespace engine {

EventListenerTouchOneByOne* EventListenerTouchOneByOne::create() {
    auto* listener = new EventListenerTouchOneByOne();
    listener->autorelease();
    return listener;
}

bool EventListenerTouchOneByOne::owns(const Touch* touch) const {
    return std::find(claimed_.begin(), claimed_.end(), touch) != claimed_.end();
}

void EventListenerTouchOneByOne::claim(Touch* touch) {
    // One entry per touch, however often it is claimed.
    if (!owns(touch)) claimed_.push_back(touch);
}

void EventListenerTouchOneByOne::release(const Touch* touch) {
    // Pointers are compared, not followed, and an absent touch is no error, which lets
    // dispatchTouch release a finished touch from listeners that never claimed it.
    std::erase(claimed_, touch);
}

EventListenerTouchAllAtOnce* EventListenerTouchAllAtOnce::create() {
    auto* listener = new EventListenerTouchAllAtOnce();
    listener->autorelease();
    return listener;
}

bool EventListenerTouchAllAtOnce::knows(const Touch* touch) const {
    return std::find(known_.begin(), known_.end(), touch) != known_.end();
}

void EventListenerTouchAllAtOnce::learn(const Touch* touch) {
    if (!knows(touch)) known_.push_back(touch);
}

void EventListenerTouchAllAtOnce::forget(const Touch* touch) {
    std::erase(known_, touch);
}

EventListenerKeyboard* EventListenerKeyboard::create() {
    auto* listener = new EventListenerKeyboard();
    listener->autorelease();
    return listener;
}

EventListenerCustom* EventListenerCustom::create(const std::string& eventName,
                                                 std::function<void(EventCustom*)> callback) {
    auto* listener = new EventListenerCustom();
    listener->eventName_ = eventName;
    listener->callback_ = std::move(callback);
    listener->autorelease();
    return listener;
}

}  // namespace engine
