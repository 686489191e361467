/*
 * Keeps one list of registered listeners and sends each event to those of the matching kind.
 * Adding goes through add, which refuses duplicates and listeners without a usable handler;
 * removal clears the registered flag and takes the listener off the list. A dispatch copies the
 * listeners it wants, ordered by touchOrder for touches and keys, and walks that copy, so handlers
 * can change the list meanwhile. Asking isLive before each call makes a removal, pause or
 * disabling count at once.
 */
#include "engine/input/EventDispatcher.h"

#include <algorithm>
#include <tuple>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/input/Event.h"
#include "engine/input/EventListenerCustom.h"
#include "engine/input/EventListenerKeyboard.h"
#include "engine/input/EventListenerTouchAllAtOnce.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/Touch.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace engine {

namespace {

// Numbers the nodes of a tree in the order they are drawn.
void numberInDrawingOrder(Node* node, std::unordered_map<const Node*, int>& order, int& next) {
    // Sorting comes first because the loop below stops at the first child whose local z is not
    // negative. With leaf children at z -1, 0 and 2, the first gets number 0, the node itself 1,
    // and the others 2 and 3.
    node->sortAllChildren();
    const auto& children = node->getChildren();
    std::size_t i = 0;
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i)
        numberInDrawingOrder(children[i], order, next);
    order[node] = next++;
    for (; i < children.size(); ++i) numberInDrawingOrder(children[i], order, next);
}

bool isDescendant(const Node* node, const Node* ancestor) {
    for (; node; node = node->getParent()) {
        if (node == ancestor) return true;
    }
    return false;
}

// Calls a handler on a copy, with the listener and its node alive until it returns.
template <typename Function, typename... Args>
auto callSafely(EventListener* listener, const Function& handler, Args&&... args) {
    // The handler may remove its own listener, release its node or assign a new function to the
    // very member it was called from, which would otherwise destroy what is still running.
    Ptr<EventListener> keepListener(listener);
    Ptr<Node> keepNode(listener->getSceneGraphNode());
    Function copy = handler;
    return copy(std::forward<Args>(args)...);
}

bool isLive(const EventListener* listener) {
    return listener->isRegistered() && listener->isEnabled() && !listener->isPaused();
}

}  // namespace

EventDispatcher::EventDispatcher() = default;

EventDispatcher::~EventDispatcher() {
    removeAllEventListeners();
}

void EventDispatcher::add(EventListener* listener) {
    ENGINE_ASSERT(listener && !listener->isRegistered(),
                  "The listener has been registered, please don't register it again.");
    // Handlers must be set before registration, since checkAvailable is asked at this point and a
    // refusal just leaves the listener unregistered.
    if (!listener || listener->isRegistered() || !listener->checkAvailable()) return;
    listener->setRegistered(true);
    listener->setSerial(nextSerial_++);
    listeners_.push_back(listener);
}

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
    if (!listener || !node) return;
    listener->setSceneGraphNode(node);
    listener->setFixedPriority(0);
    // A node that is not on stage yet gets its listener paused; it hears nothing until the pause
    // is lifted, as resumeEventListenersForTarget does.
    listener->setPaused(!node->isRunning());
    add(listener);
}

void EventDispatcher::addEventListenerWithFixedPriority(EventListener* listener, int fixedPriority) {
    if (!listener) return;
    ENGINE_ASSERT(fixedPriority != 0,
                  "0 priority is forbidden for fixed priority since it's used for scene graph based priority.");
    listener->setSceneGraphNode(nullptr);
    // Where the assertion lets execution go on, 0 becomes 1, because touchOrder would take a
    // listener with priority 0 for a node's and look up its null node.
    listener->setFixedPriority(fixedPriority == 0 ? 1 : fixedPriority);
    listener->setPaused(false);
    add(listener);
}

EventListenerCustom* EventDispatcher::addCustomEventListener(const std::string& eventName,
                                                             std::function<void(EventCustom*)> callback) {
    auto* listener = EventListenerCustom::create(eventName, std::move(callback));
    // With an empty callback the listener is returned all the same, but unregistered.
    addEventListenerWithFixedPriority(listener, 1);
    return listener;
}

void EventDispatcher::removeEventListener(EventListener* listener) {
    if (!listener || !listener->isRegistered()) return;
    // Cleared first, so that a dispatch already walking its own copy of the list skips this
    // listener.
    listener->setRegistered(false);
    auto it = std::find(listeners_.begin(), listeners_.end(), listener);
    if (it == listeners_.end()) return;
    // Out of the list before it may die: its handlers can hold the last reference to a node.
    Ptr<EventListener> doomed = std::move(*it);
    listeners_.erase(it);
}

void EventDispatcher::removeEventListenersForTarget(Node* node, bool recursive) {
    // Gathered first, because removeEventListener erases from listeners_ and would invalidate the
    // loop's iterators.
    std::vector<EventListener*> doomed;
    for (auto& l : listeners_) {
        Node* owner = l->getSceneGraphNode();
        if (owner && (owner == node || (recursive && isDescendant(owner, node)))) doomed.push_back(l);
    }
    for (EventListener* l : doomed) removeEventListener(l);
}

void EventDispatcher::removeEventListenersForType(EventListener::Type type) {
    std::vector<EventListener*> doomed;
    for (auto& l : listeners_) {
        if (l->getType() == type) doomed.push_back(l);
    }
    for (EventListener* l : doomed) removeEventListener(l);
}

void EventDispatcher::removeCustomEventListeners(const std::string& eventName) {
    std::vector<EventListener*> doomed;
    for (auto& l : listeners_) {
        if (l->getType() == EventListener::Type::Custom &&
            static_cast<EventListenerCustom*>(l.get())->getEventName() == eventName) {
            doomed.push_back(l);
        }
    }
    for (EventListener* l : doomed) removeEventListener(l);
}

void EventDispatcher::removeAllEventListeners() {
    // The member is emptied before the listeners can be destroyed at the end of this scope, so
    // code run by their destruction finds a consistent list.
    auto all = std::move(listeners_);
    listeners_.clear();
    for (auto& l : all) l->setRegistered(false);
}

void EventDispatcher::pauseEventListenersForTarget(Node* node, bool recursive) {
    for (auto& l : listeners_) {
        Node* owner = l->getSceneGraphNode();
        if (owner && (owner == node || (recursive && isDescendant(owner, node)))) l->setPaused(true);
    }
}

void EventDispatcher::resumeEventListenersForTarget(Node* node, bool recursive) {
    for (auto& l : listeners_) {
        Node* owner = l->getSceneGraphNode();
        if (owner && (owner == node || (recursive && isDescendant(owner, node)))) l->setPaused(false);
    }
}

bool EventDispatcher::hasListener(const EventListener* listener) const {
    return std::find(listeners_.begin(), listeners_.end(), listener) != listeners_.end();
}

std::size_t EventDispatcher::listenerCount() const {
    return listeners_.size();
}

std::vector<Node*> EventDispatcher::touchTargets() const {
    // The two passes follow dispatchTouch, so nodes of one-by-one listeners precede those of
    // all-at-once ones, and a node with live listeners of both kinds appears twice.
    std::vector<Node*> nodes;
    for (auto type : {EventListener::Type::TouchOneByOne, EventListener::Type::TouchAllAtOnce}) {
        for (const auto& listener : touchOrder(type)) {
            Node* node = listener->getSceneGraphNode();
            if (node && isLive(listener.get()) && node->isRunning()) nodes.push_back(node);
        }
    }
    return nodes;
}

std::vector<Ptr<EventListener>> EventDispatcher::touchOrder(EventListener::Type type) const {
    std::unordered_map<const Node*, int> order;
    int next = 0;
    if (Scene* scene = Director::getInstance()->getRunningScene()) numberInDrawingOrder(scene, order, next);

    std::vector<Ptr<EventListener>> result;
    for (const auto& l : listeners_) {
        if (l->getType() == type) result.push_back(l);
    }
    // Rank: fixed negatives, then nodes front to back (a higher global z is drawn later, so it is in front),
    // then fixed positives; ties by order of registration.
    auto rank = [&](const EventListener* l) -> std::tuple<int, float, long long> {
        // Tuples compare from left to right. A fixed priority of -5 gives (0, 0, -5). At global z
        // 0, nodes numbered 3 and 7 get third parts -4 and -8, so number 7, drawn later, is asked
        // first. A fixed priority of 2 gives (2, 0, 2) and comes after both.
        int p = l->getFixedPriority();
        if (p < 0) return {0, 0.0f, p};
        if (p > 0) return {2, 0.0f, p};
        const Node* node = l->getSceneGraphNode();
        auto it = order.find(node);
        // A node outside the running scene gets 1 and so falls behind the scene's nodes at global
        // z 0, whose third part is at most -1.
        if (it == order.end()) return {1, 0.0f, 1};
        return {1, -node->getGlobalZOrder(), -static_cast<long long>(it->second) - 1};
    };
    std::stable_sort(result.begin(), result.end(), [&](const Ptr<EventListener>& a, const Ptr<EventListener>& b) {
        auto ra = rank(a), rb = rank(b);
        if (ra != rb) return ra < rb;
        return a->getSerial() < b->getSerial();
    });
    return result;
}

void EventDispatcher::dispatchEvent(Event* event) {
    if (!enabled_ || !event) return;
    switch (event->getType()) {
        case Event::Type::Touch:
            dispatchTouch(static_cast<EventTouch*>(event));
            break;
        case Event::Type::Keyboard:
            dispatchKeyboard(static_cast<EventKeyboard*>(event));
            break;
        case Event::Type::Custom:
            dispatchCustom(static_cast<EventCustom*>(event));
            break;
    }
}

void EventDispatcher::dispatchCustomEvent(const std::string& eventName, void* userData) {
    // The event lives on this stack frame, so a listener must not keep the pointer after its
    // callback.
    EventCustom event(eventName, userData);
    dispatchEvent(&event);
}

void EventDispatcher::dispatchTouch(EventTouch* event) {
    using Code = EventTouch::EventCode;
    const Code code = event->getEventCode();
    std::vector<Touch*> unswallowed;
    std::vector<Ptr<Touch>> keep(event->getTouches().begin(), event->getTouches().end());

    // The order is taken once for all touches of the event, so a one-by-one listener added by a
    // handler is first asked at the next event.
    auto oneByOne = touchOrder(EventListener::Type::TouchOneByOne);
    for (Touch* touch : event->getTouches()) {
        bool swallowed = false;
        for (auto& base : oneByOne) {
            auto* l = static_cast<EventListenerTouchOneByOne*>(base.get());
            if (!isLive(l)) continue;
            event->setCurrentTarget(l->getSceneGraphNode());
            bool involved = false;
            if (code == Code::BEGAN) {
                // There is no test for an empty handler: checkAvailable lets no listener register
                // without onTouchBegan, which must stay set from then on.
                if (callSafely(l, l->onTouchBegan, touch, event)) {
                    l->claim(touch);
                    involved = true;
                }
            } else if (l->owns(touch)) {
                involved = true;
                // Released before the handler runs, so an event dispatched from inside it no
                // longer finds the touch owned.
                if (code == Code::ENDED || code == Code::CANCELLED) l->release(touch);
                const auto& handler = code == Code::MOVED   ? l->onTouchMoved
                                      : code == Code::ENDED ? l->onTouchEnded
                                                            : l->onTouchCancelled;
                if (handler) callSafely(l, handler, touch, event);
            }
            // A listener can swallow only a touch it has claimed. If a swallowing A returned false
            // when the touch began and B behind it returned true, later moves pass A and reach B.
            if (involved && l->isSwallowTouches()) {
                swallowed = true;
                break;
            }
            if (event->isStopped()) break;
        }
        if (!swallowed && !event->isStopped()) unswallowed.push_back(touch);
        // A gesture that ends is forgotten by every listener, also by one that was removed meanwhile.
        if (code == Code::ENDED || code == Code::CANCELLED) {
            for (auto& base : oneByOne) static_cast<EventListenerTouchOneByOne*>(base.get())->release(touch);
        }
    }

    auto allAtOnce = touchOrder(EventListener::Type::TouchAllAtOnce);
    for (auto& base : allAtOnce) {
        auto* l = static_cast<EventListenerTouchAllAtOnce*>(base.get());
        std::vector<Touch*> touches;
        for (Touch* touch : unswallowed) {
            // Learning comes before the isLive test, so a paused listener still knows a touch that
            // began meanwhile and can hear its moves once resumed.
            if (code == Code::BEGAN) l->learn(touch);
            if (l->knows(touch)) touches.push_back(touch);
        }
        if (code == Code::ENDED || code == Code::CANCELLED) {
            // The event's whole list is forgotten, swallowed touches too, since a leftover pointer
            // could match a later touch created at the same address.
            for (Touch* touch : event->getTouches()) l->forget(touch);
        }
        // A stopped event skips the handler but does not leave the loop, because the remaining
        // listeners still have to forget ended touches.
        if (touches.empty() || !isLive(l) || event->isStopped()) continue;
        event->setCurrentTarget(l->getSceneGraphNode());
        const auto& handler = code == Code::BEGAN   ? l->onTouchesBegan
                              : code == Code::MOVED ? l->onTouchesMoved
                              : code == Code::ENDED ? l->onTouchesEnded
                                                    : l->onTouchesCancelled;
        if (handler) callSafely(l, handler, touches, event);
    }
}

void EventDispatcher::dispatchKeyboard(EventKeyboard* event) {
    // Like a new touch, a key waits until the scene that is coming in has arrived.
    if (Director::getInstance()->isInTransition()) return;
    // touchOrder serves keys too, so among node listeners the frontmost one hears a key first and
    // can stop it for those behind.
    auto listeners = touchOrder(EventListener::Type::Keyboard);
    for (auto& base : listeners) {
        auto* l = static_cast<EventListenerKeyboard*>(base.get());
        if (!isLive(l)) continue;
        event->setCurrentTarget(l->getSceneGraphNode());
        const auto& handler = event->isPressed() ? l->onKeyPressed : l->onKeyReleased;
        if (handler) callSafely(l, handler, event->getKeyCode(), event);
        if (event->isStopped()) break;
    }
}

void EventDispatcher::dispatchCustom(EventCustom* event) {
    // Registration order decides here, not priority, and a listener that a callback adds for this
    // name waits for the next event.
    std::vector<Ptr<EventListener>> listeners;
    for (const auto& l : listeners_) {
        if (l->getType() == EventListener::Type::Custom &&
            static_cast<EventListenerCustom*>(l.get())->getEventName() == event->getEventName()) {
            listeners.push_back(l);
        }
    }
    for (auto& base : listeners) {
        auto* l = static_cast<EventListenerCustom*>(base.get());
        if (!isLive(l)) continue;
        event->setCurrentTarget(l->getSceneGraphNode());
        callSafely(l, l->getCallback(), event);
        if (event->isStopped()) break;
    }
}

}  // namespace engine
