/*
 * Exchanges one database file between the wrapper and the sqlite3 shell, once in each direction.
 * The writer fills the file, then the other side reads it back and the result is compared as text
 * or values. Nulls, quotes, negative numbers and non-ASCII text are included because they are the
 * easiest to change on the way.
 */
#include <gtest/gtest.h>

#include <string>

#include "db/DbTestSupport.h"
#include "db/sqlite/SQLiteDB.h"

using namespace db;

// The files are plain SQLite databases: what one side writes, the sqlite3 shell (or the wrapper) reads alike.
namespace {
class ShellInteropTest : public testing::Test {
protected:
    std::string path() const { return folder.file("shared.db"); }
    dbtest::TempFolder folder;
};
}  // namespace

TEST_F(ShellInteropTest, ShellReadsWhatTheWrapperWrote) {
    {
        // The inner block destroys the statement and then the database object before the shell
        // opens the same file.
        SQLiteDB db;
        ASSERT_TRUE(db.open(path().c_str()));
        db.execDML("create table clothes(id integer primary key, name text, pagenum int, px real)");
        SQLiteStatement insert = db.compileStatement("insert into clothes(name, pagenum, px) values (?, ?, ?)");
        insert.bind(1, "it's a dress");
        insert.bind(2, 3);
        insert.bind(3, 0.5);
        insert.execDML();
        // The escapes are the UTF-8 bytes of an accented e. The statement is bound again straight
        // after execDML, with no reset in between.
        insert.bind(1, "jupe \xc3\xa9t\xc3\xa9");
        insert.bindNull(2);
        insert.bind(3, -2.25);
        insert.execDML();
        // The column px is left out, so it is stored as null and the shell prints NULL for it.
        db.execDML("insert into clothes(name, pagenum) values ('hat', 7)");
    }
    EXPECT_EQ(dbtest::sqliteShell(path(), ".nullvalue NULL\nselect id, name, pagenum, px from clothes order by id;\n"),
              "1|it's a dress|3|0.5\n"
              "2|jupe \xc3\xa9t\xc3\xa9|NULL|-2.25\n"
              "3|hat|7|NULL\n");
    EXPECT_EQ(dbtest::sqliteShell(path(), "pragma integrity_check;\n"), "ok\n");
}

TEST_F(ShellInteropTest, WrapperReadsWhatTheShellWrote) {
    // The shell prints nothing when its statements succeed, so the empty text doubles as the error
    // check. The doubled quote in the last label is SQL's way to write a single one.
    ASSERT_EQ(dbtest::sqliteShell(path(),
                                  "create table map(id integer primary key, num int, x int, y int, label text);\n"
                                  "insert into map values (1, 4, 3, -2, 'north'), (2, 5, 0, 7, null),"
                                  " (3, 6, 10, 20, 'o''clock');\n"),
              "");
    SQLiteDB db;
    ASSERT_TRUE(db.open(path().c_str()));
    EXPECT_TRUE(db.tableExists("map"));
    // 4 + 5 + 6 = 15.
    EXPECT_EQ(db.execScalar("select sum(num) from map"), 15);

    std::string seen;
    for (SQLiteQuery rows = db.execQuery("select * from map order by id"); !rows.eof(); rows.nextRow()) {
        seen += std::to_string(rows.getIntField("x")) + "," + std::to_string(rows.getIntField("y")) + "," +
                rows.getStringField("label", "NULL") + ";";
    }
    EXPECT_EQ(seen, "3,-2,north;0,7,NULL;10,20,o'clock;");

    SQLiteTable table = db.getTable("select label from map order by id");
    // Row indexes start at 0, so 2 is the row with id 3.
    table.setRow(2);
    EXPECT_STREQ(table.getStringField("label"), "o'clock");
}
