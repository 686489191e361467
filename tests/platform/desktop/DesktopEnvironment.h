#pragma once

#include <filesystem>

// The pack and the player's folder of the desktop tests' VM, made for this test program and removed after it.
struct DesktopFolders {
    static const std::filesystem::path& content();
    static const std::filesystem::path& data();
};
