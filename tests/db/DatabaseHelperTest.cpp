/*
 * Checks how a packaged database file is copied into the writable folder: once, without replacing
 * a target that is there, and with nothing left behind when the copy is cut off. Two temporary
 * folders take the parts of package and writable folder, and SetUp points the shared file
 * utilities at the second before a test body runs. The helper is a singleton, so one test is kept
 * apart from the next by these folders alone.
 */
#include "db/DatabaseHelper.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <string>

#include "db/DbTestSupport.h"
#include "engine/core/FileUtils.h"

using namespace db;

namespace {
class DatabaseHelperTest : public testing::Test {
protected:
    // Runs after the members are built, so the folder already has its path. The file utilities
    // outlive the test, and without this call they would still point at an earlier, deleted
    // folder.
    void SetUp() override { engine::FileUtils::getInstance()->setWritablePath(writable.path()); }

    // A second call with the same name overwrites the file, which lets a test change the source
    // between two copies.
    std::string packaged(const std::string& name, const std::string& bytes) {
        std::string path = pack.file(name);
        dbtest::writeFile(path, bytes);
        return path;
    }

    DatabaseHelper& helper = *DatabaseHelper::getInstance();
    dbtest::TempFolder pack;
    dbtest::TempFolder writable;
};

// Files written by this process stop growing at the given size, as on a full disk.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        rlimit limit = saved_;
        // Only the soft limit goes down; with the hard limit untouched, the destructor may raise
        // the soft one again.
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
        // The signal sent at the limit would end the process by default. Ignored, it lets the
        // write fail with an error instead.
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previousHandler_);
    }

private:
    rlimit saved_{};
    void (*previousHandler_)(int) = nullptr;
};
}  // namespace

TEST_F(DatabaseHelperTest, FileNameIsWhatFollowsTheLastSlash) {
    EXPECT_EQ(helper.fileName("db/content.db"), "content.db");
    EXPECT_EQ(helper.fileName("/a/b/content.db"), "content.db");
    EXPECT_EQ(helper.fileName("content.db"), "content.db");
    EXPECT_EQ(helper.fileName("db/"), "");
    EXPECT_EQ(helper.fileName(""), "");
    EXPECT_EQ(DatabaseHelper::getInstance(), &helper);
}

TEST_F(DatabaseHelperTest, CopiesThePackagedFileOnce) {
    std::string source = packaged("content.db", "first contents");
    EXPECT_EQ(helper.databasePath(source), "");
    EXPECT_TRUE(helper.createDatabase(source));
    EXPECT_EQ(helper.databasePath(source), writable.file("content.db"));
    EXPECT_EQ(dbtest::readFile(writable.file("content.db")), "first contents");

    packaged("content.db", "second contents");
    EXPECT_TRUE(helper.createDatabase(source));
    EXPECT_EQ(dbtest::readFile(writable.file("content.db")), "first contents");
}

TEST_F(DatabaseHelperTest, ExistingTargetIsKeptEvenWithoutASourceRead) {
    std::string source = packaged("brivo.db", "packaged");
    dbtest::writeFile(writable.file("brivo.db"), "");  // as an open on first start leaves it
    // The target counts as present even at zero bytes: that it exists decides, not what it holds.
    EXPECT_TRUE(helper.createDatabase(source));
    EXPECT_EQ(dbtest::readFile(writable.file("brivo.db")), "");
}

TEST_F(DatabaseHelperTest, MissingOrEmptySourceCopiesNothing) {
    EXPECT_FALSE(helper.createDatabase(pack.file("absent.db")));
    EXPECT_FALSE(std::filesystem::exists(writable.file("absent.db")));
    // A missing source fails before the target is looked at.
    dbtest::writeFile(writable.file("gone.db"), "already here");
    EXPECT_FALSE(helper.createDatabase(pack.file("gone.db")));

    EXPECT_FALSE(helper.createDatabase(packaged("empty.db", "")));
    EXPECT_FALSE(std::filesystem::exists(writable.file("empty.db")));
}

TEST_F(DatabaseHelperTest, PackagedFileIsFoundThroughTheSearchPaths) {
    packaged("found.db", "from the pack");
    engine::FileUtils::getInstance()->setSearchPaths({pack.path()});
    EXPECT_TRUE(helper.createDatabase("found.db"));
    EXPECT_EQ(dbtest::readFile(writable.file("found.db")), "from the pack");
    // The search paths belong to the shared object, so left set they would lead later tests to a
    // removed folder.
    engine::FileUtils::getInstance()->setSearchPaths({});
}

TEST_F(DatabaseHelperTest, CutOffCopyIsRemovedSoALaterCallCanCopyAgain) {
    std::string contents(256 * 1024, 'd');
    std::string source = packaged("big.db", contents);
    {
        // The 256 KiB source is written before the limit of 16 KiB applies, so only the copy is
        // cut off.
        FileSizeLimit limit(16 * 1024);
        EXPECT_FALSE(helper.createDatabase(source));
    }
    // A leftover part would pass for a finished copy, and the next call would return true without
    // copying.
    EXPECT_FALSE(std::filesystem::exists(writable.file("big.db")));
    EXPECT_TRUE(helper.createDatabase(source));
    EXPECT_EQ(dbtest::readFile(writable.file("big.db")), contents);
}
