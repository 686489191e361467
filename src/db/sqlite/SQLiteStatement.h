#pragma once

#include "db/sqlite/SQLiteQuery.h"

namespace db {

// One compiled statement with its bound parameters; parameters are numbered from 1. Copying a statement
// hands it over: the source keeps its connection and holds no statement.
class SQLiteStatement {
public:
    SQLiteStatement() = default;
    SQLiteStatement(sqlite3* connection, sqlite3_stmt* statement);
    SQLiteStatement(SQLiteStatement& other) noexcept;
    SQLiteStatement(SQLiteStatement&& other) noexcept;
    SQLiteStatement& operator=(SQLiteStatement& other) noexcept;
    SQLiteStatement& operator=(SQLiteStatement&& other) noexcept;
    virtual ~SQLiteStatement();

    // Runs once and resets, so the statement can run again at once; the rows changed.
    int execDML();
    // Steps once without resetting first. The cursor does not own the statement and is good only until
    // the statement is reset, run again or finalized.
    SQLiteQuery execQuery();

    void bind(int index, const char* value);
    void bind(int index, int value);
    void bind(int index, double value);
    void bind(int index, const unsigned char* blob, int length);
    void bindNull(int index);

    // Bound values stay bound.
    void reset();
    void finalize();

private:
    bool checkDB() const;
    bool checkVM() const;
    bool checkBoth() const;
    void checkBind(int result, const char* failure) const;
    void takeOver(SQLiteStatement& other);

    sqlite3* connection_ = nullptr;
    sqlite3_stmt* statement_ = nullptr;
};

}  // namespace db
