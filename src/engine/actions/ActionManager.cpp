#include "engine/actions/ActionManager.h"

#include <algorithm>
#include <iterator>

#include "engine/actions/Action.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"

namespace engine {

ActionManager::ActionManager() = default;

ActionManager::~ActionManager() {
    removeAllActions();
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) return;
    for (const Entry& e : entries_) {
        ENGINE_ASSERT(e.dead || e.action != action, "action already running");
        if (!e.dead && e.action == action) return;
    }
    bool targetPaused = std::find(pausedTargets_.begin(), pausedTargets_.end(), target) != pausedTargets_.end();
    entries_.push_back({action, target, paused || targetPaused, false, false});
}

void ActionManager::kill(Entry& entry) {
    if (entry.dead) return;
    entry.dead = true;
    // Stopping drops whatever the action still had pending: its callbacks never run.
    if (entry.started) entry.action->stop();
    if (!updating_) compact();
}

void ActionManager::removeAllActions() {
    for (Entry& e : entries_) kill(e);
    compact();
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    for (Entry& e : entries_) {
        if (e.target == target) kill(e);
    }
}

void ActionManager::removeAction(Action* action) {
    for (Entry& e : entries_) {
        if (e.action == action && !e.dead) {
            kill(e);
            return;
        }
    }
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    for (Entry& e : entries_) {
        if (!e.dead && e.target == target && e.action->getTag() == tag) {
            kill(e);
            return;
        }
    }
}

void ActionManager::removeAllActionsByTag(int tag, Node* target) {
    for (Entry& e : entries_) {
        if (e.target == target && e.action->getTag() == tag) kill(e);
    }
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    for (const Entry& e : entries_) {
        if (!e.dead && e.target == target && e.action->getTag() == tag) return e.action.get();
    }
    return nullptr;
}

std::size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return !e.dead && e.target == target; }));
}

std::size_t ActionManager::getNumberOfRunningActions() const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.dead; }));
}

void ActionManager::forgetTarget(Node* target) {
    removeAllActionsFromTarget(target);
    std::erase(pausedTargets_, target);
}

void ActionManager::pauseTarget(Node* target) {
    for (Entry& e : entries_) {
        if (e.target == target) e.paused = true;
    }
    if (std::find(pausedTargets_.begin(), pausedTargets_.end(), target) == pausedTargets_.end()) {
        pausedTargets_.push_back(target);
    }
}

void ActionManager::resumeTarget(Node* target) {
    for (Entry& e : entries_) {
        if (e.target == target) e.paused = false;
    }
    std::erase(pausedTargets_, target);
}

void ActionManager::update(float dt) {
    updating_ = true;
    // Actions added during this pass (by a callback, say) wait for the next one.
    std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (entries_[i].dead || entries_[i].paused) continue;
        Ptr<Action> action = entries_[i].action;
        Ptr<Node> target = entries_[i].target;
        if (!entries_[i].started) {
            entries_[i].started = true;
            action->startWithTarget(target);
            // A move-to takes its start here and its first step at once, so it begins moving this frame.
        }
        action->step(dt);
        // The step may have added entries: look the entry up again by index, it has not moved before i.
        Entry& entry = entries_[i];
        if (!entry.dead && action->isDone()) {
            entry.dead = true;
            action->stop();
        }
    }
    updating_ = false;
    compact();
}

void ActionManager::compact() {
    if (updating_) return;
    // Dead actions leave the list before they are destroyed: a callback they hold may own the last
    // reference to a node, whose destructor then comes back here.
    auto alive = std::stable_partition(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.dead; });
    std::vector<Entry> dead(std::make_move_iterator(alive), std::make_move_iterator(entries_.end()));
    entries_.erase(alive, entries_.end());
}

}  // namespace engine
