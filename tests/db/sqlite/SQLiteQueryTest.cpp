/*
 * Checks a query cursor from its first row to its last, then when it is empty, misused, copied or
 * finalized. Tests of stored data share a fixture that opens a fresh three-row database, and
 * rows() runs the same ordered select on it each time. Failures are judged twice: by the value the
 * getter falls back to, and by the exact text the call prints, which printedBy captures. An empty
 * expected text therefore asserts that the call was silent.
 */
#include "db/sqlite/SQLiteQuery.h"

#include <gtest/gtest.h>

#include <string>

#include "db/DbTestSupport.h"
#include "db/sqlite/SQLiteDB.h"

using namespace db;
using dbtest::printedBy;

namespace {
// Members are destroyed in reverse order, so the database object goes before the folder that holds
// its file.
class SQLiteQueryTest : public testing::Test {
protected:
    void SetUp() override {
        db.open(folder.file("query.db").c_str());
        // Row 2 has null in both nullable columns, which the default-value tests depend on. The
        // reals 1.5 and 3.25 are exact in binary, so reading them back involves no rounding.
        db.execDML(
            "create table t(id integer primary key, name text, score real);"
            "insert into t values (1, 'one', 1.5), (2, null, null), (3, 'three', 3.25)");
    }

    SQLiteQuery rows() { return db.execQuery("select id, name, score from t order by id"); }

    dbtest::TempFolder folder;
    SQLiteDB db;
};
}  // namespace

TEST(SQLiteEmptyQueryTest, EmptyCursorReadsAsNull) {
    SQLiteQuery empty;
    EXPECT_EQ(printedBy([&] { EXPECT_TRUE(empty.eof()); }), "Null Virtual Machine pointer");
    EXPECT_EQ(printedBy([&] { EXPECT_EQ(empty.numFields(), 0); }), "Null Virtual Machine pointer");
    // Two messages run together without a separator: the missing statement is reported first, then
    // the name lookup that fails because of it. The caller still gets its own default, 7.
    EXPECT_EQ(printedBy([&] { EXPECT_EQ(empty.getIntField("id", 7), 7); }),
              "Null Virtual Machine pointerInvalid field name requested");
    EXPECT_EQ(printedBy([&] { EXPECT_EQ(empty.fieldValue(0), nullptr); }),
              "Null Virtual Machine pointerInvalid field index requested");
    EXPECT_EQ(printedBy([&] { empty.nextRow(); }), "Null Virtual Machine pointer");
    // Finalizing a cursor that holds nothing is allowed and silent, unlike the other calls here.
    EXPECT_EQ(printedBy([&] { empty.finalize(); }), "");
}

TEST_F(SQLiteQueryTest, ReadsEveryRowInOrderThenEnds) {
    SQLiteQuery query = rows();
    EXPECT_EQ(query.numFields(), 3);
    EXPECT_STREQ(query.fieldName(1), "name");
    EXPECT_STRCASEEQ(query.fieldDeclType(2), "real");
    // SQLite gives a declared type only for a result column taken straight from a table column, so
    // an expression has none and yields null.
    EXPECT_EQ(db.execQuery("select 1 + 1").fieldDeclType(0), nullptr);
    EXPECT_EQ(query.fieldIndex("score"), 2);
    std::string seen;
    // A new cursor already stands on its first row, so eof is tested before any nextRow. Calling
    // nextRow first would lose 'one'.
    while (!query.eof()) {
        seen += query.getStringField("name", "-");
        seen += "/";
        query.nextRow();
    }
    EXPECT_EQ(seen, "one/-/three/");
    // Stepping past the end is harmless: nothing is printed and the cursor stays at its end.
    EXPECT_EQ(printedBy([&] { query.nextRow(); }), "");
    EXPECT_TRUE(query.eof());
}

TEST_F(SQLiteQueryTest, NullValuesGiveTheDefault) {
    SQLiteQuery query = rows();
    // Moves to row 2, the one with the nulls.
    query.nextRow();
    EXPECT_EQ(query.getIntField(1, -3), -3);
    EXPECT_DOUBLE_EQ(query.getFloatField("score", 0.5), 0.5);
    EXPECT_STREQ(query.getStringField("name", "none"), "none");
    EXPECT_TRUE(query.fieldIsNull("name"));
    // 5 is SQLite's type code for NULL and 1, used below, its code for an integer.
    EXPECT_EQ(query.fieldDataType(1), 5);
    EXPECT_EQ(query.fieldValue(1), nullptr);
    EXPECT_EQ(query.getIntField(0), 2);
    EXPECT_EQ(query.fieldDataType(0), 1);
    EXPECT_FALSE(query.fieldIsNull(0));
}

// Column names match exactly; a name the result lacks reads as NULL, never as the first column.
TEST_F(SQLiteQueryTest, UnknownColumnNameReadsAsNullWithOneMessage) {
    SQLiteQuery query = rows();
    EXPECT_EQ(printedBy([&] { EXPECT_EQ(query.fieldIndex("NAME"), -1); }), "Invalid field name requested");
    EXPECT_EQ(printedBy([&] { EXPECT_STREQ(query.getStringField("NAME", ""), ""); }), "Invalid field name requested");
    EXPECT_EQ(printedBy([&] { EXPECT_EQ(query.getIntField("missing", 9), 9); }), "Invalid field name requested");
    // A null name pointer is handled as an unknown name, with the same message and default.
    EXPECT_EQ(printedBy([&] { EXPECT_DOUBLE_EQ(query.getFloatField(nullptr, 2.0), 2.0); }),
              "Invalid field name requested");
    EXPECT_EQ(printedBy([&] { EXPECT_EQ(query.fieldValue("Id"), nullptr); }), "Invalid field name requested");
    EXPECT_EQ(printedBy([&] { EXPECT_TRUE(query.fieldIsNull("ID")); }), "Invalid field name requested");
    // Starts at a non-zero value so that the check for 0 proves the failed call wrote the length
    // itself.
    int length = 5;
    EXPECT_EQ(printedBy([&] { EXPECT_EQ(query.getBlobField("blob", length), nullptr); }),
              "Invalid field name requested");
    EXPECT_EQ(length, 0);
}

TEST_F(SQLiteQueryTest, IndexOutsideTheColumnsReadsAsNull) {
    SQLiteQuery query = rows();
    // Valid indexes are 0 to 2, so -1 and 3 are the nearest ones outside on either side.
    for (int index : {-1, 3, 5}) {
        EXPECT_EQ(printedBy([&] { EXPECT_EQ(query.getIntField(index, -1), -1); }), "Invalid field index requested");
        EXPECT_EQ(printedBy([&] { EXPECT_EQ(query.fieldName(index), nullptr); }), "Invalid field index requested");
        // A column that does not exist has the type code of NULL, in line with the getters, which
        // fall back to their defaults.
        EXPECT_EQ(printedBy([&] { EXPECT_EQ(query.fieldDataType(index), 5); }), "Invalid field index requested");
        int length = 5;
        EXPECT_EQ(printedBy([&] { EXPECT_EQ(query.getBlobField(index, length), nullptr); }),
                  "Invalid field index requested");
        EXPECT_EQ(length, 0);
    }
}

TEST_F(SQLiteQueryTest, StepFailureEmptiesTheCursorWithOneMessage) {
    // The second row overflows while it is computed.
    SQLiteQuery query = db.execQuery("select 1 union all select abs(-9223372036854775807 - 1)");
    // The first select is fine, so the cursor opens on a row and the error can only come from the
    // later step. The second takes abs of the lowest 64-bit integer, whose positive value does not
    // fit. It is written as a subtraction because 9223372036854775808 is too large for an integer
    // literal and would be read as a real.
    ASSERT_FALSE(query.eof());
    EXPECT_EQ(printedBy([&] { query.nextRow(); }), "integer overflow");
    EXPECT_EQ(printedBy([&] { EXPECT_TRUE(query.eof()); }), "Null Virtual Machine pointer");
    // A failed step drops the column count too, so this gives 0, whereas a cursor finalized by its
    // user still reports 3.
    EXPECT_EQ(printedBy([&] { EXPECT_EQ(query.numFields(), 0); }), "Null Virtual Machine pointer");
}

TEST_F(SQLiteQueryTest, CopyHandsTheCursorOverWhereItStood) {
    SQLiteQuery first = rows();
    first.nextRow();
    // Copying moves the statement: the copy goes on at row 2 and the source is left without one.
    SQLiteQuery second(first);
    EXPECT_EQ(printedBy([&] { EXPECT_TRUE(first.eof()); }), "Null Virtual Machine pointer");
    EXPECT_EQ(second.getIntField("id"), 2);

    SQLiteQuery& same = second;
    // Assigning a cursor to itself must not release the statement it is about to take over.
    second = same;
    EXPECT_EQ(second.getIntField("id"), 2);

    first = second;
    // The position travels with the statement, so one step from row 2 reaches row 3.
    first.nextRow();
    EXPECT_EQ(first.getIntField("id"), 3);
    first = rows();  // the cursor it held is finalized, not leaked
    EXPECT_EQ(first.getIntField("id"), 1);
}

// Finalizing forgets the statement alone: the cursor keeps its column count, so an index inside it is not
// reported as out of range.
TEST_F(SQLiteQueryTest, FinalizedCursorForgetsOnlyItsStatement) {
    SQLiteQuery query = rows();
    query.finalize();
    EXPECT_EQ(printedBy([&] { EXPECT_TRUE(query.eof()); }), "Null Virtual Machine pointer");
    EXPECT_EQ(printedBy([&] { EXPECT_EQ(query.numFields(), 3); }), "Null Virtual Machine pointer");
    // Index 0 passes the range check against the kept count, so only the missing statement is
    // reported.
    EXPECT_EQ(printedBy([&] { EXPECT_EQ(query.getIntField(0, 4), 4); }), "Null Virtual Machine pointer");
    EXPECT_EQ(printedBy([&] { query.nextRow(); }), "Null Virtual Machine pointer");
    EXPECT_EQ(printedBy([&] { query.finalize(); }), "");
}

// A cursor of a statement leaves the statement to its owner, which may reset it and run it again.
TEST_F(SQLiteQueryTest, StatementCursorDoesNotFinalizeItsStatement) {
    SQLiteStatement statement = db.compileStatement("select name from t where id = ?");
    // Parameters are numbered from 1, while result columns are numbered from 0.
    statement.bind(1, 3);
    {
        SQLiteQuery query = statement.execQuery();
        EXPECT_STREQ(query.getStringField(0), "three");
        // The row stays readable after this call because the cursor does not own the statement.
        // The end of the block, which destroys the cursor, must leave the statement usable as
        // well.
        query.finalize();
        EXPECT_STREQ(query.getStringField(0), "three");
    }
    // SQLite refuses new bindings on a statement that has been stepped and not reset, so the reset
    // has to come before the bind.
    statement.reset();
    statement.bind(1, 1);
    SQLiteQuery again = statement.execQuery();
    EXPECT_STREQ(again.getStringField(0), "one");
}
