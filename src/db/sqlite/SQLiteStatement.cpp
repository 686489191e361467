/*
 * Runs one compiled statement, either to completion for a change count or as the first step of a
 * cursor over its rows. The caller binds values; execDML() then steps and resets, while
 * execQuery() leaves the statement standing where the cursor begins. Failures go to
 * reportFailure() and come back as 0 or an empty cursor. The object that holds the statement
 * finalizes it.
 */
#include "db/sqlite/SQLiteStatement.h"

#include <sqlite3.h>

#include <utility>

#include "db/sqlite/Failure.h"

namespace db {

SQLiteStatement::SQLiteStatement(sqlite3* connection, sqlite3_stmt* statement)
    : connection_(connection), statement_(statement) {}

SQLiteStatement::SQLiteStatement(SQLiteStatement& other) noexcept {
    takeOver(other);
}

SQLiteStatement::SQLiteStatement(SQLiteStatement&& other) noexcept {
    takeOver(other);
}

SQLiteStatement& SQLiteStatement::operator=(SQLiteStatement& other) noexcept {
    if (this != &other) {
        // The statement held so far is finalized first, or its handle would be lost; the self
        // check above keeps this from destroying the very statement to be taken.
        finalize();
        takeOver(other);
    }
    return *this;
}

SQLiteStatement& SQLiteStatement::operator=(SQLiteStatement&& other) noexcept {
    // A named rvalue reference is an lvalue, so this picks the overload above and does not call
    // itself.
    return *this = other;
}

SQLiteStatement::~SQLiteStatement() {
    finalize();
}

void SQLiteStatement::takeOver(SQLiteStatement& other) {
    connection_ = other.connection_;
    statement_ = std::exchange(other.statement_, nullptr);
}

bool SQLiteStatement::checkDB() const {
    if (connection_) return true;
    reportFailure("Database not open");
    return false;
}

bool SQLiteStatement::checkVM() const {
    if (statement_) return true;
    reportFailure("Null Virtual Machine pointer");
    return false;
}

bool SQLiteStatement::checkBoth() const {
    // Both checks run before the results are joined, so an object lacking both reports both
    // messages.
    bool hasConnection = checkDB();
    bool hasStatement = checkVM();
    return hasConnection && hasStatement;
}

int SQLiteStatement::execDML() {
    if (!checkBoth()) return 0;
    if (sqlite3_step(statement_) != SQLITE_DONE) {
        // The reset comes first: it is what puts the statement's own error in the connection's message.
        sqlite3_reset(statement_);
        reportFailure(sqlite3_errmsg(connection_));
        return 0;
    }
    int changes = sqlite3_changes(connection_);
    if (sqlite3_reset(statement_) != SQLITE_OK) reportFailure(sqlite3_errmsg(connection_));
    return changes;
}

SQLiteQuery SQLiteStatement::execQuery() {
    if (!checkBoth()) return SQLiteQuery(connection_, nullptr, true, false);
    int result = sqlite3_step(statement_);
    if (result == SQLITE_DONE || result == SQLITE_ROW) {
        // No reset here: it would throw away the row just reached. The last argument leaves
        // finalizing to this object.
        return SQLiteQuery(connection_, statement_, result == SQLITE_DONE, false);
    }
    sqlite3_reset(statement_);
    reportFailure(sqlite3_errmsg(connection_));
    return SQLiteQuery(connection_, nullptr, true, false);
}

void SQLiteStatement::checkBind(int result, const char* failure) const {
    if (result != SQLITE_OK) reportFailure(failure);
}

// Without a statement SQLite would refuse the bind, so its text follows the check's.
void SQLiteStatement::bind(int index, const char* value) {
    if (!checkVM()) return reportFailure("Error binding string param");
    // The -1 has SQLite read up to the terminating zero, a null value binds NULL, and
    // SQLITE_TRANSIENT makes SQLite copy the text, so the caller's buffer may go right after the
    // call.
    checkBind(sqlite3_bind_text(statement_, index, value, -1, SQLITE_TRANSIENT), "Error binding string param");
}

void SQLiteStatement::bind(int index, int value) {
    if (!checkVM()) return reportFailure("Error binding int param");
    checkBind(sqlite3_bind_int(statement_, index, value), "Error binding int param");
}

void SQLiteStatement::bind(int index, double value) {
    if (!checkVM()) return reportFailure("Error binding double param");
    checkBind(sqlite3_bind_double(statement_, index, value), "Error binding double param");
}

void SQLiteStatement::bind(int index, const unsigned char* blob, int length) {
    if (!checkVM()) return reportFailure("Error binding blob param");
    // SQLite leaves a negative length undefined; refuse it as SQLite refuses a bad bind.
    if (length < 0) return reportFailure("Error binding blob param");
    checkBind(sqlite3_bind_blob(statement_, index, blob, length, SQLITE_TRANSIENT), "Error binding blob param");
}

void SQLiteStatement::bindNull(int index) {
    if (!checkVM()) return reportFailure("Error binding NULL param");
    checkBind(sqlite3_bind_null(statement_, index), "Error binding NULL param");
}

void SQLiteStatement::reset() {
    if (!statement_) return;
    // sqlite3_reset() returns the error of the last failed step, so a message here can concern the
    // earlier run rather than the reset.
    if (sqlite3_reset(statement_) != SQLITE_OK) reportFailure(sqlite3_errmsg(connection_));
}

void SQLiteStatement::finalize() {
    if (!statement_) return;
    // The member is cleared before the call, so a second finalize(), such as the destructor's,
    // returns early.
    int result = sqlite3_finalize(std::exchange(statement_, nullptr));
    if (result != SQLITE_OK) reportFailure(sqlite3_errmsg(connection_));
}

}  // namespace db
