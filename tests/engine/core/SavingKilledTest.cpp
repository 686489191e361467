// A game killed while it saves: a child process saves progress and a photo over and over, and is killed at a
// random moment, 200 times over. After each kill the stored progress must be the last save the child finished or
// the one it was making, and the photo must be one whole picture that the child saved.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/FileUtils.h"
#include "engine/core/UserDefault.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/PngCodec.h"
#include "support/TempFolder.h"

using namespace engine;

namespace {

constexpr int kKills = 200;
constexpr int kPhotoSide = 160;
constexpr const char* kPhotoFile = "photo.png";
constexpr const char* kSavesKey = "saves";

// The photo of save number n: noise, so that it does not compress and writing it takes a while, with n in its
// first pixel so that a reader can tell which save it is.
std::vector<uint8_t> photoPixels(int n) {
    std::vector<uint8_t> rgba(kPhotoSide * kPhotoSide * 4);
    std::mt19937 noise(static_cast<unsigned>(n));
    for (std::size_t i = 0; i < rgba.size(); i += 4) {
        uint32_t bits = noise();
        rgba[i] = static_cast<uint8_t>(bits);
        rgba[i + 1] = static_cast<uint8_t>(bits >> 8);
        rgba[i + 2] = static_cast<uint8_t>(bits >> 16);
        rgba[i + 3] = 255;
    }
    rgba[0] = static_cast<uint8_t>(n);
    rgba[1] = static_cast<uint8_t>(n >> 8);
    rgba[2] = static_cast<uint8_t>(n >> 16);
    return rgba;
}

// What save number n stores besides its number: the story's steps, as the map keeps them, and a text.
bool levelDone(int n, int level) {
    return level <= n % 7;
}
std::string lastPhotoName(int n) {
    return "photo of save " + std::to_string(n);
}

void tell(int pipe, int what) {
    if (::write(pipe, &what, sizeof what) != sizeof what) ::_exit(4);
}

// The child: goes on from what the last one stored, as a relaunched game would, and saves until it is killed.
// It tells the parent each save it finished: n for the settings of save n, -n for its photo.
[[noreturn]] void saveUntilKilled(const std::string& folder, int pipe) {
    FileUtils::getInstance()->setWritablePath(folder);
    UserDefault* settings = UserDefault::getInstance();
    for (int n = settings->getIntegerForKey(kSavesKey) + 1;; ++n) {
        settings->setIntegerForKey(kSavesKey, n);
        for (int level = 1; level <= 6; ++level) {
            settings->setBoolForKey(("MAP_LEVEL_" + std::to_string(level)).c_str(), levelDone(n, level));
        }
        settings->setStringForKey("last_photo", lastPhotoName(n));
        if (!settings->flush()) ::_exit(3);
        tell(pipe, n);

        std::vector<uint8_t> pixels = photoPixels(n);
        Image* photo = Image::create();
        if (!photo->initWithRawData(pixels.data(), pixels.size(), kPhotoSide, kPhotoSide)) ::_exit(3);
        if (!photo->saveToFile(folder + kPhotoFile, false)) ::_exit(3);
        tell(pipe, -n);
    }
}

class SavingKilledTest : public ::testing::Test {
protected:
    void TearDown() override { FileUtils::destroyInstance(); }

    // The saves the child reported before it died: the highest settings and photo numbers.
    struct Reported {
        int settings = 0;
        int photo = 0;
    };

    // Forks a child that saves, kills it after `delay`, and gathers what it reported.
    Reported killWhileSaving(std::chrono::microseconds delay, Reported before) {
        int fds[2];
        if (::pipe(fds) != 0) {
            ADD_FAILURE() << "no pipe";
            return before;
        }
        pid_t child = ::fork();
        if (child == 0) {
            ::close(fds[0]);
            saveUntilKilled(folder.path(), fds[1]);
        }
        ::close(fds[1]);
        std::this_thread::sleep_for(delay);
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status)) << "the child stopped by itself with status " << WEXITSTATUS(status);
        Reported reported = before;
        int what = 0;
        while (::read(fds[0], &what, sizeof what) == sizeof what) {
            if (what > 0) reported.settings = what;
            if (what < 0) reported.photo = -what;
        }
        ::close(fds[0]);
        return reported;
    }

    // The number of the save the settings file holds, after checking that it is one whole save; 0 when none.
    int storedSave() const {
        std::string path = folder / UserDefault::kFileName;
        if (!std::filesystem::exists(path)) return 0;
        std::string text = support::TempFolder::read(path);
        auto document = nlohmann::json::parse(text, nullptr, false);
        if (!document.is_object() || !document.contains(kSavesKey)) {
            ADD_FAILURE() << "the settings are cut off: " << text;
            return -1;
        }
        int n = document[kSavesKey].get<int>();
        for (int level = 1; level <= 6; ++level) {
            EXPECT_EQ(document.value("MAP_LEVEL_" + std::to_string(level), !levelDone(n, level)), levelDone(n, level))
                << "save " << n << ", level " << level;
        }
        EXPECT_EQ(document.value("last_photo", ""), lastPhotoName(n));
        return n;
    }

    // The number of the save the photo is, after checking that it decodes whole to that save's picture; 0 when
    // there is none.
    int storedPhoto() const {
        std::string path = folder / kPhotoFile;
        if (!std::filesystem::exists(path)) return 0;
        std::string file = support::TempFolder::read(path);
        std::vector<uint8_t> rgba;
        int width = 0, height = 0;
        bool hasAlpha = false;
        if (!PngCodec::decode(reinterpret_cast<const uint8_t*>(file.data()), file.size(), rgba, width, height,
                              hasAlpha) ||
            width != kPhotoSide || height != kPhotoSide) {
            ADD_FAILURE() << "the photo does not decode whole (" << file.size() << " bytes)";
            return -1;
        }
        int n = rgba[0] | rgba[1] << 8 | rgba[2] << 16;
        EXPECT_TRUE(rgba == photoPixels(n)) << "the photo of save " << n << " holds other pixels";
        return n;
    }

    support::TempFolder folder;
};

}  // namespace

TEST_F(SavingKilledTest, AKillAtAnyMomentKeepsTheLastOrTheNextWholeSave) {
    std::mt19937 moments(14);
    std::uniform_int_distribution<int> delayMicroseconds(0, 30000);
    Reported reported;
    for (int kill = 0; kill < kKills && !HasFailure(); ++kill) {
        reported = killWhileSaving(std::chrono::microseconds(delayMicroseconds(moments)), reported);
        // A save the child finished is kept; the one it was making may have landed whole just before the kill.
        int settings = storedSave();
        EXPECT_TRUE(settings == reported.settings || settings == reported.settings + 1)
            << "kill " << kill << ": the settings hold save " << settings << ", the child had finished "
            << reported.settings;
        // The photo it was making is always that of the last settings it finished.
        int photo = storedPhoto();
        EXPECT_TRUE(photo == reported.photo || photo == reported.settings)
            << "kill " << kill << ": the photo is of save " << photo << ", the child had finished " << reported.photo;
        reported = {std::max(settings, reported.settings), std::max(photo, reported.photo)};
    }
    // The kills fell while the child was saving, not all before its first save.
    EXPECT_GT(reported.settings, kKills / 2);
}
