#pragma once

#include <functional>
#include <string>

#include "engine/core/Ref.h"

namespace framework {

// The grab bag every screen reaches for: a touch lock, one-shot delayed calls, widget lookup, touch events on
// plain nodes, capture, random numbers, dates and text.
class UtilSet : public engine::Ref {
public:
    static constexpr int kLockTag = 34817;
    static constexpr int kLockZOrder = 10000;

    static UtilSet* getInstance();

    // Each call adds one more invisible layer that swallows every touch; each unlock takes one away.
    void lockScreen();
    void unlockScreen();

    // Runs `function` once after `delay`, whatever scene is running by then.
    void delayInvoked(float delay, std::function<void(float)> function);
    // The same, but nothing happens when `owner` is gone by then: what a scene hands its own layer to.
    void delayInvoked(float delay, engine::Ref* owner, std::function<void(float)> function);

private:
    UtilSet() = default;

    std::string nextDelayKey();

    static UtilSet* _instance;
    static int delayCounter_;
};

}  // namespace framework
