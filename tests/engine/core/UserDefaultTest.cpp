/*
 * Checks that settings keep their values and types across restarts, and what happens when their
 * file is damaged or cannot be written. The fixture points FileUtils at a temporary data folder
 * before UserDefault is first asked for, and relaunch() closes and reopens the settings so that
 * values must come back from disk. LogCapture shows which problems were reported, and how often.
 */
#include "engine/core/UserDefault.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/FileUtils.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

using namespace engine;

namespace {
class UserDefaultTest : public ::testing::Test {
protected:
    void SetUp() override { FileUtils::getInstance()->setWritablePath(folder.path()); }
    void TearDown() override {
        // The settings go first, because closing them writes unsaved values and that needs the
        // data folder FileUtils knows.
        UserDefault::destroyInstance();
        FileUtils::destroyInstance();
    }

    // As if the game had been closed and started again.
    UserDefault* relaunch() {
        // Pointers from an earlier getInstance() are dead after this, so callers go on with the
        // returned one.
        UserDefault::destroyInstance();
        return UserDefault::getInstance();
    }

    std::string settingsPath() const { return folder / UserDefault::kFileName; }

    support::TempFolder folder;
    support::LogCapture log;
};
}  // namespace

TEST_F(UserDefaultTest, ValuesSurviveARelaunchWithTheirTypes) {
    UserDefault* settings = UserDefault::getInstance();
    settings->setBoolForKey("MAP_LEVEL_2", true);
    settings->setIntegerForKey("stars", -42);
    // 0.3f has no exact binary or short decimal form, yet it must come back equal to the last bit.
    settings->setFloatForKey("volume", 0.3f);
    settings->setDoubleForKey("played", 1234.000001);
    settings->setStringForKey("name", "Zoë \"Star\" & co");
    // A double without a fraction must still read as a double after the file has been loaded.
    settings->setDoubleForKey("whole", 2.0);
    ASSERT_TRUE(settings->flush());
    EXPECT_FALSE(settings->isDirty());

    settings = relaunch();
    EXPECT_TRUE(settings->getBoolForKey("MAP_LEVEL_2", false));
    EXPECT_EQ(settings->getIntegerForKey("stars"), -42);
    EXPECT_EQ(settings->getFloatForKey("volume"), 0.3f);
    EXPECT_EQ(settings->getDoubleForKey("played"), 1234.000001);
    EXPECT_EQ(settings->getStringForKey("name"), "Zoë \"Star\" & co");
    EXPECT_EQ(settings->getDoubleForKey("whole"), 2.0);
    // A bool or a string read as something else gives the default; numbers read as any number.
    EXPECT_EQ(settings->getIntegerForKey("MAP_LEVEL_2", 7), 7);
    // The default is false, so taking the stored -42 for true would fail here.
    EXPECT_FALSE(settings->getBoolForKey("stars", false));
    EXPECT_EQ(settings->getStringForKey("stars", "none"), "none");
    EXPECT_EQ(settings->getDoubleForKey("stars"), -42.0);
    EXPECT_EQ(settings->getIntegerForKey("played"), 1234);
    EXPECT_EQ(log.count(LogLevel::Warning, ""), 0);
}

TEST_F(UserDefaultTest, DefaultsApplyOnFirstLaunchAndForRemovedKeys) {
    UserDefault* settings = UserDefault::getInstance();
    EXPECT_TRUE(settings->getBoolForKey("AllAudio", true));
    EXPECT_EQ(settings->getStringForKey("name", "guest"), "guest");
    // Asking with a default does not store it, so there is nothing to save.
    EXPECT_FALSE(settings->isDirty());

    settings->setBoolForKey("AllAudio", false);
    ASSERT_TRUE(settings->flush());
    settings->deleteValueForKey("AllAudio");
    EXPECT_TRUE(settings->isDirty());
    // The removal was not flushed. If closing did not write it, the false saved earlier would come
    // back.
    settings = relaunch();
    EXPECT_TRUE(settings->getBoolForKey("AllAudio", true));
    EXPECT_EQ(log.count(LogLevel::Warning, ""), 0);
}

TEST_F(UserDefaultTest, ClosingWritesWhatWasNotFlushed) {
    UserDefault::getInstance()->setBoolForKey("rateus_userdefault", true);
    // Setting a value only changes memory; the file appears when relaunch() closes the settings.
    EXPECT_FALSE(std::filesystem::exists(settingsPath()));
    EXPECT_TRUE(relaunch()->getBoolForKey("rateus_userdefault"));
}

TEST_F(UserDefaultTest, DamagedFileIsSetAsideAndTheDefaultsApply) {
    // Some of these are not valid JSON, one is an array instead of an object, and the last three
    // parse but hold a list, a null or an object as a value.
    for (const std::string damaged : {"", "{\"MAP_LEVEL_1\": tr", "not settings at all", "[true, false]",
                                      "{\"MAP_LEVEL_1\": [true]}", "{\"MAP_LEVEL_1\": null}", "{\"a\": {}}"}) {
        SCOPED_TRACE(damaged);
        log.clear();
        folder.write(UserDefault::kFileName, damaged);

        // From the second round on, this closes the instance of the round before. It was only read
        // since it was opened, so closing it does not write over the damaged text.
        UserDefault* settings = relaunch();
        EXPECT_TRUE(settings->getBoolForKey("MAP_LEVEL_1", true));
        EXPECT_EQ(log.count(LogLevel::Warning, "damaged"), 1);
        EXPECT_FALSE(std::filesystem::exists(settingsPath()));
        // The text is kept unchanged under the other name, and each round replaces the copy of the
        // one before.
        EXPECT_EQ(support::TempFolder::read(settingsPath() + UserDefault::kDamagedSuffix), damaged);

        settings->setBoolForKey("MAP_LEVEL_1", false);
        EXPECT_FALSE(relaunch()->getBoolForKey("MAP_LEVEL_1", true));
        // Still one warning: the file written after the damage loaded without complaint.
        EXPECT_EQ(log.count(LogLevel::Warning, "damaged"), 1);
    }
}

TEST_F(UserDefaultTest, UnwritableFolderIsReportedOnceAndValuesStayInMemory) {
    // A file where the data folder should be stops every write, also for root.
    folder.write("blocked", "");
    FileUtils::getInstance()->setWritablePath(folder / "blocked/data");
    log.clear();

    UserDefault* settings = UserDefault::getInstance();
    settings->setBoolForKey("BgMusic", false);
    EXPECT_FALSE(settings->flush());
    settings->setIntegerForKey("stars", 3);
    EXPECT_FALSE(settings->flush());

    // Two flushes failed but only the first is reported, so a game that saves often does not fill
    // the log.
    EXPECT_EQ(log.count(LogLevel::Warning, "kept in memory"), 1);
    EXPECT_FALSE(settings->getBoolForKey("BgMusic", true));
    EXPECT_EQ(settings->getIntegerForKey("stars"), 3);
    // The values remain marked as unsaved after a failed flush.
    EXPECT_TRUE(settings->isDirty());
}

TEST_F(UserDefaultTest, NoDataFolderKeepsValuesInMemory) {
    // Drops the instance that SetUp gave a folder; the one made next has no writable path.
    FileUtils::destroyInstance();
    UserDefault* settings = UserDefault::getInstance();
    EXPECT_EQ(settings->getFilePath(), "");
    settings->setStringForKey("name", "Mia");
    EXPECT_FALSE(settings->flush());
    EXPECT_EQ(settings->getStringForKey("name"), "Mia");
    EXPECT_EQ(log.count(LogLevel::Warning, "no data folder"), 1);
}
