#include "platform/system/QUVFileUtility.h"

#include <cstdio>

#include "platform/system/LocalFiles.h"
#include "platform/system/QUVInternalLibManager.h"

namespace platform {

bool QUVFileUtility::createDirectory(const char* path) {
    return LocalFiles::ensureDirectory(path);
}

std::string QUVFileUtility::getFileDirectory(const std::string& path) {
    return LocalFiles::directoryOf(path);
}

bool QUVFileUtility::isFileExist(const std::string& path) {
    return LocalFiles::opens(path, "r");
}

bool QUVFileUtility::createFile(const std::string& path) {
    return LocalFiles::opens(path, "w");
}

std::string QUVFileUtility::getStoragePath() {
    return QUVInternalLibManager::getInstance()->getSDCardPath();
}

bool QUVFileUtility::get_file_path(const char* dir, const char* name, char* out) {
    out[0] = '\0';
    // No directory at all leaves the name as it is, rather than making it absolute.
    std::string joined = *dir ? LocalFiles::join(dir, name) : std::string(name);
    if (joined.size() + 1 > kPathBufferSize) return false;
    std::snprintf(out, kPathBufferSize, "%s", joined.c_str());
    return true;
}

bool QUVFileUtility::is_dir(const char* path) {
    return LocalFiles::isDirectory(path);
}

bool QUVFileUtility::is_file(const char* path) {
    return LocalFiles::isRegularFile(path);
}

// Children are named in the fixed buffer: one whose path does not fit is left, and counts as not removed.
bool QUVFileUtility::removeDir(const std::string& path) {
    return LocalFiles::removeTree(path, [](const std::string& dir, const char* name, std::string& child) {
        char buffer[kPathBufferSize];
        if (!get_file_path(dir.c_str(), name, buffer)) return false;
        child = buffer;
        return true;
    });
}

int QUVFileUtility::getImgFileCount(const std::string& folder) {
    return QUVInternalLibManager::getInstance()->listAssetFiles(folder);
}

}  // namespace platform
