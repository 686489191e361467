#pragma once

namespace db {

// A whole query result held in memory: the column names, then each row's values, as texts (NULL is no text).
// Copying a table hands its results over: the source is left empty. Texts it returns point into the results
// and last until finalize(), assignment or the table's end.
class SQLiteTable {
public:
    SQLiteTable() = default;
    SQLiteTable(char** results, int rows, int columns);
    SQLiteTable(SQLiteTable& other) noexcept;
    SQLiteTable(SQLiteTable&& other) noexcept;
    SQLiteTable& operator=(SQLiteTable& other) noexcept;
    SQLiteTable& operator=(SQLiteTable&& other) noexcept;
    virtual ~SQLiteTable();

    int numFields() const;
    int numRows() const;
    void setRow(int row);

    const char* fieldValue(int index) const;
    const char* fieldValue(const char* name) const;
    const char* fieldName(int index) const;
    bool fieldIsNull(int index) const;
    bool fieldIsNull(const char* name) const;

    int getIntField(int index, int nullValue = 0) const;
    int getIntField(const char* name, int nullValue = 0) const;
    double getFloatField(int index, double nullValue = 0.0) const;
    double getFloatField(const char* name, double nullValue = 0.0) const;
    const char* getStringField(int index, const char* nullValue = "") const;
    const char* getStringField(const char* name, const char* nullValue = "") const;

    void finalize();

private:
    bool checkResults() const;
    bool validIndex(int index) const;
    const char* valueAt(int index) const;
    void takeOver(SQLiteTable& other);

    int columns_ = 0;
    int rows_ = 0;
    int currentRow_ = 0;
    char** results_ = nullptr;
};

}  // namespace db
