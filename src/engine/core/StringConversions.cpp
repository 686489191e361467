/*
 * Reads numbers without locale or exceptions. Integers are gathered digit by digit and clamped; a
 * point is trimmed, split at its first comma, and each half must be one complete number.
 */
#include "engine/core/StringConversions.h"

#include <charconv>
#include <climits>
#include <cstdint>
#include <optional>

namespace engine {

namespace {
constexpr std::string_view kBlanks = " \t\r\n";

std::string_view trimmed(std::string_view text) {
    std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// The whole of `text` as one number, or nothing. Read without the locale: the data files always use a point.
std::optional<float> wholeNumber(std::string_view text) {
    text = trimmed(text);
    // from_chars accepts a leading minus but not a plus.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    float value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Stopping before the end means stray characters, so "1.5x" gives nothing rather than 1.5.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}
}  // namespace

int intFromString(std::string_view text) {
    std::size_t at = text.find_first_not_of(kBlanks);
    if (at == std::string_view::npos) return 0;
    bool negative = text[at] == '-';
    if (text[at] == '-' || text[at] == '+') ++at;
    int64_t value = 0;
    for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
        value = value * 10 + (text[at] - '0');
        // One past INT_MAX must still be held, since -2147483648 is exactly INT_MIN. Stopping
        // beyond that keeps a long run of digits from overflowing int64_t.
        if (value > static_cast<int64_t>(INT_MAX) + 1) break;
    }
    if (negative) value = -value;
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

Vec2 pointFromString(std::string_view text) {
    text = trimmed(text);
    if (text.size() < 2 || text.front() != '{' || text.back() != '}') return {};
    std::string_view inside = text.substr(1, text.size() - 2);
    std::size_t comma = inside.find(',');
    if (comma == std::string_view::npos) return {};
    std::optional<float> x = wholeNumber(inside.substr(0, comma));
    // With "{1,2,3}" this half is "2,3", which is no single number, so the result is (0, 0).
    std::optional<float> y = wholeNumber(inside.substr(comma + 1));
    if (!x || !y) return {};
    return {*x, *y};
}

}  // namespace engine
