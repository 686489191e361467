#pragma once

#include <cstddef>
#include <string>

namespace platform {

// File helpers on the device's own file system.
class QUVFileUtility {
public:
    static constexpr std::size_t kPathBufferSize = 4096;

    // True when the directory exists afterwards; parents are not made.
    static bool createDirectory(const char* path);
    // The part before the last "/", when that "/" stands at index 2 or later; otherwise the path itself.
    static std::string getFileDirectory(const std::string& path);
    static bool isFileExist(const std::string& path);
    static bool createFile(const std::string& path);
    static std::string getStoragePath();
    // Empties a directory, removing its subdirectories but keeping itself; false when anything could not go.
    static bool removeDir(const std::string& path);
    // Joins a directory and a name into `out` (kPathBufferSize bytes); false, with `out` empty, when it does not fit.
    static bool get_file_path(const char* dir, const char* name, char* out);
    // Symbolic links are neither.
    static bool is_dir(const char* path);
    static bool is_file(const char* path);
    static int getImgFileCount(const std::string& folder);
};

}  // namespace platform
