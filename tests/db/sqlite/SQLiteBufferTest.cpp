/*
 * Checks that SQL text built with SQLite's own format codes comes out quoted and stays readable
 * until the next format or clear.
 */
#include "db/sqlite/SQLiteBuffer.h"

#include <gtest/gtest.h>

#include "db/DbTestSupport.h"
#include "db/sqlite/SQLiteDB.h"

using namespace db;

TEST(SQLiteBufferTest, FormatsWithSQLiteQuoting) {
    SQLiteBuffer buffer;
    EXPECT_EQ(buffer.text(), nullptr);
    // %Q adds the outer quotes and turns null into NULL, while %q only doubles quotes inside.
    EXPECT_STREQ(buffer.format("insert into t values (%d, %Q, %Q)", 4, "it's", nullptr),
                 "insert into t values (4, 'it''s', NULL)");
    EXPECT_STREQ(buffer.format("select '%q'", "a'b"), "select 'a''b'");
    EXPECT_STREQ(buffer.text(), "select 'a''b'");

    dbtest::TempFolder folder;
    SQLiteDB db;
    db.open(folder.file("buffer.db").c_str());
    db.execDML("create table t(id, name)");
    // Pasted in unquoted, this name would end the literal early.
    EXPECT_EQ(db.execDML(buffer.format("insert into t values (1, %Q)", "x'); drop table t; --")), 1);
    EXPECT_EQ(db.execScalar(buffer.format("select count(*) from t where name = %Q", "x'); drop table t; --")), 1);
    buffer.clear();
    EXPECT_EQ(buffer.text(), nullptr);
}
