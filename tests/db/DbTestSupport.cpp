/*
 * Gives the database tests temporary folders, whole-file reads and writes, a run of the sqlite3
 * shell, and one long-lived content connection. That connection depends on order: the writable
 * path is set first, and only then is the instance asked for.
 */
#include "db/DbTestSupport.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/core/FileUtils.h"

namespace dbtest {

TempFolder::TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "db-test-XXXXXX").string();
    // mkdtemp fills in the six X in place, so the pattern then holds the real name. On failure
    // path_ stays empty and the destructor removes nothing.
    if (mkdtemp(pattern.data())) path_ = pattern + "/";
    EXPECT_FALSE(path_.empty()) << "no temporary folder";
}

TempFolder::~TempFolder() {
    std::error_code error;
    // With an error_code a failed removal does not throw out of the destructor.
    if (!path_.empty()) std::filesystem::remove_all(path_, error);
}

std::string sqliteShell(const std::string& database, const std::string& sql) {
    std::string script = database + ".sql";
    writeFile(script, sql);
    std::string command = "/usr/bin/sqlite3 -batch '" + database + "' < '" + script + "' 2>&1";
    std::string output;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char chunk[4096];
        while (size_t n = std::fread(chunk, 1, sizeof chunk, pipe)) output.append(chunk, n);
        pclose(pipe);
    }
    std::remove(script.c_str());
    return output;
}

void writeFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

const std::string& contentFolder() {
    static TempFolder folder;
    return folder.path();
}

db::DbConn& contentConnection() {
    // The initializer runs once, so later calls leave the writable path alone.
    static db::DbConn* connection = [] {
        engine::FileUtils::getInstance()->setWritablePath(contentFolder());
        return db::DbConn::getInstance();
    }();
    return *connection;
}

}  // namespace dbtest
