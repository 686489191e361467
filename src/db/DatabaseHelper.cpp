#include "db/DatabaseHelper.h"

#include <cstdio>
#include <vector>

#include "engine/core/FileUtils.h"

namespace db {

DatabaseHelper* DatabaseHelper::_sharedDatabaseHelper = nullptr;

namespace {
engine::FileUtils& files() {
    return *engine::FileUtils::getInstance();
}

bool copyInto(const std::string& path, const std::vector<uint8_t>& data) {
    FILE* file = std::fopen(path.c_str(), "w+");
    if (!file) return false;
    bool written = std::fwrite(data.data(), 1, data.size(), file) == data.size();
    // A full disk may show only when the buffered rest is flushed at the close.
    bool closed = std::fclose(file) == 0;
    if (written && closed) return true;
    // A cut-off copy would be taken for the database from then on, and never be replaced.
    std::remove(path.c_str());
    return false;
}
}  // namespace

DatabaseHelper* DatabaseHelper::getInstance() {
    if (!_sharedDatabaseHelper) _sharedDatabaseHelper = new DatabaseHelper();
    return _sharedDatabaseHelper;
}

std::string DatabaseHelper::fileName(const std::string& path) const {
    return path.substr(path.rfind('/') + 1);
}

bool DatabaseHelper::createDatabase(const std::string& name) const {
    std::string target = files().getWritablePath() + fileName(name);
    // The packaged file is looked up by the name as given: its own folder plus its file name.
    const std::string& source = name;
    if (!files().isFileExist(source)) return false;
    if (files().isFileExist(target)) return true;
    std::vector<uint8_t> data = files().getDataFromFile(source);
    if (data.empty()) return false;
    return copyInto(target, data);
}

std::string DatabaseHelper::databasePath(const std::string& name) const {
    std::string path = files().getWritablePath() + fileName(name);
    return files().isFileExist(path) ? path : "";
}

}  // namespace db
