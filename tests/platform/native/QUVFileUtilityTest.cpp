/*
 * Checks the path and file helpers against real files in a temporary folder of this process. SetUp
 * makes the folder afresh for each test, and TearDown deletes it. The cases concentrate on edges:
 * short paths, a full buffer, missing parents, symbolic links and entries that cannot be deleted.
 */
#include "platform/system/QUVFileUtility.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

using platform::QUVFileUtility;
namespace fs = std::filesystem;

namespace {

class QUVFileUtilityTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = fs::temp_directory_path() / ("file-utility-" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root);
    }
    void TearDown() override {
        // Restores rights on the root only. A test that locks something deeper must unlock it
        // itself, or remove_all fails.
        fs::permissions(root, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(root);
    }
    std::string path(const std::string& name) const { return (root / name).string(); }
    static void write(const fs::path& file) { std::ofstream(file) << "x"; }

    fs::path root;
};

TEST_F(QUVFileUtilityTest, TheDirectoryOfAPathIsWhatStandsBeforeItsLastSlash) {
    struct Case {
        const char* path;
        const char* directory;
    };
    // A last slash at index 0 or 1 leaves the path whole, as with "/a" and "a/b"; from index 2 on
    // the path is cut there, so "ab/c" gives "ab". Without a slash the name comes back unchanged.
    for (const Case& c : {Case{"", ""}, Case{"a/b", "a/b"}, Case{"ab/c", "ab"}, Case{"/a", "/a"},
                          Case{"/pics/x.png", "/pics"}, Case{"name", "name"}}) {
        EXPECT_EQ(QUVFileUtility::getFileDirectory(c.path), c.directory) << c.path;
    }
}

TEST_F(QUVFileUtilityTest, JoiningNeverLeavesTheBuffer) {
    char out[QUVFileUtility::kPathBufferSize];
    EXPECT_TRUE(QUVFileUtility::get_file_path("d/", "x", out));
    EXPECT_STREQ(out, "d/x");
    // A missing slash is added, an existing one is not doubled, and an empty directory gets none.
    EXPECT_TRUE(QUVFileUtility::get_file_path("d", "x", out));
    EXPECT_STREQ(out, "d/x");
    EXPECT_TRUE(QUVFileUtility::get_file_path("", "x", out));
    EXPECT_STREQ(out, "x");

    // Fills the buffer exactly: size - 3 letters, the slash, "x" and the closing zero. With "xy"
    // it is one byte too long, so the call fails and leaves an empty string instead of a cut path.
    std::string longDirectory(QUVFileUtility::kPathBufferSize - 3, 'd');
    EXPECT_TRUE(QUVFileUtility::get_file_path(longDirectory.c_str(), "x", out));
    EXPECT_FALSE(QUVFileUtility::get_file_path(longDirectory.c_str(), "xy", out));
    EXPECT_STREQ(out, "");
}

TEST_F(QUVFileUtilityTest, ADirectoryIsMadeOnceAndOnlyADirectoryCounts) {
    EXPECT_TRUE(QUVFileUtility::createDirectory(path("made").c_str()));
    EXPECT_TRUE(QUVFileUtility::createDirectory(path("made").c_str()));
    // Only the last level is made; a missing parent is a failure.
    EXPECT_FALSE(QUVFileUtility::createDirectory(path("no/parent").c_str()));
    write(root / "file");
    EXPECT_FALSE(QUVFileUtility::createDirectory(path("file").c_str()));
    // Links are followed here: one to a directory counts as a directory, one to a file does not.
    fs::create_directory_symlink(root / "made", root / "to-made");
    EXPECT_TRUE(QUVFileUtility::createDirectory(path("to-made").c_str()));
    fs::create_symlink(root / "file", root / "to-file");
    EXPECT_FALSE(QUVFileUtility::createDirectory(path("to-file").c_str()));
}

TEST_F(QUVFileUtilityTest, FilesAreMadeAndFound) {
    EXPECT_FALSE(QUVFileUtility::isFileExist(""));
    EXPECT_FALSE(QUVFileUtility::isFileExist(path("new")));
    EXPECT_TRUE(QUVFileUtility::createFile(path("new")));
    EXPECT_TRUE(QUVFileUtility::isFileExist(path("new")));
    EXPECT_FALSE(QUVFileUtility::createFile(path("no/parent")));
    EXPECT_TRUE(QUVFileUtility::is_file(path("new").c_str()));
    EXPECT_FALSE(QUVFileUtility::is_dir(path("new").c_str()));
    fs::create_symlink(root / "new", root / "link");
    // In contrast to createDirectory, is_file judges the link itself and not its target.
    EXPECT_FALSE(QUVFileUtility::is_file(path("link").c_str()));
}

TEST_F(QUVFileUtilityTest, RemovingADirectoryEmptiesItAndKeepsIt) {
    fs::create_directories(root / "top" / "sub");
    write(root / "top" / "a");
    write(root / "top" / "sub" / "b");
    EXPECT_TRUE(QUVFileUtility::removeDir(path("top")));
    EXPECT_TRUE(fs::is_directory(root / "top"));
    EXPECT_TRUE(fs::is_empty(root / "top"));
    // Nothing to remove counts as success.
    EXPECT_TRUE(QUVFileUtility::removeDir(path("missing")));
}

TEST_F(QUVFileUtilityTest, RemovingSaysSoWhenSomethingCouldNotGo) {
    // Permission bits do not stop the superuser, so the failure could not be provoked.
    if (::geteuid() == 0) GTEST_SKIP() << "the superuser may delete anything";
    fs::create_directories(root / "top" / "locked");
    write(root / "top" / "locked" / "kept");
    write(root / "top" / "gone");
    // Without the write right the folder can be listed, but its entry cannot be deleted.
    fs::permissions(root / "top" / "locked", fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_FALSE(QUVFileUtility::removeDir(path("top")));
    // One failure does not end the work: what can be deleted is still deleted.
    EXPECT_FALSE(fs::exists(root / "top" / "gone"));
    fs::permissions(root / "top" / "locked", fs::perms::owner_all);
}

}  // namespace
