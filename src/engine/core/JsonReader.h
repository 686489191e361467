#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

namespace engine {

class JsonReader;

// The pieces every reader of our files checks the same way.
// "where.key", or "key" at the top.
std::string fieldPath(const std::string& where, const std::string& key);
// "where[3]"
std::string indexPath(const std::string& where, std::size_t index);
// "#rrggbb" or "#rrggbbaa" into r, g, b, a; alpha ff when left out. False, leaving `channels` alone, otherwise.
bool parseHexColour(const std::string& text, std::array<uint8_t, 4>& channels);
// A value written as a whole number (no fraction), if it lies within the bounds.
std::optional<int> integerWithin(const nlohmann::json& value, int lowest, int highest);

// One value of a document being read, or nothing when the field is absent. Every read checks the value; the
// first that fails records where and why in its reader and gives the neutral value, so that a loader reads
// straight on and asks the reader once whether the file was good.
class JsonValue {
public:
    bool exists() const { return value_ != nullptr; }
    bool isNull() const;
    bool isText() const;
    bool isObject() const;

    // A field of an object (absent when missing); reading a field of something else fails.
    JsonValue operator[](const char* key) const;
    // The same, but a missing field fails.
    JsonValue need(const char* key) const;
    // The entries of a list, at most `most`: 0 when absent, failing when not a list or longer.
    std::size_t list(std::size_t most) const;
    JsonValue operator[](std::size_t index) const;
    // Every field of an object, at most `most`, in the order of their names; absent gives none.
    void forEachField(std::size_t most, const std::function<void(const std::string&, JsonValue)>& visit) const;

    // Absent values give the fallback; present ones must have the right type and lie within the bounds.
    float number(float fallback = 0) const;
    float number(float fallback, float least, float most) const;
    // Any number of a whole value, 3.0 as well as 3.
    int integer(int fallback, int least, int most) const;
    // Only a number written as a whole one: 3 but not 3.0.
    int strictInteger(int fallback, int least, int most) const;
    bool boolean(bool fallback) const;
    std::string text(const std::string& fallback = "") const;
    Vec2 pair(Vec2 fallback) const;  // [x, y]
    Size positiveSize(Size fallback) const;
    Color4F color(Color4F fallback) const;  // "#rrggbb" or "#rrggbbaa"

    void fail(const std::string& reason) const;
    const std::string& where() const { return where_; }
    // Whether nothing in the document has failed so far.
    bool good() const;

private:
    friend class JsonReader;
    JsonValue(JsonReader* reader, const void* value, std::string where)
        : reader_(reader), value_(value), where_(std::move(where)) {}
    bool ok() const { return good(); }

    JsonReader* reader_;
    const void* value_;
    std::string where_;
};

// A JSON document and the first problem found in it.
class JsonReader {
public:
    explicit JsonReader(const std::string& text);
    ~JsonReader();
    JsonReader(const JsonReader&) = delete;
    JsonReader& operator=(const JsonReader&) = delete;

    JsonValue root();
    bool ok() const { return problem_.empty(); }
    const std::string& problem() const { return problem_; }
    void fail(const std::string& where, const std::string& reason);

private:
    struct Document;
    std::unique_ptr<Document> document_;
    std::string problem_;
};

}  // namespace engine
