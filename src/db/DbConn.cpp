/*
 * Holds the program's one database connection, opened on the first getInstance from the writable
 * folder, where DatabaseHelper puts its copies; later calls return the same object without opening
 * it again, even after closeDB.
 */
#include "db/DbConn.h"

#include "engine/core/FileUtils.h"
#include "engine/core/Log.h"

namespace db {

namespace {
constexpr const char* kDatabaseFile = "brivo.db";
DbConn* instance = nullptr;  // never destroyed, like the connection it holds
}  // namespace

DbConn* DbConn::getInstance() {
    if (!instance) {
        instance = new DbConn();
        instance->init();
    }
    return instance;
}

bool DbConn::init() {
    std::string path = engine::FileUtils::getInstance()->getWritablePath() + kDatabaseFile;
    ENGINE_LOG(" %s ", path.c_str());
    return db.open(path.c_str());
}

void DbConn::closeDB() {
    db.close();
}

}  // namespace db
