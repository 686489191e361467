#include "engine/core/Clock.h"

#include <chrono>

namespace engine {

namespace {
bool virtualClock = false;
double virtualNow = 0;
double virtualStart = 0;
}  // namespace

double Clock::now() {
    if (virtualClock) return virtualNow;
    using namespace std::chrono;
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

double Clock::monotonic() {
    if (virtualClock) return virtualNow - virtualStart;
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

void Clock::useVirtual(double startEpochSeconds) {
    virtualClock = true;
    virtualNow = virtualStart = startEpochSeconds;
}

void Clock::useSystem() {
    virtualClock = false;
}

bool Clock::isVirtual() {
    return virtualClock;
}

void Clock::advance(double seconds) {
    if (virtualClock && seconds > 0) virtualNow += seconds;
}

}  // namespace engine
