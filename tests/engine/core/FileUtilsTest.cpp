/*
 * Checks file lookup, loading, listing and writing against real files in a temporary folder made
 * anew for each test. Names are resolved against a pack folder as content root, with ui searched
 * before sound, and some tests put one name in several places to see which wins. FileUtils is a
 * shared instance that holds the paths and observers, so TearDown destroys it to keep one test's
 * setup out of the next. The write tests also look at what is left in the folder afterwards.
 */
#include "engine/core/FileUtils.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "support/TempFolder.h"

using namespace engine;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

namespace {
class FileUtilsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The path is joined without a slash, so it relies on root.path() ending in a separator.
        // The search paths below are relative and count from this content root.
        files->setContentRoot(root.path() + "pack");
        files->setSearchPaths({"ui", "sound"});
    }
    void TearDown() override { FileUtils::destroyInstance(); }

    // Gives the entries in whatever order the system lists them, so an ordered comparison is only
    // sound for a folder with a single entry.
    std::vector<std::string> namesIn(const std::string& folder) const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            names.push_back(entry.path().filename().string());
        }
        return names;
    }

    support::TempFolder root;
    FileUtils* files = FileUtils::getInstance();
};
}  // namespace

TEST_F(FileUtilsTest, SearchPathsComeInOrderThenTheContentRoot) {
    std::string inUi = root.write("pack/ui/bg.png", "ui");
    std::string inSound = root.write("pack/sound/bg.png", "sound");
    std::string inRoot = root.write("pack/bg.png", "root");

    EXPECT_EQ(files->fullPathForFilename("bg.png"), inUi);
    // Removing the current winner makes the next lookup fall through to the next folder, which
    // also shows that an earlier answer is not simply repeated.
    std::filesystem::remove(inUi);
    EXPECT_EQ(files->fullPathForFilename("bg.png"), inSound);
    EXPECT_EQ(files->getStringFromFile("bg.png"), "sound");
    std::filesystem::remove(inSound);
    EXPECT_EQ(files->fullPathForFilename("bg.png"), inRoot);

    files->addSearchPath("sound", true);
    // The last lookup settled on the content root's file, which still exists. The file made again
    // in sound must win over it.
    root.write("pack/sound/bg.png", "sound again");
    EXPECT_EQ(files->getStringFromFile("bg.png"), "sound again");
}

TEST_F(FileUtilsTest, AbsoluteSearchPathsAndAbsoluteNamesPassThrough) {
    support::TempFolder elsewhere;
    std::string picture = elsewhere.write("downloads/photo.png", "picture");
    files->setSearchPaths({elsewhere / "downloads"});

    EXPECT_EQ(files->fullPathForFilename("photo.png"), picture);
    // With no search paths left, the absolute name can only be found by itself.
    files->setSearchPaths({});
    EXPECT_EQ(files->fullPathForFilename(picture), picture);
    EXPECT_EQ(files->getStringFromFile(picture), "picture");
    EXPECT_EQ(files->fullPathForFilename(elsewhere / "downloads/missing.png"), "");
}

TEST_F(FileUtilsTest, NamesKeepBlanksCapitalsAndPunctuation) {
    for (const std::string name : {"Nail Polish.png", "BTN_Next.png", "wow!.mp3", "salt & pepper.plist", "a,b,c.csv",
                                   "Big Bang! & Co, 2.json"}) {
        SCOPED_TRACE(name);
        // The content is the name, so loading a wrong file would show in the text comparison.
        std::string full = root.write("pack/ui/" + name, name);
        EXPECT_EQ(files->fullPathForFilename(name), full);
        EXPECT_EQ(files->getStringFromFile(name), name);
    }
    // Phones look files up case-sensitively; finding a wrongly spelt name here would hide that.
    EXPECT_FALSE(files->isFileExist("btn_next.png"));
}

TEST_F(FileUtilsTest, MissingFilesGiveNothing) {
    root.write("pack/ui/folder/inside.png", "x");
    // "folder" and "ui" do exist, one under a search path and one under the content root, but a
    // directory does not count as a file.
    for (const std::string name : {"", "missing.png", "folder", "ui", "folder/missing.png"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(files->fullPathForFilename(name), "");
        EXPECT_FALSE(files->isFileExist(name));
        EXPECT_THAT(files->getDataFromFile(name), IsEmpty());
        EXPECT_EQ(files->getStringFromFile(name), "");
    }
    // The same tree does answer to the right questions: a relative name may contain folders, and
    // directories are found through the search paths too.
    EXPECT_TRUE(files->isFileExist("folder/inside.png"));
    EXPECT_TRUE(files->isDirectoryExist("folder"));
}

TEST_F(FileUtilsTest, TheMissObserverHearsOfLoadsThatFindNothingButNotOfProbes) {
    root.write("pack/ui/there.png", "x");
    std::vector<std::string> misses;
    files->setMissObserver([&](const std::string& name) { misses.push_back(name); });
    // A probe may well expect a no, so it must not count as a miss.
    EXPECT_FALSE(files->isFileExist("probed.png"));
    EXPECT_THAT(files->getDataFromFile("there.png"), Not(IsEmpty()));
    EXPECT_THAT(files->getDataFromFile("lost.png"), IsEmpty());
    EXPECT_EQ(files->fullPathForFilename(root / "pack/absent.png"), "");  // outside the pack: not ours to report
    EXPECT_EQ(files->fullPathForFilename(""), "");
    // The observer refers to a local vector, so it is taken off before that goes away. The miss
    // that follows must leave the list unchanged.
    files->setMissObserver(nullptr);
    EXPECT_EQ(files->getStringFromFile("after.png"), "");
    EXPECT_THAT(misses, ElementsAre("lost.png"));
}

TEST_F(FileUtilsTest, TheFoundObserverHearsWhereLoadsFoundTheirFileButNotOfProbes) {
    std::string there = root.write("pack/ui/there.png", "x");
    std::string outside = root.write("elsewhere.txt", "y");
    std::vector<std::string> found;
    files->setFoundObserver([&](const std::string& path) { found.push_back(path); });
    EXPECT_TRUE(files->isFileExist("there.png"));
    EXPECT_THAT(files->getDataFromFile("there.png"), Not(IsEmpty()));
    // An absolute path outside the pack is reported when found, unlike a miss outside the pack,
    // which the miss observer does not hear of.
    EXPECT_EQ(files->getStringFromFile(outside), "y");
    EXPECT_EQ(files->fullPathForFilename("lost.png"), "");
    files->setFoundObserver(nullptr);
    EXPECT_EQ(files->getStringFromFile("there.png"), "x");
    EXPECT_THAT(found, ElementsAre(there, outside));
}

TEST_F(FileUtilsTest, ListFilesGivesTheRegularFilesOfTheFirstFolderFound) {
    // Written with b before a, so the expected a, b order does not come from the order of
    // creation. The nested folder is neither listed nor entered, and the levels folder of the
    // content root is not merged in.
    root.write("pack/ui/levels/b.csv", "");
    root.write("pack/ui/levels/a.csv", "");
    root.write("pack/ui/levels/nested/c.csv", "");
    root.write("pack/levels/shadowed.csv", "");

    EXPECT_THAT(files->listFiles("levels"), ElementsAre("a.csv", "b.csv"));
    EXPECT_THAT(files->listFiles(root / "pack/levels"), ElementsAre("shadowed.csv"));
    EXPECT_THAT(files->listFiles("missing"), IsEmpty());
}

TEST_F(FileUtilsTest, WritablePathIsMadeAndEndsInASeparator) {
    // Neither data nor user exists yet, and the path is given without its closing slash.
    files->setWritablePath(root / "data/user");
    EXPECT_EQ(files->getWritablePath(), root / "data/user/");
    EXPECT_TRUE(std::filesystem::is_directory(files->getWritablePath()));
}

TEST_F(FileUtilsTest, AtomicWriteReplacesTheFileAndLeavesNothingElse) {
    std::string target = root / "settings.json";
    ASSERT_TRUE(files->writeStringToFile("old", target));
    ASSERT_TRUE(files->writeStringToFile("new", target));
    EXPECT_EQ(support::TempFolder::read(target), "new");
    // Any helper file used for the two writes would show up here beside the target.
    EXPECT_THAT(namesIn(root.path()), ElementsAre("settings.json"));

    // Empty text is a valid save: it must succeed and empty the file, not keep the old content.
    ASSERT_TRUE(files->writeStringToFile("", target));
    EXPECT_EQ(support::TempFolder::read(target), "");
}

TEST_F(FileUtilsTest, FailedAtomicWriteChangesNothing) {
    // A folder where the file should be, and a file where a folder should be, fail even for root.
    std::filesystem::create_directories(root / "taken/settings.json");
    root.write("plain", "not a folder");

    EXPECT_FALSE(files->writeStringToFile("new", root / "taken/settings.json"));
    EXPECT_TRUE(std::filesystem::is_directory(root / "taken/settings.json"));
    // The failed write must also clear away anything it made beside the target.
    EXPECT_THAT(namesIn(root / "taken"), ElementsAre("settings.json"));
    EXPECT_FALSE(files->writeStringToFile("new", root / "plain/settings.json"));
    EXPECT_EQ(support::TempFolder::read(root / "plain"), "not a folder");
}

TEST_F(FileUtilsTest, AtomicWriteIntoReadOnlyFolderKeepsTheOldFile) {
    if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders anyway";
    std::string folder = root / "locked";
    std::string target = root.write("locked/settings.json", "old");
    ASSERT_EQ(::chmod(folder.c_str(), 0555), 0);

    // The file itself is still writable, so overwriting it in place would succeed. The write fails
    // because it needs to create an entry in the folder, and that is what keeps the old text
    // whole.
    EXPECT_FALSE(files->writeStringToFile("new", target));
    ::chmod(folder.c_str(), 0755);
    EXPECT_EQ(support::TempFolder::read(target), "old");
    EXPECT_THAT(namesIn(folder), ElementsAre("settings.json"));
}
