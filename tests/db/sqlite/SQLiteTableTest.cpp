/*
 * Checks the in-memory result table, whose rows can be visited in any order with setRow while the
 * getters read the current row. The fixture fills a small database and fetches all of it before
 * each test. Bad rows, columns and names must print one message and leave the table usable.
 * Copying or assigning hands the results over, so the source then answers as one that has none.
 */
#include "db/sqlite/SQLiteTable.h"

#include <gtest/gtest.h>

#include "db/DbTestSupport.h"
#include "db/sqlite/SQLiteDB.h"

using namespace db;
using dbtest::printedBy;

namespace {
class SQLiteTableTest : public testing::Test {
protected:
    void SetUp() override {
        db.open(folder.file("table.db").c_str());
        // The name '12 apples' is text with leading digits, there to show how an integer getter
        // converts it.
        db.execDML(
            "create table t(id integer primary key, name text, score real);"
            "insert into t values (1, '12 apples', 1.5), (2, null, null), (3, 'three', 3.25)");
        table = db.getTable("select id, name, score from t order by id");
    }

    dbtest::TempFolder folder;
    SQLiteDB db;
    SQLiteTable table;
};
}  // namespace

TEST_F(SQLiteTableTest, ReadsAnyRowByIndexOrName) {
    EXPECT_EQ(table.numFields(), 3);
    EXPECT_EQ(table.numRows(), 3);
    EXPECT_STREQ(table.fieldName(1), "name");
    // No setRow has been called yet, so this reads row 0. The conversion keeps the leading digits
    // and drops the rest, giving 12.
    EXPECT_EQ(table.getIntField("name"), 12);
    table.setRow(2);
    EXPECT_STREQ(table.fieldValue(1), "three");
    EXPECT_DOUBLE_EQ(table.getFloatField("score"), 3.25);
    table.setRow(1);
    EXPECT_TRUE(table.fieldIsNull("name"));
    EXPECT_EQ(table.getIntField(2, -4), -4);
    EXPECT_STREQ(table.getStringField("name", "none"), "none");
    EXPECT_EQ(table.getIntField(0), 2);
}

TEST_F(SQLiteTableTest, BadRowIndexOrNameIsReportedOnce) {
    // Row 1 is chosen so that the id of 2 read below tells an unchanged position from a fall back
    // to row 0, which would give 1.
    table.setRow(1);
    // With three rows the valid indexes are 0 to 2, so these are the nearest ones outside.
    for (int row : {-1, 3}) {
        EXPECT_EQ(printedBy([&] { table.setRow(row); }), "Invalid row index requested");
        EXPECT_EQ(table.getIntField("id"), 2);
    }
    EXPECT_EQ(printedBy([&] { EXPECT_EQ(table.getIntField("missing", 9), 9); }), "Invalid field name requested");
    EXPECT_EQ(printedBy([&] { EXPECT_STREQ(table.getStringField("ID", "x"), "x"); }), "Invalid field name requested");
    EXPECT_EQ(printedBy([&] { EXPECT_EQ(table.fieldValue(nullptr), nullptr); }), "Invalid field name requested");
    EXPECT_EQ(printedBy([&] { EXPECT_EQ(table.getIntField(3, 8), 8); }), "Invalid field index requested");
    EXPECT_EQ(printedBy([&] { EXPECT_EQ(table.fieldName(-1), nullptr); }), "Invalid field index requested");
}

TEST_F(SQLiteTableTest, ResultWithoutRowsReadsAsNull) {
    SQLiteTable none = db.getTable("select id from t where id > 10");
    EXPECT_EQ(none.numRows(), 0);
    // Without rows there are no columns to address either: index 0 and the selected column's own
    // name are both refused.
    EXPECT_EQ(printedBy([&] { EXPECT_EQ(none.getIntField(0, 5), 5); }), "Invalid field index requested");
    EXPECT_EQ(printedBy([&] { EXPECT_EQ(none.getIntField("id", 6), 6); }), "Invalid field name requested");
}

TEST_F(SQLiteTableTest, CopyHandsTheResultsOver) {
    table.setRow(2);
    SQLiteTable copy(table);
    EXPECT_EQ(copy.getIntField("id"), 3);
    // A table whose results were handed over differs from one with no rows: even asking for the
    // row count prints a message.
    EXPECT_EQ(printedBy([&] { EXPECT_EQ(table.numRows(), 0); }), "Null Results pointer");
    EXPECT_EQ(printedBy([&] { EXPECT_EQ(table.getIntField("id", 1), 1); }), "Null Results pointer");
    EXPECT_EQ(printedBy([&] { table.setRow(0); }), "Null Results pointer");

    SQLiteTable& same = copy;
    // Self-assignment must keep the results and the current row, which is still the one with id 3.
    copy = same;
    EXPECT_EQ(copy.getIntField("id"), 3);
    copy = db.getTable("select 'new' as word");  // the results it held are released, not leaked
    EXPECT_STREQ(copy.getStringField("word"), "new");
    copy.finalize();
    EXPECT_EQ(printedBy([&] { EXPECT_EQ(copy.fieldValue(0), nullptr); }), "Null Results pointer");
}
