/*
 * Holds separate handlers for a key going down and coming up, public so that they can be assigned
 * between create and registration.
 */
#pragma once

#include <functional>

#include "engine/input/Event.h"
#include "engine/input/EventListener.h"

namespace engine {

class EventListenerKeyboard : public EventListener {
public:
    static EventListenerKeyboard* create();

    std::function<void(KeyCode, Event*)> onKeyPressed;
    std::function<void(KeyCode, Event*)> onKeyReleased;

    // One handler is enough; dispatchKeyboard skips an empty one.
    bool checkAvailable() const override { return onKeyPressed || onKeyReleased; }

private:
    EventListenerKeyboard() : EventListener(Type::Keyboard) {}
};

}  // namespace engine
