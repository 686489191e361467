/*
 * Finds the game's files by name, reads them, and writes files so that a failed write leaves the
 * old one in place. Loads go through fullPathForFilename, which wraps locate with the two
 * observers, while isFileExist calls locate directly and notifies nobody. Search paths, content
 * root and writable path are stored with a trailing slash, so full paths are built by plain
 * joining.
 */
#include "engine/core/FileUtils.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/core/Log.h"

namespace engine {

namespace fs = std::filesystem;

namespace {
FileUtils* instance = nullptr;

// An empty folder stays empty: turning it into "/" would make a relative path start at the
// filesystem root. "music" becomes "music/", and "music/" is left alone.
std::string withSlash(std::string folder) {
    if (!folder.empty() && folder.back() != '/') folder += '/';
    return folder;
}

bool isRegularFile(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}
}  // namespace

FileUtils* FileUtils::getInstance() {
    if (!instance) instance = new FileUtils();
    return instance;
}

// The next getInstance builds a fresh object without root, search paths or observers, and pointers
// fetched earlier are no longer valid.
void FileUtils::destroyInstance() {
    delete instance;
    instance = nullptr;
}

FileUtils::FileUtils() = default;

void FileUtils::setContentRoot(const std::string& folder) {
    contentRoot_ = withSlash(folder);
}

void FileUtils::setSearchPaths(const std::vector<std::string>& paths) {
    searchPaths_.clear();
    for (const auto& p : paths) searchPaths_.push_back(withSlash(p));
}

void FileUtils::addSearchPath(const std::string& path, bool front) {
    std::string entry = withSlash(path);
    if (front) {
        searchPaths_.insert(searchPaths_.begin(), entry);
    } else {
        searchPaths_.push_back(entry);
    }
}

std::string FileUtils::fullPathForFilename(const std::string& filename) const {
    std::string path = locate(filename);
    if (path.empty() && missObserver_ && !filename.empty() && !isAbsolutePath(filename)) missObserver_(filename);
    if (!path.empty() && foundObserver_) foundObserver_(path);
    return path;
}

// With content root "/data/" and search path "hd/", the name "a.png" is tried as "/data/hd/a.png"
// and then as "/data/a.png". A folder of that name doesn't match, and the search goes on.
std::string FileUtils::locate(const std::string& filename) const {
    if (filename.empty()) return "";
    if (isAbsolutePath(filename)) return isRegularFile(filename) ? filename : "";
    for (const auto& searchPath : searchPaths_) {
        // A search path may itself be relative to the content root.
        std::string base = isAbsolutePath(searchPath) ? searchPath : contentRoot_ + searchPath;
        std::string candidate = base + filename;
        if (isRegularFile(candidate)) return candidate;
    }
    std::string candidate = contentRoot_ + filename;
    return isRegularFile(candidate) ? candidate : "";
}

bool FileUtils::isFileExist(const std::string& filename) const {
    return !locate(filename).empty();
}

bool FileUtils::isDirectoryExist(const std::string& path) const {
    // Passing an error code makes is_directory answer false on a failure instead of throwing.
    std::error_code error;
    if (isAbsolutePath(path)) return fs::is_directory(path, error);
    for (const auto& searchPath : searchPaths_) {
        std::string base = isAbsolutePath(searchPath) ? searchPath : contentRoot_ + searchPath;
        if (fs::is_directory(base + path, error)) return true;
    }
    return fs::is_directory(contentRoot_ + path, error);
}

std::vector<uint8_t> FileUtils::getDataFromFile(const std::string& filename) const {
    std::string path = fullPathForFilename(filename);
    if (path.empty()) return {};
    std::ifstream in(path, std::ios::binary);
    // A missing file and an empty one both give an empty vector; a caller that must tell them
    // apart can ask isFileExist.
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string FileUtils::getStringFromFile(const std::string& filename) const {
    std::vector<uint8_t> data = getDataFromFile(filename);
    return std::string(data.begin(), data.end());
}

std::vector<std::string> FileUtils::listFiles(const std::string& folder) const {
    std::vector<std::string> names;
    std::vector<std::string> bases;
    if (isAbsolutePath(folder)) {
        bases.push_back(withSlash(folder));
    } else {
        for (const auto& searchPath : searchPaths_) {
            bases.push_back((isAbsolutePath(searchPath) ? searchPath : contentRoot_ + searchPath) + withSlash(folder));
        }
        bases.push_back(contentRoot_ + withSlash(folder));
    }
    std::error_code error;
    for (const auto& base : bases) {
        if (!fs::is_directory(base, error)) continue;
        for (const auto& entry : fs::directory_iterator(base, error)) {
            if (entry.is_regular_file(error)) names.push_back(entry.path().filename().string());
        }
        break;  // the first folder found is the one a file of that name would come from
    }
    // Directory iteration has no set order, so sorting keeps the result the same from run to run.
    std::sort(names.begin(), names.end());
    return names;
}

void FileUtils::setWritablePath(const std::string& folder) {
    writablePath_ = withSlash(folder);
    // The path is kept even when the folder can't be created; the log is the only sign of it here.
    if (!writablePath_.empty() && !createDirectory(writablePath_)) {
        ENGINE_ERROR("cannot create the data folder %s", writablePath_.c_str());
    }
}

bool FileUtils::writeFileAtomically(const std::string& path, const void* data, std::size_t size) const {
    std::string temporary = path + kPartSuffix;
    // The temporary file sits in the target's own folder, so the rename stays within one
    // filesystem. O_TRUNC clears what an interrupted write may have left there.
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    const auto* bytes = static_cast<const char*>(data);
    std::size_t written = 0;
    // One write may take only part of the data: of 10000 bytes it may accept 4096, and the next
    // pass then offers the remaining 5904. A signal only causes a retry, and other errors leave
    // written short. With size 0 the loop is skipped and an empty file results.
    while (written < size) {
        ssize_t n = ::write(fd, bytes + written, size - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        written += static_cast<std::size_t>(n);
    }
    // Data is flushed before the rename, otherwise a power loss could leave the new name on
    // contents that never reached the disk.
    bool ok = written == size && ::fsync(fd) == 0;
    // close stands first so that it runs even after a failed write; the other way round, the short
    // circuit would leak the descriptor.
    ok = ::close(fd) == 0 && ok;
    if (ok) ok = std::rename(temporary.c_str(), path.c_str()) == 0;
    if (!ok) ::unlink(temporary.c_str());
    return ok;
}

bool FileUtils::writeStringToFile(const std::string& text, const std::string& path) const {
    return writeFileAtomically(path, text.data(), text.size());
}

bool FileUtils::removeFile(const std::string& path) const {
    return ::unlink(path.c_str()) == 0;
}

bool FileUtils::createDirectory(const std::string& path) const {
    std::error_code error;
    fs::create_directories(path, error);
    // create_directories returns false for a folder that already exists, so the answer comes from
    // looking at the result.
    return fs::is_directory(path, error);
}

}  // namespace engine
