#pragma once

#include <functional>
#include <string>

namespace framework {

// One-shot calls on the engine scheduler, not tied to any node: they fire whatever scene is running by then.
class DelayedCall {
public:
    // Runs `function` once with the elapsed time, `delay` seconds from now, under `key` for `target`; it starts
    // paused when the director is paused now. An empty function schedules nothing.
    static void schedule(void* target, const std::string& key, float delay, std::function<void(float)> function);
    // prefix followed by the number, the keys the helpers count with.
    static std::string numberedKey(const std::string& prefix, long number);
};

}  // namespace framework
