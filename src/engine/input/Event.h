/*
 * Carries input and custom messages from their source through the dispatcher to the handlers. The
 * tag passed up by each subclass constructor is what the dispatcher switches on before it casts an
 * Event pointer down, so tag and class must agree. One event object visits the listeners in turn:
 * the dispatcher writes the current target before calling a handler, and a handler may set the
 * stop flag, which the dispatcher reads afterwards.
 */
#pragma once

#include <string>
#include <vector>

namespace engine {

class Node;
class Touch;

class Event {
public:
    enum class Type { Touch, Keyboard, Custom };

    explicit Event(Type type) : type_(type) {}
    virtual ~Event() = default;

    Type getType() const { return type_; }
    void stopPropagation() { stopped_ = true; }
    bool isStopped() const { return stopped_; }
    // The node whose listener is being called, or null for a fixed-priority listener.
    Node* getCurrentTarget() const { return currentTarget_; }
    void setCurrentTarget(Node* node) { currentTarget_ = node; }

private:
    Type type_;
    // Nothing resets this, so an event that was stopped once stays stopped if it is dispatched
    // again.
    bool stopped_ = false;
    Node* currentTarget_ = nullptr;
};

class EventTouch : public Event {
public:
    enum class EventCode { BEGAN, MOVED, ENDED, CANCELLED };

    EventTouch(EventCode code, std::vector<Touch*> touches)
        : Event(Type::Touch), code_(code), touches_(std::move(touches)) {}
    EventCode getEventCode() const { return code_; }
    const std::vector<Touch*>& getTouches() const { return touches_; }

private:
    EventCode code_;
    // Raw pointers without a reference; dispatchTouch retains the touches only while it runs.
    std::vector<Touch*> touches_;
};

enum class KeyCode : int {
    KEY_NONE = 0,
    KEY_BACK = 6,  // Escape on a desktop
    KEY_MENU = 15,
    KEY_ENTER = 35,
    KEY_SPACE = 59,
    KEY_LEFT_ARROW = 26,
    KEY_RIGHT_ARROW = 27,
    KEY_UP_ARROW = 28,
    KEY_DOWN_ARROW = 29,
};

class EventKeyboard : public Event {
public:
    EventKeyboard(KeyCode key, bool pressed) : Event(Type::Keyboard), key_(key), pressed_(pressed) {}
    KeyCode getKeyCode() const { return key_; }
    bool isPressed() const { return pressed_; }

private:
    KeyCode key_;
    bool pressed_;
};

class EventCustom : public Event {
public:
    explicit EventCustom(std::string name, void* userData = nullptr)
        : Event(Type::Custom), name_(std::move(name)), userData_(userData) {}
    const std::string& getEventName() const { return name_; }
    void setUserData(void* data) { userData_ = data; }
    void* getUserData() const { return userData_; }

private:
    std::string name_;
    // Neither owned nor freed here; sender and listener must agree on the type behind it.
    void* userData_;
};

}  // namespace engine
