#pragma once

#include <map>
#include <string>

namespace engine {

// Stored settings: a small file in the writable folder. Every set is kept in memory; flush() writes the file
// (to a temporary name, then renamed). A damaged file is set aside under another name, reported, and the
// defaults apply. An unwritable folder is reported and the game goes on with what is in memory.
class UserDefault {
public:
    static UserDefault* getInstance();
    // Forgets what is in memory; the next getInstance() reads the file again.
    static void destroyInstance();

    bool getBoolForKey(const char* key, bool defaultValue = false);
    int getIntegerForKey(const char* key, int defaultValue = 0);
    float getFloatForKey(const char* key, float defaultValue = 0);
    double getDoubleForKey(const char* key, double defaultValue = 0);
    std::string getStringForKey(const char* key, const std::string& defaultValue = "");

    void setBoolForKey(const char* key, bool value);
    void setIntegerForKey(const char* key, int value);
    void setFloatForKey(const char* key, float value);
    void setDoubleForKey(const char* key, double value);
    void setStringForKey(const char* key, const std::string& value);
    void deleteValueForKey(const char* key);

    // Writes the settings file; false when that failed (and it was reported).
    bool flush();
    std::string getFilePath() const;

private:
    UserDefault();
    void load();
    std::map<std::string, std::string> values_;
    bool dirty_ = false;
};

}  // namespace engine
