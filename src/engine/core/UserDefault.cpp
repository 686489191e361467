/*
 * Keeps the settings as typed values in memory, loaded from a JSON file when the single instance
 * is made. Setters change only the map and mark it dirty; flush, or destroyInstance on the way
 * out, writes the whole map back. Getters give the caller's default when the key is absent or the
 * stored type does not fit. A file that cannot be understood is renamed if possible, and none of
 * its values are used.
 */
#include "engine/core/UserDefault.h"

#include <sys/stat.h>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/FileUtils.h"
#include "engine/core/Log.h"

namespace engine {

using json = nlohmann::json;

namespace {
UserDefault* instance = nullptr;

bool fileExists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0;
}

// Nothing means the file could not be opened. An empty file gives an empty string, which then
// fails to parse and is treated as damaged.
std::optional<std::string> readWholeFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::optional<UserDefault::Value> valueFromJson(const json& item) {
    if (item.is_boolean()) return UserDefault::Value(item.get<bool>());
    if (item.is_string()) return UserDefault::Value(item.get<std::string>());
    // A whole number beyond int falls through to the double below: 3000000000 is kept as 3e9.
    // Null, arrays and nested objects match nothing and give no value.
    if (item.is_number_integer()) {
        auto number = item.get<long long>();
        if (number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max()) {
            return UserDefault::Value(static_cast<int>(number));
        }
    }
    if (item.is_number()) return UserDefault::Value(item.get<double>());
    return std::nullopt;
}

json valueToJson(const UserDefault::Value& value) {
    // Each alternative becomes its own JSON type, so types survive saving: the double 2.0 is
    // written with its fraction and loads as a double again.
    return std::visit([](const auto& v) { return json(v); }, value);
}

// Lets the number getters read int and double alike; a stored bool or text does not count as a
// number.
std::optional<double> asNumber(const UserDefault::Value* value) {
    if (!value) return std::nullopt;
    if (const int* i = std::get_if<int>(value)) return *i;
    if (const double* d = std::get_if<double>(value)) return *d;
    return std::nullopt;
}
}  // namespace

UserDefault* UserDefault::getInstance() {
    if (!instance) instance = new UserDefault();
    return instance;
}

// Saves pending changes first. Pointers from getInstance are dead afterwards, and the next call
// builds a new instance that loads the file again.
void UserDefault::destroyInstance() {
    if (instance && instance->dirty_) instance->flush();
    delete instance;
    instance = nullptr;
}

UserDefault::UserDefault() {
    load();
}

std::string UserDefault::getFilePath() const {
    const std::string& folder = FileUtils::getInstance()->getWritablePath();
    // An empty result tells load and flush that there is no folder to use. The name is appended as
    // it is, so the folder must end in its own separator.
    return folder.empty() ? "" : folder + kFileName;
}

void UserDefault::load() {
    std::string path = getFilePath();
    if (path.empty() || !fileExists(path)) return;  // first launch: the defaults apply
    std::optional<std::string> text = readWholeFile(path);
    if (!text) {
        ENGINE_WARN("cannot read the settings %s; the defaults apply", path.c_str());
        return;
    }
    json document = json::parse(*text, nullptr, false);
    if (document.is_discarded()) return setAside(path, "not readable JSON");
    if (!document.is_object()) return setAside(path, "not a table of settings");
    // Gathered apart from values_, so one bad setting rejects the whole file instead of leaving
    // half of it loaded.
    std::map<std::string, Value> loaded;
    for (const auto& [key, item] : document.items()) {
        std::optional<Value> value = valueFromJson(item);
        if (!value) return setAside(path, "a setting of the wrong type");
        loaded.emplace(key, std::move(*value));
    }
    values_ = std::move(loaded);
}

void UserDefault::setAside(const std::string& path, const char* reason) {
    std::string aside = path + kDamagedSuffix;
    // Once renamed, the damaged file is out of the way of the next flush, which writes to the
    // original path.
    bool moved = std::rename(path.c_str(), aside.c_str()) == 0;
    std::string outcome = moved ? "set aside as " + aside : std::string("they could not be set aside");
    ENGINE_WARN("the settings %s are damaged (%s); %s, and the defaults apply", path.c_str(), reason, outcome.c_str());
}

// The result points into the map and is good only until that key is deleted or the instance
// destroyed; the getters copy from it at once.
const UserDefault::Value* UserDefault::find(const char* key) const {
    if (!key) return nullptr;
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

void UserDefault::set(const char* key, Value value) {
    if (!key) return;
    values_[key] = std::move(value);
    dirty_ = true;
}

bool UserDefault::getBoolForKey(const char* key, bool defaultValue) const {
    const Value* value = find(key);
    // The type must match exactly: a stored 1 is not taken as true, and the default is returned.
    const bool* stored = value ? std::get_if<bool>(value) : nullptr;
    return stored ? *stored : defaultValue;
}

int UserDefault::getIntegerForKey(const char* key, int defaultValue) const {
    std::optional<double> number = asNumber(find(key));
    // Written as a negated <= so that NaN, which fails every comparison, also gives the default.
    // The check must come before the cast, because converting a double outside the range of int is
    // undefined. Fractions are cut toward zero: 2.9 gives 2.
    if (!number || !(std::fabs(*number) <= std::numeric_limits<int>::max())) return defaultValue;
    return static_cast<int>(*number);
}

float UserDefault::getFloatForKey(const char* key, float defaultValue) const {
    return static_cast<float>(getDoubleForKey(key, defaultValue));
}

double UserDefault::getDoubleForKey(const char* key, double defaultValue) const {
    return asNumber(find(key)).value_or(defaultValue);
}

std::string UserDefault::getStringForKey(const char* key, const std::string& defaultValue) const {
    const Value* value = find(key);
    const std::string* stored = value ? std::get_if<std::string>(value) : nullptr;
    return stored ? *stored : defaultValue;
}

void UserDefault::setBoolForKey(const char* key, bool value) {
    set(key, value);
}

void UserDefault::setIntegerForKey(const char* key, int value) {
    set(key, value);
}

// Stored as a double, one of the two types asNumber looks for. The widening is exact, so
// getFloatForKey returns the same float.
void UserDefault::setFloatForKey(const char* key, float value) {
    set(key, static_cast<double>(value));
}

void UserDefault::setDoubleForKey(const char* key, double value) {
    set(key, value);
}

void UserDefault::setStringForKey(const char* key, const std::string& value) {
    set(key, value);
}

void UserDefault::deleteValueForKey(const char* key) {
    // Deleting a key that is not there leaves the settings unmarked and causes no write.
    if (key && values_.erase(key) > 0) dirty_ = true;
}

bool UserDefault::flush() {
    if (!dirty_) return true;
    // Starting from an object matters when there are no values: a default json would be written as
    // null, which load rejects as not a table.
    json document = json::object();
    for (const auto& [key, value] : values_) document[key] = valueToJson(value);
    // Strings come from the game and may hold bytes that are not UTF-8; saving must not throw over them.
    std::string text = document.dump(2, ' ', false, json::error_handler_t::replace) + "\n";
    std::string path = getFilePath();
    if (!path.empty() && FileUtils::getInstance()->writeFileAtomically(path, text.data(), text.size())) {
        // Cleared only after a successful write, so a failed save is tried again at the next
        // flush.
        dirty_ = false;
        return true;
    }
    // Warns once per instance, however often saving fails.
    if (!reportedUnwritable_) {
        ENGINE_WARN("cannot save the settings to %s; they are kept in memory",
                    path.empty() ? "(no data folder)" : path.c_str());
        reportedUnwritable_ = true;
    }
    return false;
}

}  // namespace engine
