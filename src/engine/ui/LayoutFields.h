#pragma once

#include <cstddef>
#include <nlohmann/json_fwd.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/JsonReader.h"

namespace engine::ui {

// Where in a layout file something is wrong, and what. Thrown while a file is read and caught where
// LayoutReader takes the file in: it never leaves the loader.
class LayoutError : public std::runtime_error {
public:
    LayoutError(const std::string& where, const std::string& reason)
        : std::runtime_error((where.empty() ? std::string("top") : where) + ": " + reason) {}
};

// The fields of one object of a layout file, each read with its type and range checked (colours, whole
// numbers and places by the same checks as JsonReader's). A field left out gives the fallback; a field of the
// wrong kind throws LayoutError. Places read "root.children[2].size".
class LayoutFields {
public:
    static constexpr float kMostNumber = 1e30f;

    LayoutFields(const nlohmann::json& object, std::string where);

    bool has(const char* key) const;
    // Throws unless the field is there.
    void require(const char* key) const;
    std::string at(const char* key) const;

    float number(const char* key, float fallback, float lowest = -kMostNumber, float highest = kMostNumber) const;
    int integer(const char* key, int fallback, int lowest, int highest) const;
    bool boolean(const char* key, bool fallback) const;
    std::string text(const char* key, const std::string& fallback) const;
    // One of `choices`, as its index.
    std::size_t choice(const char* key, const std::vector<const char*>& choices, std::size_t fallback) const;
    // A relative file name of the pack; "" when left out.
    std::string path(const char* key) const;
    std::string requiredPath(const char* key) const;
    Vec2 vec2(const char* key, Vec2 fallback) const;
    Size size(const char* key, Size fallback, float lowest, float highest) const;
    Color4B colour(const char* key, Color4B fallback) const;
    // Null when left out; an array of at most `most` entries otherwise.
    const nlohmann::json* array(const char* key, std::size_t most) const;
    // Null when left out; an object otherwise.
    const nlohmann::json* object(const char* key) const;

    // The same checks for a value on its own (the value of a key, say).
    static float numberValue(const nlohmann::json& value, const std::string& where, float lowest, float highest);
    static int integerValue(const nlohmann::json& value, const std::string& where, int lowest, int highest);
    static bool booleanValue(const nlohmann::json& value, const std::string& where);
    static Vec2 vec2Value(const nlohmann::json& value, const std::string& where);
    static std::string textValue(const nlohmann::json& value, const std::string& where);
    static std::string nameValue(const nlohmann::json& value, const std::string& where);

private:
    const nlohmann::json* find(const char* key) const;
    const nlohmann::json& required(const char* key) const;

    const nlohmann::json& object_;
    std::string where_;
};

}  // namespace engine::ui
