#pragma once

#include <string>

namespace desktop {

// Where the program finds its content and keeps the player's files.
class DesktopPaths {
public:
    // $XDG_DATA_HOME/makeover, else ~/.local/share/makeover; "" when neither is known.
    static std::string dataFolder(const char* xdgDataHome, const char* home);
    // The pack beside a build (build/<preset>/bin -> build/content) or an installed one; "" when there is none.
    static std::string contentFolder(const std::string& programFolder);
    // Relative to the folder the program was started in.
    static std::string absolute(const std::string& path);
    static bool isWritableFolder(const std::string& folder);
};

}  // namespace desktop
