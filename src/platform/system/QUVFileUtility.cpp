#include "platform/system/QUVFileUtility.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/system/QUVInternalLibManager.h"

namespace platform {

namespace {
constexpr std::size_t kSmallestDirectoryIndex = 2;

// Unlike is_dir, this follows a symbolic link: a link to a directory leads to one.
bool leadsToDirectory(const char* path) {
    struct stat info {};
    return ::stat(path, &info) == 0 && S_ISDIR(info.st_mode);
}

bool isCurrentOrParent(const char* name) {
    return std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0;
}
}  // namespace

bool QUVFileUtility::createDirectory(const char* path) {
    mode_t previous = ::umask(0);
    int result = ::mkdir(path, 0777);
    int error = errno;
    ::umask(previous);
    if (result == 0) return true;
    // A file of that name is no directory, however much mkdir says it exists.
    return error == EEXIST && leadsToDirectory(path);
}

std::string QUVFileUtility::getFileDirectory(const std::string& path) {
    if (path.empty()) return "";
    auto slash = path.rfind('/');
    if (slash == std::string::npos || slash < kSmallestDirectoryIndex) return path;
    return path.substr(0, slash);
}

bool QUVFileUtility::isFileExist(const std::string& path) {
    if (path.empty()) return false;
    FILE* file = std::fopen(path.c_str(), "r");
    if (!file) return false;
    std::fclose(file);
    return true;
}

bool QUVFileUtility::createFile(const std::string& path) {
    if (path.empty()) return false;
    FILE* file = std::fopen(path.c_str(), "w");
    if (!file) return false;
    std::fclose(file);
    return true;
}

std::string QUVFileUtility::getStoragePath() {
    return QUVInternalLibManager::getInstance()->getSDCardPath();
}

bool QUVFileUtility::get_file_path(const char* dir, const char* name, char* out) {
    out[0] = '\0';
    std::size_t dirLength = std::strlen(dir);
    bool needsSlash = dirLength > 0 && dir[dirLength - 1] != '/';
    std::size_t total = dirLength + (needsSlash ? 1 : 0) + std::strlen(name) + 1;
    if (total > kPathBufferSize) return false;
    std::snprintf(out, kPathBufferSize, "%s%s%s", dir, needsSlash ? "/" : "", name);
    return true;
}

bool QUVFileUtility::is_dir(const char* path) {
    struct stat info {};
    return ::lstat(path, &info) == 0 && S_ISDIR(info.st_mode);
}

bool QUVFileUtility::is_file(const char* path) {
    struct stat info {};
    return ::lstat(path, &info) == 0 && S_ISREG(info.st_mode);
}

bool QUVFileUtility::removeDir(const std::string& path) {
    if (is_file(path.c_str())) return ::unlink(path.c_str()) == 0;
    if (!is_dir(path.c_str())) return true;
    DIR* directory = ::opendir(path.c_str());
    if (!directory) return false;
    bool removedAll = true;
    while (dirent* entry = ::readdir(directory)) {
        if (isCurrentOrParent(entry->d_name)) continue;
        char child[kPathBufferSize];
        if (!get_file_path(path.c_str(), entry->d_name, child)) {
            removedAll = false;
            continue;
        }
        if (is_dir(child)) {
            removedAll = removeDir(child) && ::rmdir(child) == 0 && removedAll;
        } else if (is_file(child)) {
            removedAll = ::unlink(child) == 0 && removedAll;
        }
    }
    ::closedir(directory);
    return removedAll;
}

int QUVFileUtility::getImgFileCount(const std::string& folder) {
    return QUVInternalLibManager::getInstance()->listAssetFiles(folder);
}

}  // namespace platform
