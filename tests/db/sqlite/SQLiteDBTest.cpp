/*
 * Checks the SQLite wrapper from open to close: data changes, queries, compiled statements, copies
 * and behaviour under locks. The failures tested here do not throw at the caller; they print a
 * message and give back 0, false or an object that holds nothing, so the tests compare the printed
 * text exactly. Using such an empty object prints a further message, and several messages follow
 * one another without a separator. The fixture starts its tests with an open file and three rows
 * in table t.
 */
#include "db/sqlite/SQLiteDB.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "db/DbTestSupport.h"
#include "db/sqlite/SQLiteException.h"

using namespace db;
using dbtest::printedBy;

namespace {
class SQLiteDBTest : public testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so the tests can rely on the three
    // rows with ids 1 to 3.
    void SetUp() override {
        ASSERT_TRUE(db.open(folder.file("test.db").c_str()));
        ASSERT_EQ(printedBy([&] {
                      db.execDML(
                          "create table t(id integer primary key, v int, name text);"
                          "insert into t(v, name) values (1, 'a'), (2, 'b'), (3, 'c');");
                  }),
                  "");
    }

    int rowCount() { return db.execScalar("select count(*) from t"); }

    // Declared before db and so destroyed after it: the connection object is gone before its
    // folder is removed.
    dbtest::TempFolder folder;
    SQLiteDB db;
};
}  // namespace

TEST(SQLiteExceptionTest, NamesCodesAndBuildsItsMessage) {
    EXPECT_STREQ(SQLiteException::errorCodeAsString(0), "SQLITE_OK");
    EXPECT_STREQ(SQLiteException::errorCodeAsString(25), "SQLITE_RANGE");
    EXPECT_STREQ(SQLiteException::errorCodeAsString(26), "UNKNOWN_ERROR");
    EXPECT_STREQ(SQLiteException::errorCodeAsString(101), "SQLITE_DONE");
    // 1000 is the wrapper's own code, for errors that do not come from SQLite.
    EXPECT_STREQ(SQLiteException::errorCodeAsString(1000), "SQLITEWRAP_ERROR");

    SQLiteException wrapper(SQLiteException::kWrapperError, "Database not open");
    EXPECT_STREQ(wrapper.message(), "SQLITEWRAP_ERROR[1000]: Database not open");
    // A null text leaves just the prefix with the name and code.
    EXPECT_STREQ(SQLiteException(1, nullptr).message(), "SQLITE_ERROR[1]: ");

    SQLiteException copy(wrapper);
    EXPECT_EQ(copy.code(), 1000);
    EXPECT_STREQ(copy.message(), wrapper.message());
    // Different addresses show that the copy has its own text and does not depend on the
    // original's lifetime.
    EXPECT_NE(copy.message(), wrapper.message());
    SQLiteException& same = copy;
    // Self-assignment would lose the message if the old text were freed before it was copied.
    copy = same;
    EXPECT_STREQ(copy.message(), "SQLITEWRAP_ERROR[1000]: Database not open");
}

TEST_F(SQLiteDBTest, BusyTimeoutIsNotCopied) {
    EXPECT_EQ(db.busyTimeout(), 60000);
    db.setBusyTimeout(5000);
    SQLiteDB copy(db);
    EXPECT_EQ(copy.busyTimeout(), 60000);
    SQLiteDB assigned;
    assigned.setBusyTimeout(10);
    assigned = db;
    // Assignment neither takes the 5000 of the source nor keeps the target's own 10; it goes back
    // to the default, in milliseconds.
    EXPECT_EQ(assigned.busyTimeout(), 60000);
}

TEST_F(SQLiteDBTest, ScalarReadsTheFirstValueAsAnInteger) {
    struct Case {
        const char* sql;
        int value;
        const char* printed;
    };
    // Only a result without rows is an invalid scalar query; a NULL value gives 0 silently. Text
    // is read up to its first character that is no digit, so '12ab' is 12, and a number too large
    // for an int stops at INT_MAX.
    const Case cases[] = {
        {"select count(*) from t", 3, ""},
        {"select v from t where v > 10", 0, "Invalid scalar query"},
        {"select null", 0, ""},
        {"select 3.9", 3, ""},
        {"select 'no digits'", 0, ""},
        {"select '12ab'", 12, ""},
        {"select 99999999999", INT_MAX, ""},
    };
    for (const Case& c : cases) {
        // Starts at a value no case expects, so a 0 must come from the call.
        int value = -1;
        EXPECT_EQ(printedBy([&] { value = db.execScalar(c.sql); }), c.printed) << c.sql;
        EXPECT_EQ(value, c.value) << c.sql;
    }
}

TEST_F(SQLiteDBTest, DataChangesCountTheRowsOfTheLastChange) {
    EXPECT_EQ(db.execDML("update t set v = v + 1"), 3);
    // A statement that changes no rows leaves SQLite's count as it was.
    EXPECT_EQ(db.execDML("create table other(x)"), 3);
    // The update has moved the values to 2, 3 and 4, so one row matches.
    EXPECT_EQ(db.execDML("delete from t where v = 2"), 1);
    EXPECT_EQ(rowCount(), 2);
}

TEST_F(SQLiteDBTest, BadSqlPrintsSQLiteMessageAndGivesNothing) {
    int changed = -1;
    EXPECT_EQ(printedBy([&] { changed = db.execDML("selec 1"); }), "near \"selec\": syntax error");
    EXPECT_EQ(changed, 0);

    SQLiteQuery query;
    EXPECT_EQ(printedBy([&] { query = db.execQuery("selec 1"); }), "near \"selec\": syntax error");
    // The failed query left an object without a statement. It reports its end, so a loop over its
    // rows would stop at once.
    EXPECT_EQ(printedBy([&] { EXPECT_TRUE(query.eof()); }), "Null Virtual Machine pointer");

    EXPECT_EQ(printedBy([&] { db.getTable("select nope from t"); }), "no such column: nope");
}

TEST_F(SQLiteDBTest, MessagesArePrintedAsTheyAreNotAsFormats) {
    // Used as a format, this message would make printf look for arguments that were not passed,
    // and %n would even write through one.
    EXPECT_EQ(printedBy([&] { db.execDML("select \"%s%n%x"); }), "unrecognized token: \"\"%s%n%x\"");
    EXPECT_EQ(printedBy([&] { db.execQuery("select \"%s%n%x"); }), "unrecognized token: \"\"%s%n%x\"");
}

TEST(SQLiteDBClosedTest, EveryOperationSaysTheDatabaseIsNotOpen) {
    SQLiteDB db;
    EXPECT_FALSE(db.isOpen());
    EXPECT_EQ(printedBy([&] { EXPECT_EQ(db.execDML("select 1"), 0); }), "Database not open");
    EXPECT_EQ(printedBy([&] { EXPECT_TRUE(db.execQuery("select 1").eof()); }),
              "Database not openNull Virtual Machine pointer");
    // Three layers speak in turn: the missing connection, the query that holds no statement, and
    // the scalar that finds no row.
    EXPECT_EQ(printedBy([&] { EXPECT_EQ(db.execScalar("select 1"), 0); }),
              "Database not openNull Virtual Machine pointerInvalid scalar query");
    EXPECT_EQ(printedBy([&] { EXPECT_EQ(db.getTable("select 1").numRows(), 0); }),
              "Database not openNull Results pointer");
    EXPECT_EQ(printedBy([&] { EXPECT_EQ(db.lastRowId(), 0); }), "Database not open");
    EXPECT_EQ(printedBy([&] { EXPECT_FALSE(db.tableExists("t")); }),
              "Database not openNull Virtual Machine pointerInvalid scalar query");

    SQLiteStatement statement;
    EXPECT_EQ(printedBy([&] { statement = db.compileStatement("select 1"); }), "Database not open");
    // The statement complains about its connection and then about itself. In the next check the
    // empty query it returns adds a third message from eof.
    EXPECT_EQ(printedBy([&] { EXPECT_EQ(statement.execDML(), 0); }), "Database not openNull Virtual Machine pointer");
    EXPECT_EQ(printedBy([&] { EXPECT_TRUE(statement.execQuery().eof()); }),
              "Database not openNull Virtual Machine pointerNull Virtual Machine pointer");
}

TEST_F(SQLiteDBTest, TextWithoutAStatementCompilesToNothingSilently) {
    // SQLite accepts such text without an error but gives no statement for it, so nothing is
    // printed until the empty query is used.
    for (const char* sql : {"", "  ;", "-- only a comment"}) {
        SQLiteQuery query;
        EXPECT_EQ(printedBy([&] { query = db.execQuery(sql); }), "") << sql;
        EXPECT_EQ(printedBy([&] { EXPECT_TRUE(query.eof()); }), "Null Virtual Machine pointer");
        EXPECT_EQ(printedBy([&] { EXPECT_EQ(db.execScalar(sql), 0); }),
                  "Null Virtual Machine pointerInvalid scalar query");
    }
}

TEST_F(SQLiteDBTest, QueriesRunOnlyTheFirstStatementAndOnlyOnce) {
    {
        // The insert has already run when execQuery returns, and since it yields no rows the query
        // is at its end from the start. The text after the first semicolon is not run.
        SQLiteQuery query = db.execQuery("insert into t(v) values (10); insert into t(v) values (11)");
        EXPECT_TRUE(query.eof());
        // Stepping an ended insert again would insert a second time.
        query.nextRow();
        query.nextRow();
        EXPECT_TRUE(query.eof());
    }
    EXPECT_EQ(db.execScalar("select count(*) from t where v = 10"), 1);
    EXPECT_EQ(db.execScalar("select count(*) from t where v = 11"), 0);
    // Three rows came from SetUp, so the single insert got id 4.
    EXPECT_EQ(db.lastRowId(), 4);
}

TEST_F(SQLiteDBTest, StatementRunsAgainWithItsBoundValues) {
    SQLiteStatement insert = db.compileStatement("insert into t(v, name) values (?, ?)");
    insert.bind(1, 7);
    insert.bind(2, "seven");
    EXPECT_EQ(insert.execDML(), 1);
    // The bound values outlast a run, so this inserts 7 and 'seven' a second time.
    EXPECT_EQ(insert.execDML(), 1);
    // The column is declared int, yet SQLite keeps a number with a fraction as it is, which the
    // check for 8.5 below relies on.
    insert.bind(1, 8.5);
    insert.bindNull(2);
    EXPECT_EQ(insert.execDML(), 1);
    EXPECT_EQ(db.execScalar("select count(*) from t where v = 7 and name = 'seven'"), 2);
    EXPECT_EQ(db.execScalar("select count(*) from t where v = 8.5 and name is null"), 1);

    SQLiteStatement select = db.compileStatement("select v from t where v > ? order by v");
    select.bind(1, 2);
    SQLiteQuery rows = select.execQuery();
    // The values above 2 are now 3, 7, 7 and 8.5, in that order.
    EXPECT_EQ(rows.getIntField(0), 3);
    rows.nextRow();
    EXPECT_EQ(rows.getIntField(0), 7);
    // SQLite refuses new values for a statement that is partway through its rows, so the reset
    // must come before the bind.
    select.reset();
    select.bind(1, 8);
    rows = select.execQuery();
    EXPECT_DOUBLE_EQ(rows.getFloatField(0), 8.5);
    rows.nextRow();
    EXPECT_TRUE(rows.eof());
}

TEST_F(SQLiteDBTest, BlobsGoInAndComeOutWhole) {
    const unsigned char bytes[] = {0, 1, 2, 39, 255, 0};
    SQLiteStatement insert = db.compileStatement("insert into t(id, name) values (100, ?)");
    // The length travels with the pointer in both directions, because the zeros at the start and
    // end would cut off a plain string.
    insert.bind(1, bytes, sizeof bytes);
    EXPECT_EQ(insert.execDML(), 1);
    SQLiteQuery row = db.execQuery("select name from t where id = 100");
    int length = 0;
    const unsigned char* blob = row.getBlobField("name", length);
    ASSERT_EQ(length, static_cast<int>(sizeof bytes));
    EXPECT_EQ(std::string(blob, blob + length), std::string(bytes, bytes + sizeof bytes));
}

TEST_F(SQLiteDBTest, BindsThatSQLiteRefusesSayWhich) {
    SQLiteStatement statement = db.compileStatement("select ?");
    const unsigned char byte = 1;
    // Parameters count from 1, so 0 is out of range, as is 2 below for a statement with one
    // parameter.
    EXPECT_EQ(printedBy([&] { statement.bind(0, "x"); }), "Error binding string param");
    EXPECT_EQ(printedBy([&] { statement.bind(0, 1); }), "Error binding int param");
    EXPECT_EQ(printedBy([&] { statement.bind(0, 1.0); }), "Error binding double param");
    EXPECT_EQ(printedBy([&] { statement.bind(0, &byte, 1); }), "Error binding blob param");
    // The index is right here; the negative length alone is refused.
    EXPECT_EQ(printedBy([&] { statement.bind(1, &byte, -1); }), "Error binding blob param");
    EXPECT_EQ(printedBy([&] { statement.bindNull(2); }), "Error binding NULL param");

    SQLiteStatement none;
    // Without a statement two messages come out: one for the missing statement and one for the
    // failed bind.
    EXPECT_EQ(printedBy([&] { none.bind(1, 1); }), "Null Virtual Machine pointerError binding int param");
}

TEST_F(SQLiteDBTest, FailedStatementIsResetAndCanRunAgain) {
    db.execDML("create unique index unique_v on t(v)");
    SQLiteStatement insert = db.compileStatement("insert into t(v) values (?)");
    insert.bind(1, 1);
    // SetUp already stored a 1, so the unique index refuses this row.
    EXPECT_EQ(printedBy([&] { EXPECT_EQ(insert.execDML(), 0); }), "UNIQUE constraint failed: t.v");
    // This bind works only because the failed run was reset; otherwise SQLite would refuse the new
    // value.
    insert.bind(1, 4);
    EXPECT_EQ(printedBy([&] { EXPECT_EQ(insert.execDML(), 1); }), "");
    EXPECT_EQ(rowCount(), 4);
}

TEST_F(SQLiteDBTest, CopiedStatementIsHandedOverAndSelfAssignmentKeepsIt) {
    SQLiteStatement first = db.compileStatement("insert into t(v) values (5)");
    // The compiled statement moves to the copy and leaves the source with none, so one object owns
    // it at a time.
    SQLiteStatement second(first);
    EXPECT_EQ(printedBy([&] { EXPECT_EQ(first.execDML(), 0); }), "Null Virtual Machine pointer");
    SQLiteStatement& same = second;
    // Handing over to itself must not drop the statement, as the next run shows.
    second = same;
    EXPECT_EQ(second.execDML(), 1);
    first = second;
    EXPECT_EQ(first.execDML(), 1);
    EXPECT_EQ(rowCount(), 5);
}

TEST_F(SQLiteDBTest, TableNamesAreQuotedNotPastedIn) {
    db.execDML("create table \"it's\"(x)");
    // A name this long would show a query text cut off by a small fixed buffer.
    std::string longName(3000, 'n');
    db.execDML(("create table " + longName + "(x)").c_str());
    EXPECT_TRUE(db.tableExists("it's"));
    EXPECT_TRUE(db.tableExists(longName.c_str()));
    EXPECT_TRUE(db.tableExists("t"));
    EXPECT_FALSE(db.tableExists("missing"));
    // Pasted between quotes, this would make the condition true for any table; quoted, it is just
    // a name that no table has.
    EXPECT_FALSE(db.tableExists("x' or '1'='1"));
    EXPECT_FALSE(db.tableExists(nullptr));
}

TEST_F(SQLiteDBTest, CopiesShareOneConnection) {
    SQLiteDB copy(db);
    // Closing gives up this object's share only, and the connection stays open for the copy.
    db.close();
    EXPECT_FALSE(db.isOpen());
    EXPECT_EQ(printedBy([&] { EXPECT_EQ(copy.execScalar("select count(*) from t"), 3); }), "");
}

// Reopening or assigning over an open object lets go of its connection, with the transaction and the lock it held.
TEST_F(SQLiteDBTest, ReplacedConnectionReleasesItsLock) {
    SQLiteDB other;
    other.open(folder.file("other.db").c_str());
    SQLiteDB writer;
    writer.open(folder.file("test.db").c_str());
    // With no waiting time SQLite reports a lock at once instead of retrying for up to a minute.
    writer.setBusyTimeout(0);

    // Takes the write lock and leaves the transaction open, so the row with 9 is not committed.
    db.execDML("begin immediate; insert into t(v) values (9)");
    EXPECT_EQ(printedBy([&] { writer.execDML("insert into t(v) values (10)"); }), "database is locked");
    // No other object shares the old connection, so reopening closes it. SQLite then rolls back
    // the open transaction and frees the lock.
    db.open(folder.file("other.db").c_str());
    EXPECT_EQ(printedBy([&] { EXPECT_EQ(writer.execDML("insert into t(v) values (10)"), 1); }), "");

    SQLiteDB holder;
    holder.setBusyTimeout(0);
    holder.open(folder.file("test.db").c_str());
    holder.execDML("begin immediate");
    // The same release, this time through assignment over an object whose transaction is still
    // open.
    holder = other;
    EXPECT_EQ(printedBy([&] { EXPECT_EQ(writer.execDML("insert into t(v) values (11)"), 1); }), "");
    // The 9 was rolled back with its connection and not committed by the reopen.
    EXPECT_EQ(writer.execScalar("select count(*) from t where v = 9"), 0);
}

TEST_F(SQLiteDBTest, LockedDatabaseGivesSQLiteMessageAndNothingElse) {
    // Shares the fixture's connection, so the lock belongs to both objects; the reader below opens
    // a connection of its own and is kept out.
    SQLiteDB holder(db);
    holder.execDML("begin exclusive");
    SQLiteDB reader;
    reader.open(folder.file("test.db").c_str());
    reader.setBusyTimeout(0);
    EXPECT_EQ(printedBy([&] { EXPECT_EQ(reader.execDML("insert into t(v) values (1)"), 0); }), "database is locked");
    // Compiling needs the table definitions from the locked file, so no statement comes out and
    // eof adds the second message.
    EXPECT_EQ(printedBy([&] { EXPECT_TRUE(reader.execQuery("select * from t").eof()); }),
              "database is lockedNull Virtual Machine pointer");
    EXPECT_EQ(printedBy([&] { EXPECT_EQ(reader.getTable("select * from t").numRows(), 0); }),
              "database is lockedNull Results pointer");
    holder.execDML("commit");
    EXPECT_EQ(reader.execScalar("select count(*) from t"), 3);
}

TEST(SQLiteDBFileTest, FileThatIsNoDatabaseFailsAtItsFirstQuery) {
    dbtest::TempFolder folder;
    dbtest::writeFile(folder.file("text.db"), std::string(4096, 'z'));
    SQLiteDB db;
    // SQLite does not read the file's contents on opening, so the open succeeds and the error
    // appears with the first statement.
    EXPECT_TRUE(db.open(folder.file("text.db").c_str()));
    EXPECT_EQ(printedBy([&] { EXPECT_EQ(db.execScalar("select count(*) from sqlite_master"), 0); }),
              "file is not a databaseNull Virtual Machine pointerInvalid scalar query");
    EXPECT_EQ(printedBy([&] { EXPECT_EQ(db.execDML("create table t(x)"), 0); }), "file is not a database");
}

TEST(SQLiteDBFileTest, FailedOpenKeepsTheHandleAndSaysWhy) {
    dbtest::TempFolder folder;
    SQLiteDB db;
    bool opened = true;
    // SQLite creates a missing file but not a missing folder, so this open fails.
    EXPECT_EQ(printedBy([&] { opened = db.open(folder.file("missing/folder.db").c_str()); }),
              "unable to open database file");
    EXPECT_FALSE(opened);
    // The handle is kept after the failure. That is why the next statement repeats the real cause
    // and not that the database is not open.
    EXPECT_TRUE(db.isOpen());
    EXPECT_EQ(printedBy([&] { EXPECT_EQ(db.execDML("create table t(x)"), 0); }), "unable to open database file");
}
