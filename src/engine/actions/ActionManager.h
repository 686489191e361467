#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/Ptr.h"

namespace engine {

class Action;
class Node;

// Runs every node's actions once a frame. Actions may stop themselves, each other or their target from inside
// a step: the target and the action are held to the end of the step.
class ActionManager {
public:
    ActionManager();
    ~ActionManager();
    ActionManager(const ActionManager&) = delete;
    ActionManager& operator=(const ActionManager&) = delete;

    // The action starts at the next update, not inside this call.
    void addAction(Action* action, Node* target, bool paused);
    void removeAllActions();
    void removeAllActionsFromTarget(Node* target);
    void removeAction(Action* action);
    void removeActionByTag(int tag, Node* target);
    void removeAllActionsByTag(int tag, Node* target);
    Action* getActionByTag(int tag, const Node* target) const;
    std::size_t getNumberOfRunningActionsInTarget(const Node* target) const;
    std::size_t getNumberOfRunningActions() const;

    // Drops everything known of a node that is being destroyed, its paused state included.
    void forgetTarget(Node* target);
    void pauseTarget(Node* target);
    void resumeTarget(Node* target);

    void update(float dt);

private:
    struct Entry {
        Ptr<Action> action;
        Node* target = nullptr;
        bool paused = false;
        bool started = false;
        bool dead = false;
    };
    std::vector<Entry> entries_;
    std::vector<Node*> pausedTargets_;
    bool updating_ = false;

    void kill(Entry& entry);
    void compact();
};

}  // namespace engine
