/*
 * Ties one callback to one event name; create sets both, there is no setter, and the dispatcher
 * compares the name to find the listeners of a custom event.
 */
#pragma once

#include <functional>
#include <string>

#include "engine/input/EventListener.h"

namespace engine {

class EventCustom;

class EventListenerCustom : public EventListener {
public:
    static EventListenerCustom* create(const std::string& eventName, std::function<void(EventCustom*)> callback);

    const std::string& getEventName() const { return eventName_; }
    const std::function<void(EventCustom*)>& getCallback() const { return callback_; }
    // An empty callback keeps the listener from being registered.
    bool checkAvailable() const override { return static_cast<bool>(callback_); }

private:
    EventListenerCustom() : EventListener(Type::Custom) {}
    std::string eventName_;
    std::function<void(EventCustom*)> callback_;
};

}  // namespace engine
