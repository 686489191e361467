#pragma once

#include <string>

namespace db {

// Puts a packaged database file into the writable folder and finds it there.
class DatabaseHelper {
public:
    static DatabaseHelper* getInstance();

    // The text after the last "/": the whole path when it has none, "" when it ends with one.
    std::string fileName(const std::string& path) const;
    // Copies the packaged file into the writable folder unless a file of that name is already there, which is
    // never replaced. False when the packaged file is missing or empty, or when the copy could not be written
    // in full (a part-written copy is removed, so that a later call can try again).
    bool createDatabase(const std::string& name) const;
    // Where the file of that name is in the writable folder, or "" when it is not there.
    std::string databasePath(const std::string& name) const;

private:
    static DatabaseHelper* _sharedDatabaseHelper;
};

}  // namespace db
