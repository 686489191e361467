/*
 * Parses a JSON text and hands out values that are checked as they are read. The reader owns the
 * parsed document, and each DataValue holds the reader, a pointer into the document and the path
 * that led there, so the reader must outlive its values. The first problem is kept and later reads
 * give their fallbacks, which lets a caller read straight through and test for trouble at the end.
 * An absent field is a value with a null pointer, and only need() makes a problem of it.
 */
#include "engine/animation/DataReader.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace engine {

using json = nlohmann::json;

// Defined here, so the JSON library is needed by this source alone.
struct DataReader::Document {
    json root;
};

namespace {
const json& as(const void* value) {
    return *static_cast<const json*>(value);
}

std::string fieldPath(const std::string& where, const std::string& key) {
    return where.empty() ? key : where + "." + key;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// "#ff8000" gives 1, about 0.502, 0 and an alpha of 1; two more digits would set the alpha. On a
// bad text the colour is left untouched.
bool parseColor(const std::string& text, Color4F& color) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return false;
    float channels[4] = {1, 1, 1, 1};
    for (std::size_t i = 1, c = 0; i < text.size(); i += 2, ++c) {
        int high = hexDigit(text[i]), low = hexDigit(text[i + 1]);
        if (high < 0 || low < 0) return false;
        channels[c] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    color = {channels[0], channels[1], channels[2], channels[3]};
    return true;
}
}  // namespace

DataReader::DataReader(const std::string& text) : document_(std::make_unique<Document>()) {
    // The last two arguments mean no callback and no exceptions, so a bad text gives a discarded
    // value instead of a throw.
    document_->root = json::parse(text, nullptr, false);
    if (document_->root.is_discarded()) problem_ = "top: cut off or not JSON";
}

// Must stand where Document is complete, because the unique_ptr deletes it here.
DataReader::~DataReader() = default;

DataValue DataReader::root() {
    return {this, ok() ? &document_->root : nullptr, ""};
}

// Only the first problem is kept, with its place in front, as in "pages[2].size: is missing".
void DataReader::fail(const std::string& where, const std::string& reason) {
    if (problem_.empty()) problem_ = (where.empty() ? "top" : where) + ": " + reason;
}

bool DataValue::good() const {
    return reader_->ok();
}

void DataValue::fail(const std::string& reason) const {
    reader_->fail(where_, reason);
}

// A null in the file is a value that is present, so the typed reads refuse it rather than take
// their fallback quietly.
bool DataValue::isNull() const {
    return value_ && as(value_).is_null();
}

bool DataValue::isText() const {
    return value_ && as(value_).is_string();
}

DataValue DataValue::operator[](const char* key) const {
    // The path is built even for an absent field, so that a later fail() can name it.
    std::string path = fieldPath(where_, key);
    if (!value_ || !ok()) return {reader_, nullptr, path};
    const json& self = as(value_);
    if (!self.is_object()) {
        fail("must be an object");
        return {reader_, nullptr, path};
    }
    auto it = self.find(key);
    return {reader_, it == self.end() ? nullptr : &*it, path};
}

// Silent when the parent itself is absent, so required fields of an optional object are demanded
// only if the object is there.
DataValue DataValue::need(const char* key) const {
    DataValue field = (*this)[key];
    if (!field.exists() && value_) field.fail("is missing");
    return field;
}

// A list that is too long fails and also counts as 0, so a loop over the count does not run at
// all.
std::size_t DataValue::list(std::size_t most) const {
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

// An index past the end gives an absent value and no problem; callers that need an exact length
// test list() themselves.
DataValue DataValue::operator[](std::size_t index) const {
    std::string path = where_ + "[" + std::to_string(index) + "]";
    if (!value_ || !ok() || !as(value_).is_array() || index >= as(value_).size()) return {reader_, nullptr, path};
    return {reader_, &as(value_)[index], path};
}

// The library keeps an object's fields sorted by key, so visits follow that order and not the
// file's. They stop after the first problem.
void DataValue::forEachField(std::size_t most, const std::function<void(const std::string&, DataValue)>& visit) const {
    if (!value_ || !ok()) return;
    const json& self = as(value_);
    if (!self.is_object()) return fail("must be an object");
    if (self.size() > most) {
        return fail("holds " + std::to_string(self.size()) + " fields, more than " + std::to_string(most));
    }
    for (auto it = self.begin(); it != self.end() && ok(); ++it) {
        visit(it.key(), DataValue{reader_, &it.value(), fieldPath(where_, it.key())});
    }
}

float DataValue::number(float fallback) const {
    if (!value_ || !ok()) return fallback;
    const json& self = as(value_);
    if (!self.is_number()) {
        fail("must be a number");
        return fallback;
    }
    double value = self.get<double>();
    // The bound keeps the value well inside a float's range, about 3.4e38, before the cast.
    if (!std::isfinite(value) || std::fabs(value) > 1e30) {
        fail("is not a usable number");
        return fallback;
    }
    return static_cast<float>(value);
}

float DataValue::number(float fallback, float least, float most) const {
    float value = number(fallback);
    // The range is tested only for a value from the file, so a fallback may lie outside it.
    if (value_ && ok() && (value < least || value > most)) {
        fail("must lie between " + std::to_string(least) + " and " + std::to_string(most));
        return fallback;
    }
    return value;
}

int DataValue::integer(int fallback, int least, int most) const {
    if (!value_ || !ok()) return fallback;
    const json& self = as(value_);
    // Anything that is not a number becomes 0.5, which fails the whole-number test below. 3.0
    // passes as 3, and 2.5 does not.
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

bool DataValue::boolean(bool fallback) const {
    if (!value_ || !ok()) return fallback;
    if (!as(value_).is_boolean()) {
        fail("must be true or false");
        return fallback;
    }
    return as(value_).get<bool>();
}

std::string DataValue::text(const std::string& fallback) const {
    if (!value_ || !ok()) return fallback;
    if (!as(value_).is_string()) {
        fail("must be a text");
        return fallback;
    }
    return as(value_).get<std::string>();
}

Vec2 DataValue::pair(Vec2 fallback) const {
    if (!value_ || !ok()) return fallback;
    const json& self = as(value_);
    if (!self.is_array() || self.size() != 2) {
        fail("must be two numbers [x, y]");
        return fallback;
    }
    // A bare 0 would be ambiguous here, since it converts to a null key pointer as well as to an
    // index.
    Vec2 value{(*this)[std::size_t{0}].number(), (*this)[std::size_t{1}].number()};
    // One bad number drops both, so a pair never mixes a read value with a fallback.
    return ok() ? value : fallback;
}

Size DataValue::positiveSize(Size fallback) const {
    Vec2 value = pair(Vec2(fallback));
    if (value_ && ok() && (value.x <= 0 || value.y <= 0)) {
        fail("must be two positive numbers [w, h]");
        return fallback;
    }
    return Size(value);
}

Color4F DataValue::color(Color4F fallback) const {
    if (!value_ || !ok()) return fallback;
    Color4F value;
    if (!as(value_).is_string() || !parseColor(as(value_).get<std::string>(), value)) {
        fail("must be a colour #rrggbb or #rrggbbaa");
        return fallback;
    }
    return value;
}

}  // namespace engine
