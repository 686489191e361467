#include "platform/system/LocalFiles.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace platform {

namespace {
constexpr std::size_t kSmallestDirectoryIndex = 2;

bool isCurrentOrParent(const char* name) {
    return std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0;
}

bool removeEntry(const std::string& path, const LocalFiles::ChildPath& childPath) {
    if (LocalFiles::isDirectory(path.c_str())) {
        bool emptied = LocalFiles::removeTree(path, childPath);
        return ::rmdir(path.c_str()) == 0 && emptied;
    }
    if (LocalFiles::isRegularFile(path.c_str())) return ::unlink(path.c_str()) == 0;
    return true;
}
}  // namespace

int LocalFiles::makeDirectory(const char* path) {
    mode_t previous = ::umask(0);
    int result = ::mkdir(path, 0777);
    int error = errno;
    ::umask(previous);
    return result == 0 ? 0 : error;
}

bool LocalFiles::ensureDirectory(const char* path) {
    int error = makeDirectory(path);
    return error == 0 || (error == EEXIST && leadsToDirectory(path));
}

bool LocalFiles::leadsToDirectory(const char* path) {
    struct stat info {};
    return ::stat(path, &info) == 0 && S_ISDIR(info.st_mode);
}

std::string LocalFiles::directoryOf(const std::string& path) {
    std::size_t slash = path.rfind('/');
    if (slash == std::string::npos || slash < kSmallestDirectoryIndex) return path;
    return path.substr(0, slash);
}

bool LocalFiles::opens(const std::string& path, const char* mode) {
    if (path.empty()) return false;
    FILE* file = std::fopen(path.c_str(), mode);
    if (!file) return false;
    std::fclose(file);
    return true;
}

std::string LocalFiles::join(const std::string& dir, const std::string& name) {
    if (!dir.empty() && dir.back() == '/') return dir + name;
    return dir + "/" + name;
}

bool LocalFiles::isDirectory(const char* path) {
    struct stat info {};
    return ::lstat(path, &info) == 0 && S_ISDIR(info.st_mode);
}

bool LocalFiles::isRegularFile(const char* path) {
    struct stat info {};
    return ::lstat(path, &info) == 0 && S_ISREG(info.st_mode);
}

bool LocalFiles::removeTree(const std::string& path, const ChildPath& childPath) {
    if (isRegularFile(path.c_str())) return ::unlink(path.c_str()) == 0;
    if (!isDirectory(path.c_str())) return true;
    DIR* directory = ::opendir(path.c_str());
    if (!directory) return false;
    bool removedAll = true;
    while (dirent* entry = ::readdir(directory)) {
        if (isCurrentOrParent(entry->d_name)) continue;
        std::string child;
        if (!childPath(path, entry->d_name, child) || !removeEntry(child, childPath)) removedAll = false;
    }
    ::closedir(directory);
    return removedAll;
}

}  // namespace platform
