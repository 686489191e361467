/*
 * Checks that the shared connection opens brivo.db in the writable folder once, and that init on
 * separate objects logs the path and tells whether the open worked. Log lines are gathered through
 * a sink, while SQLite's messages are caught from standard output. The shared connection keeps its
 * own folder, so a test here can move the writable folder without disturbing it.
 */
#include "db/DbConn.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "db/DbTestSupport.h"
#include "engine/core/FileUtils.h"
#include "engine/core/Log.h"

using namespace db;

namespace {
// Collects the log lines while it lives.
class LogLines {
public:
    // The sink captures this object, so the destructor has to take it out before the vector goes
    // away.
    LogLines() {
        engine::Log::setSink([this](engine::LogLevel, const std::string& line) { lines.push_back(line); });
    }
    ~LogLines() { engine::Log::setSink(nullptr); }
    std::vector<std::string> lines;
};
}  // namespace

TEST(DbConnTest, OneInstanceOpensBrivoInTheWritableFolder) {
    DbConn& connection = dbtest::contentConnection();
    EXPECT_TRUE(std::filesystem::is_regular_file(dbtest::contentFolder() + "brivo.db"));
    EXPECT_TRUE(connection.db.isOpen());
    LogLines log;
    EXPECT_EQ(DbConn::getInstance(), &connection);
    EXPECT_TRUE(log.lines.empty());  // the first call alone opens and logs
    EXPECT_EQ(connection.db.execScalar("select count(*) from sqlite_master where name = 'nothing here'"), 0);
}

TEST(DbConnTest, InitLogsThePathAndSaysWhetherTheOpenWorked) {
    dbtest::TempFolder folder;
    engine::FileUtils::getInstance()->setWritablePath(folder.path());
    {
        LogLines log;
        DbConn connection;
        EXPECT_TRUE(connection.init());
        EXPECT_EQ(log.lines, std::vector<std::string>{" " + folder.path() + "brivo.db "});
        EXPECT_EQ(connection.db.execDML("create table t(x); insert into t values (1)"), 1);
        connection.closeDB();
        EXPECT_FALSE(connection.db.isOpen());
    }
    std::filesystem::remove(folder.file("brivo.db"));
    // SQLite cannot open a directory as a database file, so one with that name makes the next init
    // fail.
    std::filesystem::create_directory(folder.file("brivo.db"));
    DbConn blocked;
    EXPECT_EQ(dbtest::printedBy([&] { EXPECT_FALSE(blocked.init()); }), "unable to open database file");
    // The handle stays, so later statements explain themselves.
    EXPECT_TRUE(blocked.db.isOpen());
}

TEST(DbConnTest, ModelNameIsStoredAsGiven) {
    DbConn connection;
    EXPECT_EQ(connection.getModelName(), "");
    connection.setModelName("Lina");
    EXPECT_EQ(connection.getModelName(), "Lina");
}
