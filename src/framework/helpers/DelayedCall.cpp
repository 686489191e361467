/*
 * Puts one-shot functions on the engine scheduler under a target and a key; a caller that counts
 * up through numberedKey gives each of its pending calls a key of its own.
 */
#include "framework/helpers/DelayedCall.h"

#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"

namespace framework {

void DelayedCall::schedule(void* target, const std::string& key, float delay, std::function<void(float)> function) {
    if (!function) return;
    auto* director = engine::Director::getInstance();
    director->getScheduler()->schedule(std::move(function), target, 0, 0, delay, director->isPaused(), key);
}

std::string DelayedCall::numberedKey(const std::string& prefix, long number) {
    return prefix + std::to_string(number);
}

}  // namespace framework
