/*
 * Runs FileUtility against real files in temporary folders: cutting and joining paths, making
 * files and directories, telling files from links, and emptying a directory tree. The standard
 * filesystem library sets up a scene and checks the outcome independently of the code under test.
 * DeepTree serves the last test by building something removeDir cannot delete; it changes the
 * process's working directory on the way and has to change it back.
 */
#include "framework/helpers/FileUtility.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/TempFolder.h"

using framework::FileUtility;
using support::TempFolder;
namespace fs = std::filesystem;

namespace {

// A path is cut at its last slash only when at least two characters stand before it: "ab/c" gives
// "ab", but "a/b" and "/x" come back whole, as does a name without a slash.
TEST(FileUtilityTest, DirectoryOfAPathKeepsShortPrefixes) {
    struct Case {
        const char* path;
        const char* directory;
    } cases[] = {
        {"/data/x.png", "/data"}, {"a/b", "a/b"}, {"ab/c", "ab"}, {"name", "name"}, {"", ""}, {"/x", "/x"},
        {"a/b/c/", "a/b/c"},
    };
    for (const Case& c : cases) EXPECT_EQ(FileUtility::getFileDirectory(c.path), c.directory) << c.path;
}

TEST(FileUtilityTest, FilePathJoinsWithOneSlashAndNeverOverrunsItsBuffer) {
    // The spare 16 characters past the buffer's stated size act as a guard: an 'X' still at index
    // kPathBufferSize shows that an overlong name was cut to fit, with its terminator inside.
    std::vector<char> buffer(FileUtility::kPathBufferSize + 16, 'X');
    FileUtility::get_file_path("/data", "a.png", buffer.data());
    EXPECT_STREQ(buffer.data(), "/data/a.png");
    FileUtility::get_file_path("/data/", "a.png", buffer.data());
    EXPECT_STREQ(buffer.data(), "/data/a.png");

    std::string longName(FileUtility::kPathBufferSize * 2, 'n');
    FileUtility::get_file_path("/data", longName.c_str(), buffer.data());
    EXPECT_EQ(std::string(buffer.data()).size(), FileUtility::kPathBufferSize - 1);
    EXPECT_EQ(buffer[FileUtility::kPathBufferSize], 'X');
}

TEST(FileUtilityTest, FilesAreMadeFoundAndEmptied) {
    TempFolder folder;
    std::string file = folder.write("note.txt", "something");
    EXPECT_FALSE(FileUtility::isFileExist(""));
    EXPECT_FALSE(FileUtility::createFile(""));
    EXPECT_FALSE(FileUtility::isFileExist(folder / "none.txt"));
    EXPECT_TRUE(FileUtility::isFileExist(file));

    // Creating a file that already exists succeeds and empties it, so the text written above is
    // lost. A missing parent folder is not made, and the call fails.
    EXPECT_TRUE(FileUtility::createFile(file));
    EXPECT_EQ(TempFolder::read(file), "");
    EXPECT_TRUE(FileUtility::createFile(folder / "new.txt"));
    EXPECT_TRUE(FileUtility::isFileExist(folder / "new.txt"));
    EXPECT_FALSE(FileUtility::createFile(folder / "no/such/folder.txt"));
}

// The exact mode 0777 is compared, so a usual umask, which would strip write bits from a plain
// mkdir, must not show in the result. A directory already there counts as success, a plain file of
// that name as failure.
TEST(FileUtilityTest, DirectoriesAreMadeWithFullPermissionsOnce) {
    TempFolder folder;
    std::string dir = folder / "saved";
    EXPECT_TRUE(FileUtility::createDirectory(dir.c_str()));
    EXPECT_TRUE(FileUtility::createDirectory(dir.c_str()));
    EXPECT_EQ(fs::status(dir).permissions(), fs::perms::all);
    EXPECT_FALSE(FileUtility::createDirectory((folder / "a/b").c_str()));
    std::string file = folder.write("plain", "x");
    EXPECT_FALSE(FileUtility::createDirectory(file.c_str()));
}

// Both checks look at the link itself and do not follow it, even though this one leads to a real
// directory.
TEST(FileUtilityTest, LinksAreNeitherFilesNorDirectories) {
    TempFolder folder;
    std::string file = folder.write("f", "x");
    fs::create_directory(folder / "d");
    fs::create_symlink(folder / "d", folder / "link");
    EXPECT_TRUE(FileUtility::is_file(file.c_str()));
    EXPECT_FALSE(FileUtility::is_dir(file.c_str()));
    EXPECT_TRUE(FileUtility::is_dir((folder / "d").c_str()));
    EXPECT_FALSE(FileUtility::is_dir((folder / "link").c_str()));
    EXPECT_FALSE(FileUtility::is_file((folder / "link").c_str()));
}

// The folders below the top go, but the link stays and its target is not entered; following it
// would delete kept.png outside the tree. A missing path counts as success, and a path to a plain
// file deletes that file.
TEST(FileUtilityTest, RemovingATreeEmptiesItButKeepsTheTopAndWhatLinksPointAt) {
    TempFolder folder;
    folder.write("top/a.png", "a");
    folder.write("top/sub/b.png", "b");
    folder.write("top/sub/deeper/c.png", "c");
    folder.write("elsewhere/kept.png", "k");
    fs::create_symlink(folder / "elsewhere", folder / "top/link");

    EXPECT_TRUE(FileUtility::removeDir(folder / "top/"));
    EXPECT_TRUE(fs::is_directory(folder / "top"));
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(folder / "top")) left.push_back(entry.path().filename());
    EXPECT_EQ(left, std::vector<std::string>{"link"});
    EXPECT_TRUE(fs::exists(folder / "elsewhere/kept.png"));

    EXPECT_TRUE(FileUtility::removeDir(folder / "missing"));
    EXPECT_TRUE(FileUtility::removeDir(folder / "elsewhere/kept.png"));
    EXPECT_FALSE(fs::exists(folder / "elsewhere/kept.png"));
}

// Builds folders below `top` until the full path is longer than the system takes, with a file at the bottom:
// deleting that one has to fail. Each step is made relative to the one above, which the system still allows.
class DeepTree {
public:
    // Each level adds 201 characters, the segment and its slash. The working directory belongs to
    // the whole process, so it is restored at the end. If the first or last chdir fails, depth_ is
    // 0, which the test's ASSERT_GT catches.
    explicit DeepTree(const std::string& top) : top_(top) {
        std::string start = fs::current_path();
        if (chdir(top.c_str()) != 0) return;
        for (std::size_t length = top.size(); length <= FileUtility::kPathBufferSize; length += kSegment.size() + 1) {
            fs::create_directory(kSegment);
            if (chdir(kSegment.c_str()) != 0) break;
            ++depth_;
        }
        std::ofstream("bottom.png") << "x";
        if (chdir(start.c_str()) != 0) depth_ = 0;
    }
    ~DeepTree() { removeBelowTop(); }
    int depth() const { return depth_; }

private:
    // The deep end cannot be named in one path, so it goes the same way it came.
    void removeBelowTop() {
        std::string start = fs::current_path();
        if (chdir(top_.c_str()) != 0) return;
        for (int i = 0; i < depth_; ++i) {
            if (chdir(kSegment.c_str()) != 0) return;
        }
        // The error_code overloads of remove do not throw, which matters because this runs from
        // the destructor.
        std::error_code error;
        fs::remove("bottom.png", error);
        // Going up one level before each remove leaves the folder below empty and nameable by its
        // short name.
        for (int i = 0; i < depth_; ++i) {
            if (chdir("..") != 0) break;
            fs::remove(kSegment, error);
        }
        if (chdir(start.c_str()) != 0) return;
    }

    // 200 characters stay under the 255-byte limit that common file systems set on a single name,
    // so only the full path gets too long.
    inline static const std::string kSegment = std::string(200, 'd');
    std::string top_;
    int depth_ = 0;
};

TEST(FileUtilityTest, RemovingATreeGoesOnPastWhatCannotBeDeletedAndSaysSo) {
    TempFolder folder;
    folder.write("top/a.png", "a");
    folder.write("top/z.png", "z");
    // Declared after folder, so it is destroyed first and takes the deep end away before the
    // temporary folder itself goes.
    DeepTree deep(folder / "top");
    ASSERT_GT(deep.depth(), 0);

    // By name, a.png sorts before the deep folder and z.png after it, so a removal working in name
    // order and stopping at the failure would leave z.png.
    EXPECT_FALSE(FileUtility::removeDir(folder / "top"));
    EXPECT_FALSE(fs::exists(folder / "top/a.png"));
    EXPECT_FALSE(fs::exists(folder / "top/z.png"));
    EXPECT_TRUE(fs::is_directory(folder / "top"));
}

}  // namespace
