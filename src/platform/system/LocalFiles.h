#pragma once

#include <functional>
#include <string>

namespace platform {

// The file-system work both file utilities share; each keeps its own answers on top of it.
class LocalFiles {
public:
    // Gives the path of an entry of `dir`, or false when it cannot be named.
    using ChildPath = std::function<bool(const std::string& dir, const char* name, std::string& path)>;

    // mkdir with mode 0777 under a zero file-creation mask, which is put back; the errno it left, 0 on success.
    static int makeDirectory(const char* path);
    // makeDirectory, true when the directory was made or the path already leads to one: a file of that name is no
    // directory, however much mkdir says it exists.
    static bool ensureDirectory(const char* path);
    // Follows a symbolic link, unlike isDirectory.
    static bool leadsToDirectory(const char* path);
    // The part before the last "/", when that "/" stands at index 2 or later; otherwise the path itself.
    static std::string directoryOf(const std::string& path);
    // Whether the file opens in that mode; "w" creates or empties it. An empty path never opens.
    static bool opens(const std::string& path, const char* mode);
    // dir + "/" (unless dir ends in one) + name.
    static std::string join(const std::string& dir, const std::string& name);
    // Symbolic links are neither.
    static bool isDirectory(const char* path);
    static bool isRegularFile(const char* path);
    // A file is deleted; a directory is emptied, its sub-directories going with everything in them, but kept;
    // links and devices stay. False when anything could not go (the rest still goes); nothing there is true.
    static bool removeTree(const std::string& path, const ChildPath& childPath);
};

}  // namespace platform
