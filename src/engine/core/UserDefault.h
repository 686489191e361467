#pragma once

#include <map>
#include <string>
#include <variant>

namespace engine {

// Stored settings: a small JSON file ("settings.json") in the writable folder, read on first use.
// Every set changes memory and marks the settings dirty; flush() writes the file (to a temporary name,
// then renamed, so a kill leaves the old settings or the new ones), and destroyInstance() writes them too
// when they are dirty. A damaged file is set aside as "settings.json.damaged", reported once, and the
// defaults apply. An unwritable folder is reported once and the game goes on with what is in memory.
// Values keep their type; a number reads back as any number type, a bool or string only as itself.
class UserDefault {
public:
    static constexpr const char* kFileName = "settings.json";
    static constexpr const char* kDamagedSuffix = ".damaged";

    static UserDefault* getInstance();
    // Writes dirty settings, then forgets what is in memory; the next getInstance() reads the file again.
    static void destroyInstance();

    bool getBoolForKey(const char* key, bool defaultValue = false) const;
    int getIntegerForKey(const char* key, int defaultValue = 0) const;
    float getFloatForKey(const char* key, float defaultValue = 0) const;
    double getDoubleForKey(const char* key, double defaultValue = 0) const;
    std::string getStringForKey(const char* key, const std::string& defaultValue = "") const;

    void setBoolForKey(const char* key, bool value);
    void setIntegerForKey(const char* key, int value);
    void setFloatForKey(const char* key, float value);
    void setDoubleForKey(const char* key, double value);
    void setStringForKey(const char* key, const std::string& value);
    void deleteValueForKey(const char* key);

    // Writes the settings file when something changed; false when that failed (reported once).
    bool flush();
    bool isDirty() const { return dirty_; }
    // "" when there is no writable folder.
    std::string getFilePath() const;

    using Value = std::variant<bool, int, double, std::string>;

private:
    UserDefault();
    void load();
    void setAside(const std::string& path, const char* reason);
    void set(const char* key, Value value);
    const Value* find(const char* key) const;

    std::map<std::string, Value> values_;
    bool dirty_ = false;
    bool reportedUnwritable_ = false;
};

}  // namespace engine
