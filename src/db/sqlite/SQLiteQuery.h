#pragma once

struct sqlite3;
struct sqlite3_stmt;

namespace db {

// A forward-only cursor over the rows of one prepared statement. It stands on the first row when it is made
// (or is at its end for an empty result); read the row, then nextRow(), while eof() is false.
// Copying a cursor hands it over: the source is left empty. Texts it returns belong to SQLite and last until
// the next nextRow(), finalize() or the cursor's end.
class SQLiteQuery {
public:
    SQLiteQuery() = default;
    SQLiteQuery(sqlite3* connection, sqlite3_stmt* statement, bool endReached, bool ownsStatement);
    SQLiteQuery(SQLiteQuery& other) noexcept;
    SQLiteQuery(SQLiteQuery&& other) noexcept;
    SQLiteQuery& operator=(SQLiteQuery& other) noexcept;
    SQLiteQuery& operator=(SQLiteQuery&& other) noexcept;
    virtual ~SQLiteQuery();

    bool eof() const;
    void nextRow();
    int numFields() const;

    // -1 for a null name or one that no column has, after "Invalid field name requested".
    int fieldIndex(const char* name) const;
    const char* fieldName(int index) const;
    const char* fieldDeclType(int index) const;
    int fieldDataType(int index) const;

    const char* fieldValue(int index) const;
    const char* fieldValue(const char* name) const;
    bool fieldIsNull(int index) const;
    bool fieldIsNull(const char* name) const;

    int getIntField(int index, int nullValue = 0) const;
    int getIntField(const char* name, int nullValue = 0) const;
    double getFloatField(int index, double nullValue = 0.0) const;
    double getFloatField(const char* name, double nullValue = 0.0) const;
    const char* getStringField(int index, const char* nullValue = "") const;
    const char* getStringField(const char* name, const char* nullValue = "") const;
    const unsigned char* getBlobField(int index, int& length) const;
    const unsigned char* getBlobField(const char* name, int& length) const;

    void finalize();

private:
    bool checkStatement() const;
    // Runs both checks; false means the read behaves as a NULL column.
    bool readable(int index) const;
    void takeOver(SQLiteQuery& other);
    void becomeEmpty();

    sqlite3* connection_ = nullptr;
    sqlite3_stmt* statement_ = nullptr;
    bool endReached_ = true;
    int columnCount_ = 0;
    bool ownsStatement_ = false;
};

}  // namespace db
