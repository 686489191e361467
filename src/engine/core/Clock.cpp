#include "engine/core/Clock.h"

#include <chrono>

namespace engine {

namespace {
bool virtualClock = false;
double virtualStart = 0;
// Kept apart from the start: added to an epoch date, a 60th of a second loses a millionth of itself each time.
double virtualElapsed = 0;
}  // namespace

double Clock::now() {
    if (virtualClock) return virtualStart + virtualElapsed;
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

double Clock::monotonic() {
    if (virtualClock) return virtualElapsed;
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

void Clock::useVirtual(double startEpochSeconds) {
    virtualClock = true;
    virtualStart = startEpochSeconds;
    virtualElapsed = 0;
}

void Clock::useSystem() {
    virtualClock = false;
}

bool Clock::isVirtual() {
    return virtualClock;
}

void Clock::advance(double seconds) {
    if (virtualClock && seconds > 0) virtualElapsed += seconds;
}

}  // namespace engine
