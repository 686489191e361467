/*
 * Works out where content and saved files live and whether a folder can be written to. The disk
 * checks use error codes, so a missing folder gives an empty or false answer instead of an
 * exception.
 */
#include "DesktopPaths.h"

#include <unistd.h>

#include <filesystem>

namespace desktop {

namespace fs = std::filesystem;

std::string DesktopPaths::dataFolder(const char* xdgDataHome, const char* home) {
    // A relative XDG_DATA_HOME is invalid and must be ignored.
    if (xdgDataHome && xdgDataHome[0] == '/') return (fs::path(xdgDataHome) / "makeover").string();
    if (home && home[0] == '/') return (fs::path(home) / ".local/share/makeover").string();
    return "";
}

std::string DesktopPaths::contentFolder(const std::string& programFolder) {
    std::error_code error;
    for (const char* relative : {"../../content", "../share/makeover/content"}) {
        fs::path candidate = fs::path(programFolder) / relative;
        if (fs::is_directory(candidate, error)) return fs::weakly_canonical(candidate, error).string();
    }
    return "";
}

// Dots are folded by text alone, so the path need not exist: "../a" from /home/x gives /home/a.
std::string DesktopPaths::absolute(const std::string& path) {
    std::error_code error;
    fs::path full = fs::absolute(path, error);
    return error ? path : full.lexically_normal().string();
}

bool DesktopPaths::isWritableFolder(const std::string& folder) {
    std::error_code error;
    // Creating a file in a folder takes both write and search permission.
    return fs::is_directory(folder, error) && ::access(folder.c_str(), W_OK | X_OK) == 0;
}

}  // namespace desktop
