/*
 * Runs queued functions, per-frame updates and keyed timers from one update() call, in that order.
 * Unscheduling a key or a target only marks entries dead, and entries added during the pass are
 * marked fresh, so the loops skip both; afterwards compact() takes out the dead and the fresh ones
 * become eligible. Only the queue of functions is guarded by a mutex; the lists of timers, updates
 * and paused targets must stay on one thread.
 */
#include "engine/scene/Scheduler.h"

#include <algorithm>
#include <iterator>

namespace engine {

struct Scheduler::Timer {
    Callback callback;
    void* target = nullptr;
    std::string key;
    float interval = 0;
    float delay = 0;
    unsigned repeat = kRepeatForever;
    unsigned fired = 0;
    float elapsed = 0;
    bool paused = false;
    bool dead = false;
    bool fresh = true;  // added during this update: waits for the next one
};

struct Scheduler::Update {
    Callback callback;
    void* target = nullptr;
    int priority = 0;
    bool paused = false;
    bool dead = false;
    bool fresh = true;
};

Scheduler::Scheduler() = default;
Scheduler::~Scheduler() = default;

// Replaced timers stay in the list until compact(), so skipping the dead leaves at most one live
// match.
Scheduler::Timer* Scheduler::findTimer(const std::string& key, void* target) const {
    for (const auto& timer : timers_) {
        if (!timer->dead && timer->target == target && timer->key == key) return timer.get();
    }
    return nullptr;
}

void Scheduler::schedule(Callback callback, void* target, float interval, unsigned repeat, float delay, bool paused,
                         const std::string& key) {
    // An empty callback changes nothing, not even an existing timer of that key.
    if (!callback) return;
    if (Timer* existing = findTimer(key, target)) {
        // Scheduling again keeps one timer: the existing one takes the new settings and starts over.
        existing->dead = true;
    }
    auto timer = std::make_unique<Timer>();
    timer->callback = std::move(callback);
    timer->target = target;
    timer->key = key;
    timer->interval = std::max(0.0f, interval);
    timer->repeat = repeat;
    timer->delay = std::max(0.0f, delay);
    // pausedTargets_ outlasts the entries, so what a paused target schedules later starts paused
    // too.
    timer->paused = paused || isTargetPaused(target);
    timer->fresh = updating_;
    timers_.push_back(std::move(timer));
}

void Scheduler::schedule(Callback callback, void* target, float interval, bool paused, const std::string& key) {
    schedule(std::move(callback), target, interval, kRepeatForever, 0.0f, paused, key);
}

void Scheduler::unschedule(const std::string& key, void* target) {
    if (Timer* timer = findTimer(key, target)) timer->dead = true;
}

void Scheduler::unscheduleAllForTarget(void* target) {
    for (auto& timer : timers_) {
        if (timer->target == target) timer->dead = true;
    }
    unscheduleUpdate(target);
}

void Scheduler::forgetTarget(void* target) {
    unscheduleAllForTarget(target);
    // A later object at the same address would otherwise start out paused.
    std::erase(pausedTargets_, target);
}

bool Scheduler::isScheduled(const std::string& key, void* target) const {
    return findTimer(key, target) != nullptr;
}

void Scheduler::scheduleUpdate(Callback callback, void* target, int priority, bool paused) {
    unscheduleUpdate(target);
    auto update = std::make_unique<Update>();
    update->callback = std::move(callback);
    update->target = target;
    update->priority = priority;
    update->paused = paused || isTargetPaused(target);
    update->fresh = updating_;
    // Stable by priority: equal priorities run in the order they were scheduled.
    auto at = std::upper_bound(updates_.begin(), updates_.end(), priority,
                               [](int p, const std::unique_ptr<Update>& u) { return p < u->priority; });
    updates_.insert(at, std::move(update));
}

void Scheduler::unscheduleUpdate(void* target) {
    for (auto& update : updates_) {
        if (update->target == target) update->dead = true;
    }
}

void Scheduler::setPaused(void* target, bool paused) {
    for (auto& timer : timers_) {
        if (timer->target == target) timer->paused = paused;
    }
    for (auto& update : updates_) {
        if (update->target == target) update->paused = paused;
    }
    auto it = std::find(pausedTargets_.begin(), pausedTargets_.end(), target);
    if (paused && it == pausedTargets_.end()) pausedTargets_.push_back(target);
    if (!paused && it != pausedTargets_.end()) pausedTargets_.erase(it);
}

void Scheduler::pauseTarget(void* target) {
    setPaused(target, true);
}
void Scheduler::resumeTarget(void* target) {
    setPaused(target, false);
}

bool Scheduler::isTargetPaused(void* target) const {
    return std::find(pausedTargets_.begin(), pausedTargets_.end(), target) != pausedTargets_.end();
}

void Scheduler::performInNextUpdate(std::function<void()> function) {
    if (!function) return;
    std::lock_guard lock(pendingMutex_);
    pending_.push_back(std::move(function));
}

void Scheduler::update(float dt) {
    dt *= timeScale_;
    // Set before the queued functions run, so that whatever they schedule waits for the next
    // update too.
    updating_ = true;

    // Swapped out under the lock and run without it: a function may queue another without
    // deadlock, and that one runs in the next update.
    std::vector<std::function<void()>> functions;
    {
        std::lock_guard lock(pendingMutex_);
        functions.swap(pending_);
    }
    for (auto& function : functions) function();

    // Index loops: callbacks may append entries, which wait for the next update.
    for (std::size_t i = 0; i < updates_.size(); ++i) {
        Update& update = *updates_[i];
        if (update.dead || update.paused || update.fresh) continue;
        Callback callback = update.callback;
        callback(dt);
    }

    for (std::size_t i = 0; i < timers_.size(); ++i) {
        Timer* timer = timers_[i].get();
        if (timer->dead || timer->paused || timer->fresh) continue;
        timer->elapsed += dt;
        float due = timer->fired == 0 && timer->delay > 0 ? timer->delay : timer->interval;
        if (timer->elapsed < due) continue;
        // At most one call an update; the excess counts towards the next, up to the time that was
        // due. With 0.5 due, 0.6 elapsed leaves 0.1, while 2.0 leaves 0.5, so the other 1.0 is
        // lost.
        timer->elapsed = due > 0 ? std::min(timer->elapsed - due, due) : 0.0f;
        ++timer->fired;
        // A repeat of 2 ends with the third call, as 3 > 2. The timer dies before that call, so
        // the callback finds its key free.
        bool last = timer->repeat != kRepeatForever && timer->fired > timer->repeat;
        if (last) timer->dead = true;
        Callback callback = timer->callback;
        // Passes the time that was due rather than the time really elapsed, or the frame's time
        // when nothing was due. The entry isn't touched afterwards, as unscheduleAll() in the
        // callback may have destroyed it.
        callback(due > 0 ? due : dt);
    }

    updating_ = false;
    compact();
    for (auto& timer : timers_) timer->fresh = false;
    for (auto& update : updates_) update->fresh = false;
}

// Dead entries leave the lists before they are destroyed: their callbacks may hold the last reference
// to a node, whose destructor then unschedules itself from lists that must be whole again.
template <typename T>
static std::vector<std::unique_ptr<T>> takeDead(std::vector<std::unique_ptr<T>>& list) {
    // Stable, so that updates_ stays sorted by priority.
    auto alive = std::stable_partition(list.begin(), list.end(), [](const std::unique_ptr<T>& e) { return !e->dead; });
    std::vector<std::unique_ptr<T>> dead(std::make_move_iterator(alive), std::make_move_iterator(list.end()));
    list.erase(alive, list.end());
    return dead;
}

// Both results live to the end of the function, so no callback is destroyed until both lists are
// rid of dead entries.
void Scheduler::compact() {
    auto deadTimers = takeDead(timers_);
    auto deadUpdates = takeDead(updates_);
}

// Moves everything out first, for the same reason as compact(): the callbacks are destroyed on
// return, when the lists are empty and the mutex is free. Paused targets stay paused.
void Scheduler::unscheduleAll() {
    auto timers = std::move(timers_);
    auto updates = std::move(updates_);
    std::vector<std::function<void()>> pending;
    {
        std::lock_guard lock(pendingMutex_);
        pending.swap(pending_);
    }
    timers_.clear();
    updates_.clear();
}

}  // namespace engine
