#pragma once

#include <cstddef>
#include <string>

namespace framework {

// File-system helpers. The pickers count their icons with getImgFileCount; the rest serve saving and clearing
// folders of our own.
class FileUtility {
public:
    static constexpr std::size_t kPathBufferSize = 4096;

    // How many files the packaged asset folder holds.
    static int getImgFileCount(const std::string& folder);
    static std::string getStoragePath();

    // With mode 0777 whatever the process's mask; true when made or already there.
    static bool createDirectory(const char* path);
    static bool isFileExist(const std::string& path);
    // Creates the file, or empties it when it is there.
    static bool createFile(const std::string& path);
    // The part before the last "/", when that "/" stands at index 2 or later; otherwise the path itself.
    static std::string getFileDirectory(const std::string& path);
    // Empties a directory tree but keeps the directory itself; a file is deleted. False when anything could not
    // go (the rest is still removed); a missing path is nothing to do and gives true.
    static bool removeDir(const std::string& path);
    // Writes dir + "/" (unless dir ends in one) + name into `buffer` of kPathBufferSize bytes, cut to fit.
    static void get_file_path(const char* dir, const char* name, char* buffer);
    // Symbolic links are neither.
    static bool is_dir(const char* path);
    static bool is_file(const char* path);
};

}  // namespace framework
