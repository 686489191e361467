#pragma once

namespace framework {

// Draws from the process-wide 48-bit generator that all the helpers share, so that one reseed is felt by all.
class RandomDraw {
public:
    // What a range given upside down logs.
    static constexpr const char* kRangeMessage = "最小值大于最大值错误";

    // A non-negative 31-bit number.
    static long draw();
    // min to max, both included; min when max is below it.
    static int between(int min, int max);
    // Multiples of 1/10^digits from min to max, both included; min when max is below it or the grid is too fine
    // to count.
    static float onGrid(float min, float max, float digits);
    static bool percent(float probability);
    // Seeds from the microseconds of the time of day.
    static void reseed();
    // True, after logging the failed assertion, when max is below min.
    static bool isUpsideDown(double min, double max);
};

}  // namespace framework
