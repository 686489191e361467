#pragma once

#include <string>

#include "engine/core/Ref.h"

namespace engine {

class Node;

// A listener is registered once, either against a node (asked in reverse drawing order, paused while the
// node is off stage) or with a fixed priority. Removing it takes effect at once, also mid-dispatch.
class EventListener : public Ref {
public:
    enum class Type { TouchOneByOne, TouchAllAtOnce, Keyboard, Custom };

    Type getType() const { return type_; }
    virtual bool checkAvailable() const { return true; }

    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

    // Bookkeeping of the dispatcher.
    bool isRegistered() const { return registered_; }
    void setRegistered(bool registered) { registered_ = registered; }
    bool isPaused() const { return paused_; }
    void setPaused(bool paused) { paused_ = paused; }
    Node* getSceneGraphNode() const { return node_; }
    void setSceneGraphNode(Node* node) { node_ = node; }
    int getFixedPriority() const { return fixedPriority_; }
    void setFixedPriority(int priority) { fixedPriority_ = priority; }
    unsigned long long getSerial() const { return serial_; }
    void setSerial(unsigned long long serial) { serial_ = serial; }

protected:
    explicit EventListener(Type type) : type_(type) {}

private:
    Type type_;
    bool enabled_ = true;
    bool registered_ = false;
    bool paused_ = false;
    Node* node_ = nullptr;
    int fixedPriority_ = 0;
    unsigned long long serial_ = 0;
};

}  // namespace engine
