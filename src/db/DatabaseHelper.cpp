#include "db/DatabaseHelper.h"

#include <vector>

#include "engine/core/FileUtils.h"

namespace db {

DatabaseHelper* DatabaseHelper::_sharedDatabaseHelper = nullptr;

namespace {
engine::FileUtils& files() {
    return *engine::FileUtils::getInstance();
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
    // Written whole or not at all: a cut-off copy, left by a full disk or a kill, would be taken for the database
    // from then on and never be replaced.
    return files().writeFileAtomically(target, data.data(), data.size());
}

std::string DatabaseHelper::databasePath(const std::string& name) const {
    std::string path = files().getWritablePath() + fileName(name);
    return files().isFileExist(path) ? path : "";
}

}  // namespace db
