#pragma once

#include <cstdint>
#include <memory>

#include "db/sqlite/SQLiteQuery.h"
#include "db/sqlite/SQLiteStatement.h"
#include "db/sqlite/SQLiteTable.h"

namespace db {

// One database connection. Copies share it, and it is closed once, when its last holder closes or goes away.
class SQLiteDB {
public:
    // How long SQLite retries a locked database before it reports busy.
    static constexpr int kDefaultBusyTimeoutMs = 60000;

    SQLiteDB() = default;
    // A copy shares the connection but starts from the default busy timeout, not the source's.
    SQLiteDB(const SQLiteDB& other);
    SQLiteDB& operator=(const SQLiteDB& other);
    virtual ~SQLiteDB();

    // Opens read-write, creating an empty database when the file is missing. The handle is kept even when
    // SQLite reports a failure (its later messages then explain it); false in that case.
    bool open(const char* file);
    void close();
    bool isOpen() const { return connection_ != nullptr; }

    void setBusyTimeout(int ms);
    int busyTimeout() const { return busyTimeoutMs_; }

    SQLiteStatement compileStatement(const char* sql);
    // Runs every statement of the text; the rows that the last insert, update or delete changed.
    int execDML(const char* sql);
    // A cursor on the first row, owning its statement. Only the first statement of the text runs.
    SQLiteQuery execQuery(const char* sql);
    // The first column of the first row, read as an integer.
    int execScalar(const char* sql);
    SQLiteTable getTable(const char* sql);
    bool tableExists(const char* name);
    int64_t lastRowId();

private:
    sqlite3* handle() const { return connection_.get(); }
    bool checkDB() const;
    sqlite3_stmt* compile(const char* sql);

    std::shared_ptr<sqlite3> connection_;
    int busyTimeoutMs_ = kDefaultBusyTimeoutMs;
};

}  // namespace db
