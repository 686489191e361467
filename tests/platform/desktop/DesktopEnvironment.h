#pragma once

#include <filesystem>
#include <string>

// The pack and the player's folder of the desktop tests' VM, made for this test program and removed after it.
struct DesktopFolders {
    static const std::filesystem::path& content();
    static const std::filesystem::path& data();
};

// What the test program's thread saw while its VM was made in the background, as the desktop program makes it.
struct StartSeen {
    std::string processLocale;  // once the VM had made the process's locale its own
    std::string threadCodeset;  // of what this thread read and wrote meanwhile
    int firstAnswer = -1;       // the Java part's count of a folder of the pack, asked before the start was finished
};
const StartSeen& startSeen();
