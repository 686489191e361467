#pragma once

#include <climits>
#include <cstdlib>

namespace db {

// The number that a text starts with, as atoi reads it ("12ab" is 12, "ab" is 0), but held to the range of
// int: a stored value too large for int must not overflow the conversion.
inline int leadingInt(const char* text) {
    long long value = std::strtoll(text, nullptr, 10);
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

}  // namespace db
