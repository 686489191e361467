/*
 * Reads a parsed JSON tree through light handles, each made of a pointer to a node and the path
 * that led there. JsonReader owns the tree and the first problem; a JsonValue only borrows both,
 * so the reader must outlive its values. Each typed read gives its fallback when the node is
 * absent or a problem is already recorded; otherwise it checks type and range and reports a
 * mismatch through fail, under its own path. One failure therefore quiets all later reads, and the
 * loader checks the reader once at the end.
 */
#include "engine/core/JsonReader.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace engine {

using json = nlohmann::json;

// Complete only in this file, so the constructor and destructor, which create and delete it
// through unique_ptr, have to be defined here too.
struct JsonReader::Document {
    json root;
};

namespace {
// The cast holds only because root, the two operator[] and forEachField store nothing but
// addresses of json nodes. The pointer must not be null, so callers test value_ first.
const json& as(const void* value) {
    return *static_cast<const json*>(value);
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

std::string fieldPath(const std::string& where, const std::string& key) {
    return where.empty() ? key : where + "." + key;
}

std::string indexPath(const std::string& where, std::size_t index) {
    return where + "[" + std::to_string(index) + "]";
}

bool parseHexColour(const std::string& text, std::array<uint8_t, 4>& channels) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return false;
    std::array<uint8_t, 4> read{255, 255, 255, 255};
    // Seven characters give i = 0 to 2 and leave alpha at 255; nine let i reach 3 and replace it.
    // "#ff8000" reads 15 * 16 + 15 = 255, then 128, then 0.
    for (std::size_t i = 0; i * 2 + 1 < text.size(); ++i) {
        int high = hexDigit(text[1 + i * 2]), low = hexDigit(text[2 + i * 2]);
        if (high < 0 || low < 0) return false;
        read[i] = static_cast<uint8_t>(high * 16 + low);
    }
    channels = read;
    return true;
}

// The value must already be known to be an integer: a fraction would be cut off and a string would
// throw. In the unsigned case highest >= 0 is tested first, because a negative bound cast to
// uint64_t would turn huge and admit everything. Once the value is at most highest, its cast to
// int64_t for the lower bound is exact.
std::optional<int> integerWithin(const json& value, int lowest, int highest) {
    // Whole numbers above zero come as unsigned, and may not fit a signed one.
    bool inRange = value.is_number_unsigned()
                       ? highest >= 0 && value.get<uint64_t>() <= static_cast<uint64_t>(highest) &&
                             static_cast<int64_t>(value.get<uint64_t>()) >= lowest
                       : value.get<int64_t>() >= lowest && value.get<int64_t>() <= highest;
    if (!inRange) return std::nullopt;
    return static_cast<int>(value.get<int64_t>());
}

JsonReader::JsonReader(const std::string& text) : document_(std::make_unique<Document>()) {
    // With exceptions switched off, broken text comes back as a discarded value, which becomes the
    // first problem.
    document_->root = json::parse(text, nullptr, false);
    if (document_->root.is_discarded()) problem_ = "top: cut off or not JSON";
}

JsonReader::~JsonReader() = default;

JsonValue JsonReader::root() {
    return {this, ok() ? &document_->root : nullptr, ""};
}

void JsonReader::fail(const std::string& where, const std::string& reason) {
    // Only the first problem is kept. The text is never empty, because of the ": " in it, so ok()
    // turns false here for good.
    if (problem_.empty()) problem_ = (where.empty() ? "top" : where) + ": " + reason;
}

bool JsonValue::good() const {
    return reader_->ok();
}

void JsonValue::fail(const std::string& reason) const {
    reader_->fail(where_, reason);
}

// This and the two tests below ignore earlier failures and are false for an absent value. A null
// written in the file is a present value, not an absent one.
bool JsonValue::isNull() const {
    return value_ && as(value_).is_null();
}

bool JsonValue::isText() const {
    return value_ && as(value_).is_string();
}

bool JsonValue::isObject() const {
    return value_ && as(value_).is_object();
}

JsonValue JsonValue::operator[](const char* key) const {
    std::string path = fieldPath(where_, key);
    // An absent parent gives an absent child without failing, yet the path still grows: reading
    // "b" of a missing "a" carries "a.b".
    if (!value_ || !ok()) return {reader_, nullptr, path};
    const json& self = as(value_);
    if (!self.is_object()) {
        fail("must be an object");
        return {reader_, nullptr, path};
    }
    auto it = self.find(key);
    // The address stays valid as long as the reader lives, since the tree is not changed after the
    // constructor.
    return {reader_, it == self.end() ? nullptr : &*it, path};
}

JsonValue JsonValue::need(const char* key) const {
    JsonValue field = (*this)[key];
    // Nothing is reported when the parent itself is absent, so an optional object may have
    // required fields. If the parent is not an object, operator[] has already recorded that and
    // this message is dropped.
    if (!field.exists() && value_) field.fail("is missing");
    return field;
}

std::size_t JsonValue::list(std::size_t most) const {
    if (!value_ || !ok()) return 0;
    const json& self = as(value_);
    if (!self.is_array()) {
        fail("must be an array");
        return 0;
    }
    if (self.size() > most) {
        fail("holds " + std::to_string(self.size()) + " entries, more than " + std::to_string(most));
        return 0;
    }
    return self.size();
}

JsonValue JsonValue::operator[](std::size_t index) const {
    std::string path = indexPath(where_, index);
    // An index past the end, or a value that is not an array, gives an absent value without
    // failing; list is what reports a wrong type.
    if (!value_ || !ok() || !as(value_).is_array() || index >= as(value_).size()) return {reader_, nullptr, path};
    return {reader_, &as(value_)[index], path};
}

void JsonValue::forEachField(std::size_t most, const std::function<void(const std::string&, JsonValue)>& visit) const {
    if (!value_ || !ok()) return;
    const json& self = as(value_);
    if (!self.is_object()) return fail("must be an object");
    if (self.size() > most) {
        return fail("holds " + std::to_string(self.size()) + " fields, more than " + std::to_string(most));
    }
    // Testing ok() on each round ends the walk as soon as a visitor records a problem.
    for (auto it = self.begin(); it != self.end() && ok(); ++it) {
        visit(it.key(), JsonValue{reader_, &it.value(), fieldPath(where_, it.key())});
    }
}

float JsonValue::number(float fallback) const {
    if (!value_ || !ok()) return fallback;
    const json& self = as(value_);
    if (!self.is_number()) {
        fail("must be a number");
        return fallback;
    }
    double value = self.get<double>();
    // The limit lies well below the largest float, so the cast further down cannot overflow.
    if (!std::isfinite(value) || std::fabs(value) > 1e30) {
        fail("is not a usable number");
        return fallback;
    }
    return static_cast<float>(value);
}

float JsonValue::number(float fallback, float least, float most) const {
    float value = number(fallback);
    // The fallback of an absent value is not held to the bounds. If the type check has already
    // failed, ok() is false and no second check is made.
    if (value_ && ok() && (value < least || value > most)) {
        fail("must lie between " + std::to_string(least) + " and " + std::to_string(most));
        return fallback;
    }
    return value;
}

int JsonValue::integer(int fallback, int least, int most) const {
    if (!value_ || !ok()) return fallback;
    const json& self = as(value_);
    // A value that is no number becomes 0.5, which fails the test below, so "3" in quotes and 3.5
    // give the same message while 3.0 passes.
    double value = self.is_number() ? self.get<double>() : 0.5;
    if (value != std::floor(value)) {
        fail("must be a whole number");
        return fallback;
    }
    if (value < least || value > most) {
        fail("must lie between " + std::to_string(least) + " and " + std::to_string(most));
        return fallback;
    }
    return static_cast<int>(value);
}

int JsonValue::strictInteger(int fallback, int least, int most) const {
    if (!value_ || !ok()) return fallback;
    const json& self = as(value_);
    if (!self.is_number_integer()) {
        fail("must be a whole number");
        return fallback;
    }
    std::optional<int> value = integerWithin(self, least, most);
    if (!value) {
        fail("must lie between " + std::to_string(least) + " and " + std::to_string(most));
        return fallback;
    }
    return *value;
}

bool JsonValue::boolean(bool fallback) const {
    if (!value_ || !ok()) return fallback;
    if (!as(value_).is_boolean()) {
        fail("must be true or false");
        return fallback;
    }
    return as(value_).get<bool>();
}

std::string JsonValue::text(const std::string& fallback) const {
    if (!value_ || !ok()) return fallback;
    if (!as(value_).is_string()) {
        fail("must be a text");
        return fallback;
    }
    return as(value_).get<std::string>();
}

Vec2 JsonValue::pair(Vec2 fallback) const {
    if (!value_ || !ok()) return fallback;
    const json& self = as(value_);
    if (!self.is_array() || self.size() != 2) {
        fail("must be two numbers [x, y]");
        return fallback;
    }
    // The explicit size_t selects the index overload; a plain 0 could also mean a null const
    // char*.
    Vec2 value{(*this)[std::size_t{0}].number(), (*this)[std::size_t{1}].number()};
    // One bad entry discards both: [1, "a"] gives the whole fallback, not (1, 0), and the problem
    // names entry [1].
    return ok() ? value : fallback;
}

Size JsonValue::positiveSize(Size fallback) const {
    Vec2 value = pair(Vec2(fallback));
    if (value_ && ok() && (value.x <= 0 || value.y <= 0)) {
        fail("must be two positive numbers [w, h]");
        return fallback;
    }
    return Size(value);
}

Color4F JsonValue::color(Color4F fallback) const {
    if (!value_ || !ok()) return fallback;
    std::array<uint8_t, 4> channels{};
    // The type is tested first because get<std::string> throws on anything but a string.
    if (!as(value_).is_string() || !parseHexColour(as(value_).get<std::string>(), channels)) {
        fail("must be a colour #rrggbb or #rrggbbaa");
        return fallback;
    }
    auto unit = [](uint8_t channel) { return static_cast<float>(channel) / 255.0f; };
    return {unit(channels[0]), unit(channels[1]), unit(channels[2]), unit(channels[3])};
}

}  // namespace engine
