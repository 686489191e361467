#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ptr.h"
#include "engine/input/EventListener.h"

namespace engine {

class Event;
class EventCustom;
class EventListenerCustom;
class EventKeyboard;
class EventTouch;
class Node;
class Touch;

// Delivers touches, keys and custom events. Touch order: fixed priorities below 0, then listeners of nodes in
// reverse drawing order, then fixed priorities above 0; all-at-once listeners hear what nobody swallowed.
// Dispatch may nest (custom events inside handlers) and handlers may add or remove anything.
class EventDispatcher {
public:
    EventDispatcher();
    ~EventDispatcher();
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;

    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    // Priority 0 is reserved for node listeners.
    void addEventListenerWithFixedPriority(EventListener* listener, int fixedPriority);
    EventListenerCustom* addCustomEventListener(const std::string& eventName,
                                                std::function<void(EventCustom*)> callback);

    void removeEventListener(EventListener* listener);
    void removeEventListenersForTarget(Node* node, bool recursive = false);
    void removeEventListenersForType(EventListener::Type type);
    void removeCustomEventListeners(const std::string& eventName);
    void removeAllEventListeners();

    void pauseEventListenersForTarget(Node* node, bool recursive = false);
    void resumeEventListenersForTarget(Node* node, bool recursive = false);

    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

    void dispatchEvent(Event* event);
    void dispatchCustomEvent(const std::string& eventName, void* userData = nullptr);

    bool hasListener(const EventListener* listener) const;
    std::size_t listenerCount() const;
    // The nodes that a touch would be offered to now, front to back: those of live touch listeners in the scene.
    std::vector<Node*> touchTargets() const;

private:
    std::vector<Ptr<EventListener>> listeners_;
    unsigned long long nextSerial_ = 1;
    bool enabled_ = true;

    void add(EventListener* listener);
    std::vector<Ptr<EventListener>> touchOrder(EventListener::Type type) const;
    void dispatchTouch(EventTouch* event);
    void dispatchKeyboard(EventKeyboard* event);
    void dispatchCustom(EventCustom* event);
};

}  // namespace engine
