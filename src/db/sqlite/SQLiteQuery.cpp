/*
 * A forward cursor over a statement that has already been stepped once, so the first row can be
 * read before nextRow is called. Reads go from name to index to SQLite's column functions, and a
 * bad name, bad index or absent statement is printed and answered with a default. At most one
 * query owns a statement, because copying moves it. The connection pointer is borrowed and must
 * outlive the query.
 */
#include "db/sqlite/SQLiteQuery.h"

#include <sqlite3.h>

#include <cstring>

#include "db/sqlite/Failure.h"

namespace db {

// Without a statement the cursor counts as finished and owns nothing, whatever the flags say.
SQLiteQuery::SQLiteQuery(sqlite3* connection, sqlite3_stmt* statement, bool endReached, bool ownsStatement)
    : connection_(connection),
      statement_(statement),
      endReached_(endReached || !statement),
      columnCount_(statement ? sqlite3_column_count(statement) : 0),
      ownsStatement_(ownsStatement && statement) {}

// Takes a non-const reference because copying empties the source; two owners would finalize the
// statement twice.
SQLiteQuery::SQLiteQuery(SQLiteQuery& other) noexcept {
    takeOver(other);
}

SQLiteQuery::SQLiteQuery(SQLiteQuery&& other) noexcept {
    takeOver(other);
}

SQLiteQuery& SQLiteQuery::operator=(SQLiteQuery& other) noexcept {
    if (this != &other) {
        // Releases the statement held so far, which takeOver would otherwise overwrite and leak.
        finalize();
        takeOver(other);
    }
    return *this;
}

SQLiteQuery& SQLiteQuery::operator=(SQLiteQuery&& other) noexcept {
    // other has a name and is therefore an lvalue here, so this calls the overload above and not
    // itself.
    return *this = other;
}

SQLiteQuery::~SQLiteQuery() {
    finalize();
}

void SQLiteQuery::takeOver(SQLiteQuery& other) {
    connection_ = other.connection_;
    statement_ = other.statement_;
    endReached_ = other.endReached_;
    columnCount_ = other.columnCount_;
    ownsStatement_ = other.ownsStatement_;
    other.becomeEmpty();
}

// connection_ is kept on purpose: nextRow still needs it to fetch the error message after this
// call.
void SQLiteQuery::becomeEmpty() {
    statement_ = nullptr;
    endReached_ = true;
    columnCount_ = 0;
    ownsStatement_ = false;
}

bool SQLiteQuery::checkStatement() const {
    if (statement_) return true;
    reportFailure("Null Virtual Machine pointer");
    return false;
}

bool SQLiteQuery::readable(int index) const {
    bool hasStatement = checkStatement();
    // With a column count of 0 no index passes, so an empty query prints both messages.
    if (index < 0 || index > columnCount_ - 1) {
        reportFailure("Invalid field index requested");
        return false;
    }
    return hasStatement;
}

bool SQLiteQuery::eof() const {
    // Answering true ends a loop of the form "while (!eof())" when the query failed.
    if (!checkStatement()) return true;
    return endReached_;
}

void SQLiteQuery::nextRow() {
    if (!checkStatement()) return;
    // Stepping a finished statement would run it afresh: an insert would insert again.
    if (endReached_) return;
    int result = sqlite3_step(statement_);
    if (result == SQLITE_DONE) {
        endReached_ = true;
        return;
    }
    if (result == SQLITE_ROW) return;
    // The message is read only after the finalize, which puts the statement's own error into the
    // connection. The cursor then reads as finished, so a loop over it ends as if the rows had run
    // out.
    if (ownsStatement_) sqlite3_finalize(statement_);
    becomeEmpty();
    reportFailure(sqlite3_errmsg(connection_));
}

int SQLiteQuery::numFields() const {
    checkStatement();
    return columnCount_;
}

// Searches the columns afresh on each call with an exact, case-sensitive comparison. When two
// columns are both called "id", the first one wins.
int SQLiteQuery::fieldIndex(const char* name) const {
    if (checkStatement() && name) {
        for (int index = 0; index < columnCount_; ++index) {
            const char* column = sqlite3_column_name(statement_, index);
            if (column && std::strcmp(column, name) == 0) return index;
        }
    }
    reportFailure("Invalid field name requested");
    return -1;
}

const char* SQLiteQuery::fieldName(int index) const {
    return readable(index) ? sqlite3_column_name(statement_, index) : nullptr;
}

const char* SQLiteQuery::fieldDeclType(int index) const {
    return readable(index) ? sqlite3_column_decltype(statement_, index) : nullptr;
}

int SQLiteQuery::fieldDataType(int index) const {
    // Answering SQLITE_NULL for an unreadable index sends the typed getters down their nullValue
    // path, so they need no check of their own.
    return readable(index) ? sqlite3_column_type(statement_, index) : SQLITE_NULL;
}

const char* SQLiteQuery::fieldValue(int index) const {
    if (!readable(index)) return nullptr;
    // The text belongs to SQLite and lasts until the next step, the finalize or a conversion of
    // the same column; copy it to keep it longer.
    return reinterpret_cast<const char*>(sqlite3_column_text(statement_, index));
}

const char* SQLiteQuery::fieldValue(const char* name) const {
    int index = fieldIndex(name);
    if (index < 0) return nullptr;
    return reinterpret_cast<const char*>(sqlite3_column_text(statement_, index));
}

bool SQLiteQuery::fieldIsNull(int index) const {
    return fieldDataType(index) == SQLITE_NULL;
}

bool SQLiteQuery::fieldIsNull(const char* name) const {
    int index = fieldIndex(name);
    // A column that the row lacks counts as null.
    return index < 0 || fieldIsNull(index);
}

int SQLiteQuery::getIntField(int index, int nullValue) const {
    // The type is asked before the value, since SQLite leaves it undefined once a read has
    // converted the column.
    if (fieldDataType(index) == SQLITE_NULL) return nullValue;
    // SQLite keeps the low 32 bits of a larger integer, so 4294967297 gives 1; execScalar holds
    // such a value at INT_MAX instead.
    return sqlite3_column_int(statement_, index);
}

int SQLiteQuery::getIntField(const char* name, int nullValue) const {
    int index = fieldIndex(name);
    return index < 0 ? nullValue : getIntField(index, nullValue);
}

double SQLiteQuery::getFloatField(int index, double nullValue) const {
    if (fieldDataType(index) == SQLITE_NULL) return nullValue;
    return sqlite3_column_double(statement_, index);
}

double SQLiteQuery::getFloatField(const char* name, double nullValue) const {
    int index = fieldIndex(name);
    return index < 0 ? nullValue : getFloatField(index, nullValue);
}

const char* SQLiteQuery::getStringField(int index, const char* nullValue) const {
    // Hands back the caller's own pointer, so nullValue must live as long as the result is used.
    if (fieldDataType(index) == SQLITE_NULL) return nullValue;
    return reinterpret_cast<const char*>(sqlite3_column_text(statement_, index));
}

const char* SQLiteQuery::getStringField(const char* name, const char* nullValue) const {
    int index = fieldIndex(name);
    return index < 0 ? nullValue : getStringField(index, nullValue);
}

const unsigned char* SQLiteQuery::getBlobField(int index, int& length) const {
    // Set first so that length is defined on the failing path too. A blob of no bytes also gives
    // null with length 0, and fieldIsNull tells it from NULL.
    length = 0;
    if (!readable(index)) return nullptr;
    // The blob first: asking for the length first may convert the value.
    const void* blob = sqlite3_column_blob(statement_, index);
    length = sqlite3_column_bytes(statement_, index);
    return static_cast<const unsigned char*>(blob);
}

const unsigned char* SQLiteQuery::getBlobField(const char* name, int& length) const {
    int index = fieldIndex(name);
    if (index < 0) {
        length = 0;
        return nullptr;
    }
    return getBlobField(index, length);
}

void SQLiteQuery::finalize() {
    // A statement that is not owned stays in place for its owner. After a failed nextRow the
    // pointer is already null, which prevents a second finalize.
    if (!statement_ || !ownsStatement_) return;
    // The statement is forgotten, nothing else: numFields() still gives the column count.
    int result = sqlite3_finalize(statement_);
    statement_ = nullptr;
    // sqlite3_finalize repeats the error of the statement's last run, so this reports a failed
    // step and not a failed release.
    if (result != SQLITE_OK) reportFailure(sqlite3_errmsg(connection_));
}

}  // namespace db
