#pragma once

#include <functional>
#include <vector>

#include "engine/input/EventListener.h"

namespace engine {

class Event;
class Touch;

// Hears every touch that no one-by-one listener swallowed, as lists; never an empty one.
class EventListenerTouchAllAtOnce : public EventListener {
public:
    using Handler = std::function<void(const std::vector<Touch*>&, Event*)>;
    static EventListenerTouchAllAtOnce* create();

    Handler onTouchesBegan;
    Handler onTouchesMoved;
    Handler onTouchesEnded;
    Handler onTouchesCancelled;

    bool checkAvailable() const override {
        return onTouchesBegan || onTouchesMoved || onTouchesEnded || onTouchesCancelled;
    }

    // Gestures that began before the listener was added are not its business.
    bool knows(const Touch* touch) const;
    void learn(const Touch* touch);
    void forget(const Touch* touch);

private:
    EventListenerTouchAllAtOnce() : EventListener(Type::TouchAllAtOnce) {}
    std::vector<const Touch*> known_;
};

}  // namespace engine
