/*
 * Reduces samples to a median or percentile and reads this process's memory figures from the
 * kernel.
 */
#include "Figures.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

namespace figures {

double median(std::vector<double> values) {
    return percentile(std::move(values), 0.5);
}

double percentile(std::vector<double> values, double share) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    // Picks the nearest rank without interpolating: for four values and 0.5, 1.5 rounds to index
    // 2, the upper middle one.
    auto index = static_cast<std::size_t>(std::lround(share * static_cast<double>(values.size() - 1)));
    return values[std::min(index, values.size() - 1)];
}

double megabytes(const char* statusField) {
    std::ifstream status("/proc/self/status");
    std::string line;
    // The colon keeps a field from matching a longer name that begins alike.
    std::string wanted = std::string(statusField) + ":";
    while (std::getline(status, line)) {
        if (line.rfind(wanted, 0) == 0) return std::strtod(line.c_str() + wanted.size(), nullptr) / 1024;  // kB
    }
    return 0;
}

}  // namespace figures
