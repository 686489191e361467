/*
 * Wraps an SQLite connection held by a shared pointer. Calls that need the connection check it
 * first, then pass the SQL to SQLite; a failure is printed and answered with 0, false or an empty
 * object. Queries and statements get the raw handle, not a share of it, so some SQLiteDB must stay
 * open while they are in use.
 */
#include "db/sqlite/SQLiteDB.h"

#include <sqlite3.h>

#include "db/sqlite/Failure.h"
#include "db/sqlite/LeadingInt.h"

namespace db {

namespace {
const char* orEmpty(const char* text) {
    return text ? text : "";
}

// Hands an error text that SQLite allocated to the report, then gives it back.
void reportAndFree(char* error, sqlite3* connection) {
    // SQLite may leave no text, for instance when it runs out of memory; the connection's own
    // message stands in then.
    reportFailure(error ? error : sqlite3_errmsg(connection));
    sqlite3_free(error);
}
}  // namespace

SQLiteDB::SQLiteDB(const SQLiteDB& other) : connection_(other.connection_) {}

SQLiteDB& SQLiteDB::operator=(const SQLiteDB& other) {
    if (this == &other) return *this;
    // Gives up this object's former connection, which closes it if no other copy holds it.
    // Self-assignment has returned earlier, so it keeps its timeout.
    connection_ = other.connection_;
    busyTimeoutMs_ = kDefaultBusyTimeoutMs;
    return *this;
}

SQLiteDB::~SQLiteDB() {
    close();
}

bool SQLiteDB::open(const char* file) {
    // Runs before the new file is tried, so a failed open also loses the earlier connection.
    close();
    sqlite3* opened = nullptr;
    int result = sqlite3_open(orEmpty(file), &opened);
    // The last holder closes it; what SQLite says about a close is of no use to anyone by then.
    if (opened) connection_ = std::shared_ptr<sqlite3>(opened, [](sqlite3* c) { sqlite3_close(c); });
    if (result != SQLITE_OK) reportFailure(sqlite3_errmsg(opened));
    // The timeout belongs to the SQLite handle, so a value set before open is applied to the new
    // one here.
    if (opened) sqlite3_busy_timeout(opened, busyTimeoutMs_);
    return result == SQLITE_OK;
}

void SQLiteDB::close() {
    // Other copies keep the connection open. Cursors should be gone before the last copy closes:
    // sqlite3_close refuses while a statement is not finalized.
    connection_.reset();
}

void SQLiteDB::setBusyTimeout(int ms) {
    busyTimeoutMs_ = ms;
    // Affects the shared handle and so every copy, though the other copies' busyTimeout() still
    // gives their own number.
    if (handle()) sqlite3_busy_timeout(handle(), ms);
}

bool SQLiteDB::checkDB() const {
    if (handle()) return true;
    reportFailure("Database not open");
    return false;
}

sqlite3_stmt* SQLiteDB::compile(const char* sql) {
    if (!checkDB()) return nullptr;
    sqlite3_stmt* statement = nullptr;
    const char* tail = nullptr;
    if (sqlite3_prepare(handle(), orEmpty(sql), -1, &statement, &tail) != SQLITE_OK) {
        reportFailure(sqlite3_errmsg(handle()));
        return nullptr;
    }
    // Null without any message when the text is empty or holds just a comment: SQLite counts that
    // as success.
    return statement;
}

SQLiteStatement SQLiteDB::compileStatement(const char* sql) {
    if (!checkDB()) return SQLiteStatement();
    return SQLiteStatement(handle(), compile(sql));
}

int SQLiteDB::execDML(const char* sql) {
    if (!checkDB()) return 0;
    char* error = nullptr;
    if (sqlite3_exec(handle(), orEmpty(sql), nullptr, nullptr, &error) != SQLITE_OK) {
        reportAndFree(error, handle());
        return 0;
    }
    // A text without insert, update or delete leaves SQLite's earlier count in place: a "create
    // table" after an update of 3 rows still gives 3.
    return sqlite3_changes(handle());
}

SQLiteQuery SQLiteDB::execQuery(const char* sql) {
    if (!checkDB()) return SQLiteQuery();
    sqlite3_stmt* statement = compile(sql);
    if (!statement) return SQLiteQuery(handle(), nullptr, true, false);
    int result = sqlite3_step(statement);
    // The first step has already run here, so an insert passed to execQuery has taken effect
    // before the caller sees the cursor. The query takes over the statement and finalizes it.
    if (result == SQLITE_DONE || result == SQLITE_ROW) {
        return SQLiteQuery(handle(), statement, result == SQLITE_DONE, true);
    }
    // The finalize comes first: it is what puts the statement's own error in the connection's message.
    sqlite3_finalize(statement);
    reportFailure(sqlite3_errmsg(handle()));
    return SQLiteQuery(handle(), nullptr, true, false);
}

int SQLiteDB::execScalar(const char* sql) {
    SQLiteQuery query = execQuery(sql);
    // A result of 0 can mean a failure, no row, NULL or a real zero; the first two also print this
    // message.
    if (query.eof() || query.numFields() < 1) {
        reportFailure("Invalid scalar query");
        return 0;
    }
    const char* value = query.fieldValue(0);
    // Goes through the column's text, so 3.7 gives 3 and 5000000000 gives INT_MAX. The text
    // belongs to the statement and must be converted before query is destroyed.
    return value ? leadingInt(value) : 0;
}

SQLiteTable SQLiteDB::getTable(const char* sql) {
    if (!checkDB()) return SQLiteTable();
    char** results = nullptr;
    int rows = 0;
    int columns = 0;
    char* error = nullptr;
    if (sqlite3_get_table(handle(), orEmpty(sql), &results, &rows, &columns, &error) != SQLITE_OK) {
        reportAndFree(error, handle());
        return SQLiteTable();
    }
    // rows leaves out the line of column names that SQLite puts first: 2 rows of 3 columns make 9
    // entries in results.
    return SQLiteTable(results, rows, columns);
}

bool SQLiteDB::tableExists(const char* name) {
    // %Q quotes the name as an SQL literal (its quotes doubled), so a name cannot change the query.
    char* sql = sqlite3_mprintf("select count(*) from sqlite_master where type='table' and name=%Q", name);
    // A null name is formatted as NULL, which equals nothing, so the answer is false. Views do not
    // count, and the name must match in case.
    if (!sql) return false;
    int count = execScalar(sql);
    sqlite3_free(sql);
    return count > 0;
}

int64_t SQLiteDB::lastRowId() {
    // 0 also comes back on an open connection that has not inserted a row yet.
    if (!checkDB()) return 0;
    return sqlite3_last_insert_rowid(handle());
}

}  // namespace db
