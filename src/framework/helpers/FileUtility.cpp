#include "framework/helpers/FileUtility.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/system/QUVInternalLibManager.h"

namespace framework {

int FileUtility::getImgFileCount(const std::string& folder) {
    return platform::QUVInternalLibManager::getInstance()->listAssetFiles(folder);
}

std::string FileUtility::getStoragePath() {
    return platform::QUVInternalLibManager::getInstance()->getSDCardPath();
}

bool FileUtility::createDirectory(const char* path) {
    mode_t previous = umask(0);
    int result = mkdir(path, 0777);
    int error = errno;
    umask(previous);
    return result == 0 || error == EEXIST;
}

bool FileUtility::isFileExist(const std::string& path) {
    if (path.empty()) return false;
    FILE* file = std::fopen(path.c_str(), "r");
    if (!file) return false;
    std::fclose(file);
    return true;
}

bool FileUtility::createFile(const std::string& path) {
    if (path.empty()) return false;
    FILE* file = std::fopen(path.c_str(), "w");
    if (!file) return false;
    std::fclose(file);
    return true;
}

std::string FileUtility::getFileDirectory(const std::string& path) {
    std::size_t slash = path.rfind('/');
    if (slash == std::string::npos || slash < 2) return path;
    return path.substr(0, slash);
}

std::string FileUtility::joinPath(const std::string& dir, const std::string& name) {
    if (!dir.empty() && dir.back() == '/') return dir + name;
    return dir + "/" + name;
}

void FileUtility::get_file_path(const char* dir, const char* name, char* buffer) {
    std::string joined = joinPath(dir, name);
    std::snprintf(buffer, kPathBufferSize, "%s", joined.c_str());
}

bool FileUtility::is_dir(const char* path) {
    struct stat info {};
    return lstat(path, &info) == 0 && S_ISDIR(info.st_mode);
}

bool FileUtility::is_file(const char* path) {
    struct stat info {};
    return lstat(path, &info) == 0 && S_ISREG(info.st_mode);
}

// One entry of a directory being emptied: a sub-directory goes with everything in it, a file is deleted, and
// links and devices stay where they are.
bool FileUtility::removeEntry(const std::string& path) {
    if (is_dir(path.c_str())) {
        bool emptied = removeDir(path);
        return rmdir(path.c_str()) == 0 && emptied;
    }
    if (is_file(path.c_str())) return std::remove(path.c_str()) == 0;
    return true;
}

bool FileUtility::removeDir(const std::string& path) {
    if (is_file(path.c_str())) return std::remove(path.c_str()) == 0;
    if (!is_dir(path.c_str())) return true;
    DIR* dir = opendir(path.c_str());
    if (!dir) return false;
    bool removedAll = true;
    while (dirent* entry = readdir(dir)) {
        if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0) continue;
        if (!removeEntry(joinPath(path, entry->d_name))) removedAll = false;
    }
    closedir(dir);
    return removedAll;
}

}  // namespace framework
