#include "framework/helpers/FileUtility.h"

#include <cstdio>

#include "platform/system/LocalFiles.h"
#include "platform/system/QUVInternalLibManager.h"

using platform::LocalFiles;

namespace framework {

int FileUtility::getImgFileCount(const std::string& folder) {
    return platform::QUVInternalLibManager::getInstance()->listAssetFiles(folder);
}

std::string FileUtility::getStoragePath() {
    return platform::QUVInternalLibManager::getInstance()->getSDCardPath();
}

// A file of that name is no directory, whatever mkdir says of it.
bool FileUtility::createDirectory(const char* path) {
    return LocalFiles::ensureDirectory(path);
}

bool FileUtility::isFileExist(const std::string& path) {
    return LocalFiles::opens(path, "r");
}

bool FileUtility::createFile(const std::string& path) {
    return LocalFiles::opens(path, "w");
}

std::string FileUtility::getFileDirectory(const std::string& path) {
    return LocalFiles::directoryOf(path);
}

void FileUtility::get_file_path(const char* dir, const char* name, char* buffer) {
    std::string joined = LocalFiles::join(dir, name);
    std::snprintf(buffer, kPathBufferSize, "%s", joined.c_str());
}

bool FileUtility::is_dir(const char* path) {
    return LocalFiles::isDirectory(path);
}

bool FileUtility::is_file(const char* path) {
    return LocalFiles::isRegularFile(path);
}

// Children are named without a length limit: a deep tree goes as far as the system lets it.
bool FileUtility::removeDir(const std::string& path) {
    return LocalFiles::removeTree(path, [](const std::string& dir, const char* name, std::string& child) {
        child = LocalFiles::join(dir, name);
        return true;
    });
}

}  // namespace framework
