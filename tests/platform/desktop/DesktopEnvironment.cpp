/*
 * Registers a global googletest environment that lays out a small picture pack in a per-process
 * temporary folder and starts the VM on it in the background. While the VM comes up, SetUp notes
 * in seen what its own thread observes, and tests read that later through startSeen(). Every path
 * hangs under root(), which is emptied before the run and deleted after it.
 */
#include "DesktopEnvironment.h"

#include <langinfo.h>
#include <unistd.h>

#include <chrono>
#include <clocale>
#include <fstream>
#include <thread>

#include "JavaTestVm.h"
#include "platform/system/QUVInternalLibManager.h"

namespace fs = std::filesystem;

namespace {
constexpr int kPatienceMs = 10000;

StartSeen seen;

fs::path root() {
    // The process id keeps two runs on one machine out of each other's folder.
    static const fs::path path = fs::temp_directory_path() / ("makeover-desktop-java-" + std::to_string(::getpid()));
    return path;
}

void write(const fs::path& path) {
    fs::create_directories(path.parent_path());
    std::ofstream(path) << "not really a picture";
}

// The desktop tests run on the desktop's own Java part, over a small pack of their own.
class DesktopEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        fs::remove_all(root());
        write(DesktopFolders::content() / "moregames" / "button.png");
        write(DesktopFolders::content() / "moregames" / "icons" / "1.png");
        write(DesktopFolders::content() / "moregames" / "icons" / "2.png");
        write(DesktopFolders::content() / "content" / "nail" / "icons" / "1.png");
        write(DesktopFolders::content() / "content" / "nail" / "icons" / "2.png");
        write(DesktopFolders::content() / "content" / "nail" / "icons" / "3.png");
        // Lies one level deeper than the three icons, so a count of 3 shows that subfolders are
        // not descended into.
        write(DesktopFolders::content() / "content" / "nail" / "icons" / "inner" / "4.png");

        // A player's locale, which the VM makes the process's while it is made.
        ::setenv("LC_ALL", "C.UTF-8", 1);
        platform::JavaVmSettings settings;
        settings.classPath = MAKEOVER_DESKTOP_JAR;
        settings.contentFolder = DesktopFolders::content().string();
        settings.dataFolder = DesktopFolders::data().string();
        JavaTestVm::start(settings, true);
        auto processLocale = [] { return std::string(std::setlocale(LC_ALL, nullptr)); };
        // A null second argument only queries the locale. The loop gives up after 10000 sleeps of
        // at least 1 ms, so a stuck start cannot hang the run.
        for (int waited = 0; waited < kPatienceMs && processLocale() == "C"; ++waited) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        seen.processLocale = processLocale();
        // Unlike setlocale's answer, this follows the calling thread's own locale, so the two can
        // differ.
        seen.threadCodeset = ::nl_langinfo(CODESET);
        seen.firstAnswer = platform::QUVInternalLibManager::getInstance()->listAssetFiles("content/nail/icons");
    }
    void TearDown() override { fs::remove_all(root()); }
};

// googletest takes ownership and deletes the environment itself.
const auto* environment = ::testing::AddGlobalTestEnvironment(new DesktopEnvironment);
}  // namespace

const fs::path& DesktopFolders::content() {
    static const fs::path path = root() / "content";
    return path;
}

const fs::path& DesktopFolders::data() {
    static const fs::path path = root() / "data";
    return path;
}

const StartSeen& startSeen() {
    return seen;
}
