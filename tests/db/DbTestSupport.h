#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "db/DbConn.h"

namespace dbtest {

// A fresh folder for one test's database files, removed with everything in it at the end.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + name; }

private:
    std::string path_;  // ends in "/"
};

// What the code under test printed to standard output.
template <typename Action>
std::string printedBy(Action&& action) {
    std::fflush(stdout);
    testing::internal::CaptureStdout();
    action();
    std::fflush(stdout);
    return testing::internal::GetCapturedStdout();
}

// Runs SQL through the sqlite3 command-line shell on a database file; its output, one line a row.
std::string sqliteShell(const std::string& database, const std::string& sql);

void writeFile(const std::string& path, const std::string& bytes);
std::string readFile(const std::string& path);

// The content connection, opened on first use in a folder of its own that lasts for the whole test program
// (tests may move the writable folder; the connection stays where it was opened).
db::DbConn& contentConnection();
const std::string& contentFolder();

}  // namespace dbtest
