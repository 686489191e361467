#pragma once

#include <functional>
#include <string>
#include <vector>

namespace platform {

struct JavaVmSettings {
    // The jars of the Java part; empty means the desktop's jar in the build beside this library.
    std::string classPath;
    // The content pack, where the Java part finds the folders it counts and the more-games pictures.
    std::string contentFolder;
    // The player's folder given on the command line; empty keeps the album in the user's pictures folder.
    std::string dataFolder;
    // Its static start() brings the Java part up, its static pump() delivers the notices queued since the last frame.
    std::string bootClass = "com/makeover/desktop/DesktopPlatform";
    // More VM options, such as -Xcheck:jni.
    std::vector<std::string> options;
    // Hears what the VM itself prints (warnings of its checks among it); by default that goes to standard error.
    std::function<void(const std::string&)> onVmOutput;
};

// The Java VM inside the game's own process. A process has at most one, started once and kept to the end.
class JavaVmHost {
public:
    // Starts the VM and the Java part: "" when both run, otherwise a message that says what is missing.
    static std::string start(const JavaVmSettings& settings);
    // Makes the VM on a thread of its own and returns at once: "" when it is under way, otherwise a message that
    // says what is missing. The Java part comes up on the first thread that waits for the start: finishStart(),
    // or any trip into Java or question to a Java service, so that none is asked before it is there. Meanwhile the
    // calling thread keeps the locale it had, whatever the VM makes the process's.
    static std::string startInBackground(const JavaVmSettings& settings);
    // Waits for a start under way and brings the Java part up; "" when both run, otherwise what went wrong. Once
    // started, it answers at once.
    static std::string finishStart();
    // Waits for a start under way.
    static bool isRunning();
    // Delivers the Java part's notices on the engine thread; the frame loop calls it once a frame.
    static void pumpNotices();

    // The file this library was loaded from.
    static std::string libraryPath();
    // The jar beside a build or beside an installed library; the build's place when there is neither.
    static std::string defaultClassPath();
};

}  // namespace platform
