#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

// Keyed timers and per-frame updates. A target is any object's address; a timer is named by (target, key).
// Callbacks may schedule, unschedule or destroy anything, themselves included: the scheduler calls a copy
// of the function and picks up changes on the next pass.
class Scheduler {
public:
    using Callback = std::function<void(float)>;
    static constexpr unsigned kRepeatForever = 0xFFFFFFFE;
    static constexpr int kSystemPriority = -2147483647 - 1;

    Scheduler();
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // The first call comes after `delay` (or one interval when delay is 0), then every interval;
    // repeat counts the calls after the first. Scheduling a key again replaces its timer.
    void schedule(Callback callback, void* target, float interval, unsigned repeat, float delay, bool paused,
                  const std::string& key);
    void schedule(Callback callback, void* target, float interval, bool paused, const std::string& key);
    void unschedule(const std::string& key, void* target);
    void unscheduleAllForTarget(void* target);
    bool isScheduled(const std::string& key, void* target) const;
    // Drops every timer and update of every target.
    void unscheduleAll();
    // Drops everything known of a target that is being destroyed, its paused state included.
    void forgetTarget(void* target);

    // Calls `callback` every frame, lower priority first, before any timer.
    void scheduleUpdate(Callback callback, void* target, int priority, bool paused);
    void unscheduleUpdate(void* target);

    void pauseTarget(void* target);
    void resumeTarget(void* target);
    bool isTargetPaused(void* target) const;

    // Runs `function` at the start of the next update, on the engine thread. Any thread may call this.
    void performInNextUpdate(std::function<void()> function);

    void setTimeScale(float scale) { timeScale_ = scale; }
    float getTimeScale() const { return timeScale_; }

    void update(float dt);

private:
    struct Timer;
    struct Update;
    std::vector<std::unique_ptr<Update>> updates_;
    std::vector<std::unique_ptr<Timer>> timers_;
    std::vector<void*> pausedTargets_;
    std::mutex pendingMutex_;
    std::vector<std::function<void()>> pending_;
    float timeScale_ = 1.0f;
    bool updating_ = false;

    Timer* findTimer(const std::string& key, void* target) const;
    void setPaused(void* target, bool paused);
    void compact();
};

}  // namespace engine
