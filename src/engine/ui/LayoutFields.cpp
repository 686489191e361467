#include "engine/ui/LayoutFields.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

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
    std::string text = value.dump();
    return text.size() < 40 ? text : text.substr(0, 37) + "...";
}

[[noreturn]] void expected(const std::string& where, const std::string& wanted, const json& value) {
    throw LayoutError(where, "expected " + wanted + ", got " + describe(value));
}

std::string fieldAt(const std::string& where, const char* key) {
    return where.empty() ? std::string(key) : where + "." + key;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool parseColour(const std::string& text, Color4B& colour) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return false;
    uint8_t channels[4] = {255, 255, 255, 255};
    for (std::size_t i = 0; i * 2 + 1 < text.size(); ++i) {
        int high = hexDigit(text[1 + i * 2]), low = hexDigit(text[2 + i * 2]);
        if (high < 0 || low < 0) return false;
        channels[i] = static_cast<uint8_t>(high * 16 + low);
    }
    colour = {channels[0], channels[1], channels[2], channels[3]};
    return true;
}

bool isRelativePath(const std::string& path) {
    if (path.empty() || path[0] == '/' || path.find('\\') != std::string::npos) return false;
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        if (path.compare(start, end - start, "..") == 0 && end - start == 2) return false;
        start = end + 1;
    }
    return true;
}

}  // namespace

std::string indexed(const std::string& where, std::size_t index) {
    return where + "[" + std::to_string(index) + "]";
}

LayoutFields::LayoutFields(const json& object, std::string where) : object_(object), where_(std::move(where)) {
    if (!object_.is_object()) expected(where_, "an object", object_);
}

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
    return fieldAt(where_, key);
}

// --- Values -------------------------------------------------------------------------------------

float LayoutFields::numberValue(const json& value, const std::string& where, float lowest, float highest) {
    if (!value.is_number()) expected(where, "a number", value);
    double number = value.get<double>();
    if (!std::isfinite(number)) expected(where, "a number", value);
    if (number < lowest || number > highest) {
        throw LayoutError(
            where, describe(value) + " is out of range (" + json(lowest).dump() + " to " + json(highest).dump() + ")");
    }
    return static_cast<float>(number);
}

int LayoutFields::integerValue(const json& value, const std::string& where, int lowest, int highest) {
    if (!value.is_number_integer()) expected(where, "a whole number", value);
    // Whole numbers above zero come as unsigned, and may not fit a signed one.
    bool inRange = value.is_number_unsigned()
                       ? highest >= 0 && value.get<uint64_t>() <= static_cast<uint64_t>(highest) &&
                             static_cast<int64_t>(value.get<uint64_t>()) >= lowest
                       : value.get<int64_t>() >= lowest && value.get<int64_t>() <= highest;
    if (!inRange) {
        throw LayoutError(where, describe(value) + " is out of range (" + std::to_string(lowest) + " to " +
                                     std::to_string(highest) + ")");
    }
    return static_cast<int>(value.get<int64_t>());
}

bool LayoutFields::booleanValue(const json& value, const std::string& where) {
    if (!value.is_boolean()) expected(where, "true or false", value);
    return value.get<bool>();
}

Vec2 LayoutFields::vec2Value(const json& value, const std::string& where) {
    if (!value.is_array() || value.size() != 2) expected(where, "two numbers [x, y]", value);
    return {numberValue(value[0], indexed(where, 0), -kMostNumber, kMostNumber),
            numberValue(value[1], indexed(where, 1), -kMostNumber, kMostNumber)};
}

std::string LayoutFields::textValue(const json& value, const std::string& where) {
    if (!value.is_string()) expected(where, "a text", value);
    return value.get<std::string>();
}

std::string LayoutFields::nameValue(const json& value, const std::string& where) {
    std::string name = textValue(value, where);
    bool plain = !name.empty();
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
    return {numberValue((*value)[0], indexed(at(key), 0), lowest, highest),
            numberValue((*value)[1], indexed(at(key), 1), lowest, highest)};
}

Color4B LayoutFields::colour(const char* key, Color4B fallback) const {
    const json* value = find(key);
    if (!value) return fallback;
    Color4B colour;
    if (!value->is_string() || !parseColour(value->get<std::string>(), colour)) {
        expected(at(key), "a colour #rrggbb or #rrggbbaa", *value);
    }
    return colour;
}

const json* LayoutFields::array(const char* key, std::size_t most) const {
    const json* value = find(key);
    if (!value) return nullptr;
    if (!value->is_array()) expected(at(key), "an array", *value);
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
