/*
 * Reads typed values out of one JSON object and turns each mistake into a LayoutError that names
 * the place and the value found. The getters look the key up with find, return the fallback
 * unchecked when it is absent, and otherwise hand the value to a static check that also works on
 * its own. The object is held by reference, so the parsed document has to outlive the reader and
 * the pointers that array and object return.
 */
#include "engine/ui/LayoutFields.h"

#include <array>
#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>

namespace engine::ui {

using json = nlohmann::json;

namespace {

std::string describe(const json& value) {
    switch (value.type()) {
        case json::value_t::object:
            return "an object";
        case json::value_t::array:
            return "an array";
        case json::value_t::null:
            return "null";
        default:
            break;
    }
    // Keeps messages short: a dump of 39 characters is shown whole, while one of 40 or more
    // becomes its first 37 plus three dots.
    std::string text = value.dump();
    return text.size() < 40 ? text : text.substr(0, 37) + "...";
}

// Being noreturn lets callers such as choice end with this call without returning a value.
[[noreturn]] void expected(const std::string& where, const std::string& wanted, const json& value) {
    throw LayoutError(where, "expected " + wanted + ", got " + describe(value));
}

// Accepts a path with forward slashes that neither starts at the root nor has a ".." segment.
// Segments are compared whole, so "a..b/c" passes while "a/../b" and "a/.." are refused.
bool isRelativePath(const std::string& path) {
    if (path.empty() || path[0] == '/' || path.find('\\') != std::string::npos) return false;
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        if (path.compare(start, end - start, "..") == 0 && end - start == 2) return false;
        // After the last segment this becomes size + 1, which ends the loop; a trailing slash just
        // gives one more, empty segment.
        start = end + 1;
    }
    return true;
}

}  // namespace

LayoutFields::LayoutFields(const json& object, std::string where) : object_(object), where_(std::move(where)) {
    // Uses where_ because the parameter has already been moved from.
    if (!object_.is_object()) expected(where_, "an object", object_);
}

// A field set to null counts as present, so it fails its type check instead of giving the
// fallback.
const json* LayoutFields::find(const char* key) const {
    auto it = object_.find(key);
    return it == object_.end() ? nullptr : &*it;
}

const json& LayoutFields::required(const char* key) const {
    const json* value = find(key);
    if (!value) throw LayoutError(at(key), "is missing");
    return *value;
}

bool LayoutFields::has(const char* key) const {
    return find(key) != nullptr;
}

void LayoutFields::require(const char* key) const {
    required(key);
}

std::string LayoutFields::at(const char* key) const {
    return fieldPath(where_, key);
}

// --- Values -------------------------------------------------------------------------------------

float LayoutFields::numberValue(const json& value, const std::string& where, float lowest, float highest) {
    if (!value.is_number()) expected(where, "a number", value);
    double number = value.get<double>();
    // NaN would slip through the range test below, since both of its comparisons are false for it.
    if (!std::isfinite(number)) expected(where, "a number", value);
    // Compared as double, before narrowing: 1e39 is refused here, whereas the cast to float would
    // overflow.
    if (number < lowest || number > highest) {
        throw LayoutError(
            where, describe(value) + " is out of range (" + json(lowest).dump() + " to " + json(highest).dump() + ")");
    }
    return static_cast<float>(number);
}

int LayoutFields::integerValue(const json& value, const std::string& where, int lowest, int highest) {
    // Goes by how the number is written: 3 is accepted, but 3.0 is parsed as floating point and
    // refused.
    if (!value.is_number_integer()) expected(where, "a whole number", value);
    std::optional<int> number = integerWithin(value, lowest, highest);
    if (!number) {
        throw LayoutError(where, describe(value) + " is out of range (" + std::to_string(lowest) + " to " +
                                     std::to_string(highest) + ")");
    }
    return *number;
}

bool LayoutFields::booleanValue(const json& value, const std::string& where) {
    if (!value.is_boolean()) expected(where, "true or false", value);
    return value.get<bool>();
}

Vec2 LayoutFields::vec2Value(const json& value, const std::string& where) {
    if (!value.is_array() || value.size() != 2) expected(where, "two numbers [x, y]", value);
    return {numberValue(value[0], indexPath(where, 0), -kMostNumber, kMostNumber),
            numberValue(value[1], indexPath(where, 1), -kMostNumber, kMostNumber)};
}

std::string LayoutFields::textValue(const json& value, const std::string& where) {
    if (!value.is_string()) expected(where, "a text", value);
    return value.get<std::string>();
}

std::string LayoutFields::nameValue(const json& value, const std::string& where) {
    std::string name = textValue(value, where);
    bool plain = !name.empty();
    // Refuses control characters. The bytes are taken as unsigned so that UTF-8 bytes from 0x80 up
    // pass; as signed chars they would be negative and fail.
    for (unsigned char c : name) plain = plain && c >= 0x20;
    if (!plain) expected(where, "a name", value);
    return name;
}

// --- Fields -------------------------------------------------------------------------------------

float LayoutFields::number(const char* key, float fallback, float lowest, float highest) const {
    const json* value = find(key);
    return value ? numberValue(*value, at(key), lowest, highest) : fallback;
}

int LayoutFields::integer(const char* key, int fallback, int lowest, int highest) const {
    const json* value = find(key);
    return value ? integerValue(*value, at(key), lowest, highest) : fallback;
}

bool LayoutFields::boolean(const char* key, bool fallback) const {
    const json* value = find(key);
    return value ? booleanValue(*value, at(key)) : fallback;
}

std::string LayoutFields::text(const char* key, const std::string& fallback) const {
    const json* value = find(key);
    return value ? textValue(*value, at(key)) : fallback;
}

// Returns the position in `choices`, which callers cast to an enum, so the order of the list
// matters. The match is exact, including case; a value that is not a string ends in the same error
// as an unknown name.
std::size_t LayoutFields::choice(const char* key, const std::vector<const char*>& choices, std::size_t fallback) const {
    const json* value = find(key);
    if (!value) return fallback;
    if (value->is_string()) {
        const std::string& text = value->get_ref<const std::string&>();
        for (std::size_t i = 0; i < choices.size(); ++i) {
            if (text == choices[i]) return i;
        }
    }
    std::string names;
    for (const char* choice : choices) names += (names.empty() ? "" : ", ") + std::string(choice);
    expected(at(key), "one of " + names, *value);
}

std::string LayoutFields::path(const char* key) const {
    // An empty result can only mean that the field was left out, because a field holding "" is
    // refused by requiredPath.
    return has(key) ? requiredPath(key) : std::string();
}

std::string LayoutFields::requiredPath(const char* key) const {
    const json& value = required(key);
    if (!value.is_string() || !isRelativePath(value.get_ref<const std::string&>())) {
        expected(at(key), "a relative file name", value);
    }
    return value.get<std::string>();
}

Vec2 LayoutFields::vec2(const char* key, Vec2 fallback) const {
    const json* value = find(key);
    return value ? vec2Value(*value, at(key)) : fallback;
}

Size LayoutFields::size(const char* key, Size fallback, float lowest, float highest) const {
    const json* value = find(key);
    if (!value) return fallback;
    if (!value->is_array() || value->size() != 2) expected(at(key), "two numbers [w, h]", *value);
    // Each entry is checked under its own index, so a bad height is reported at entry 1 of the
    // field rather than at the whole pair.
    return {numberValue((*value)[0], indexPath(at(key), 0), lowest, highest),
            numberValue((*value)[1], indexPath(at(key), 1), lowest, highest)};
}

Color4B LayoutFields::colour(const char* key, Color4B fallback) const {
    const json* value = find(key);
    if (!value) return fallback;
    std::array<uint8_t, 4> channels{};
    if (!value->is_string() || !parseHexColour(value->get<std::string>(), channels)) {
        expected(at(key), "a colour #rrggbb or #rrggbbaa", *value);
    }
    return {channels[0], channels[1], channels[2], channels[3]};
}

const json* LayoutFields::array(const char* key, std::size_t most) const {
    const json* value = find(key);
    if (!value) return nullptr;
    if (!value->is_array()) expected(at(key), "an array", *value);
    // Limits the count before a caller starts looping over the entries; exactly `most` entries are
    // still accepted.
    if (value->size() > most) {
        throw LayoutError(at(key),
                          "holds " + std::to_string(value->size()) + " entries, more than " + std::to_string(most));
    }
    return value;
}

const json* LayoutFields::object(const char* key) const {
    const json* value = find(key);
    if (value && !value->is_object()) expected(at(key), "an object", *value);
    return value;
}

}  // namespace engine::ui
