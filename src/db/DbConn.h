#pragma once

#include <string>

#include "db/sqlite/SQLiteDB.h"

namespace db {

// The program's one connection to the content database, "brivo.db" in the writable folder, opened on first
// use. A missing file is created empty; nothing is copied there first.
class DbConn final {
public:
    static DbConn* getInstance();

    DbConn() = default;
    // False when SQLite could not open the file; the connection keeps SQLite's handle all the same.
    bool init();
    void closeDB();

    virtual std::string getModelName() const { return modelName; }
    virtual void setModelName(std::string name) { modelName = std::move(name); }

private:
    std::string modelName;

public:
    SQLiteDB db;
};

}  // namespace db
