#pragma once

#include <cstdint>

namespace engine {

// Wall-clock time as the game sees it. Normally the system clock; tests switch it to a virtual clock
// that only moves when they step it, so that minutes of play pass in moments and every run is the same.
class Clock {
public:
    // Seconds since the Unix epoch.
    static double now();
    // Seconds since an arbitrary fixed point, never going backwards.
    static double monotonic();

    static void useVirtual(double startEpochSeconds);
    static void useSystem();
    static bool isVirtual();
    static void advance(double seconds);
};

}  // namespace engine
