/*
 * Reads fields out of one flat array of texts. setRow() picks the row that later reads use; the
 * typed getters go through fieldIsNull() and fieldValue(), which check the results and the column
 * before valueAt() computes the slot. A failed check is reported and then reads like a NULL field.
 */
#include "db/sqlite/SQLiteTable.h"

#include <sqlite3.h>

#include <cstdlib>
#include <cstring>
#include <utility>

#include "db/sqlite/Failure.h"
#include "db/sqlite/LeadingInt.h"

namespace db {

SQLiteTable::SQLiteTable(char** results, int rows, int columns) : columns_(columns), rows_(rows), results_(results) {}

SQLiteTable::SQLiteTable(SQLiteTable& other) noexcept {
    takeOver(other);
}

SQLiteTable::SQLiteTable(SQLiteTable&& other) noexcept {
    takeOver(other);
}

SQLiteTable& SQLiteTable::operator=(SQLiteTable& other) noexcept {
    if (this != &other) {
        finalize();
        takeOver(other);
    }
    return *this;
}

SQLiteTable& SQLiteTable::operator=(SQLiteTable&& other) noexcept {
    return *this = other;
}

SQLiteTable::~SQLiteTable() {
    finalize();
}

void SQLiteTable::takeOver(SQLiteTable& other) {
    columns_ = std::exchange(other.columns_, 0);
    rows_ = std::exchange(other.rows_, 0);
    // The current row moves along too, so the new holder reads on from the same row.
    currentRow_ = std::exchange(other.currentRow_, 0);
    results_ = std::exchange(other.results_, nullptr);
}

bool SQLiteTable::checkResults() const {
    if (results_) return true;
    reportFailure("Null Results pointer");
    return false;
}

bool SQLiteTable::validIndex(int index) const {
    if (index >= 0 && index <= columns_ - 1) return true;
    reportFailure("Invalid field index requested");
    return false;
}

const char* SQLiteTable::valueAt(int index) const {
    if (rows_ <= 0) return nullptr;
    // The names fill the first columns_ slots, hence the + 1: with 3 columns, row 1 and index 2
    // give (1 + 1) * 3 + 2 = 8. Without rows nothing follows the names, so the check above must
    // come first.
    return results_[(currentRow_ + 1) * columns_ + index];
}

int SQLiteTable::numFields() const {
    checkResults();
    return columns_;
}

int SQLiteTable::numRows() const {
    checkResults();
    return rows_;
}

void SQLiteTable::setRow(int row) {
    if (!checkResults()) return;
    // An empty result refuses row 0 too, since 0 > -1; a refused row leaves the current one in
    // place.
    if (row < 0 || row > rows_ - 1) {
        reportFailure("Invalid row index requested");
        return;
    }
    currentRow_ = row;
}

const char* SQLiteTable::fieldValue(int index) const {
    if (!checkResults() || !validIndex(index)) return nullptr;
    return valueAt(index);
}

const char* SQLiteTable::fieldValue(const char* name) const {
    if (!checkResults()) return nullptr;
    if (name) {
        for (int index = 0; index < columns_; ++index) {
            // The match is case-sensitive and the first of several equal names wins; a NULL value
            // found here returns null without a failure.
            if (results_[index] && std::strcmp(results_[index], name) == 0) return valueAt(index);
        }
    }
    reportFailure("Invalid field name requested");
    return nullptr;
}

const char* SQLiteTable::fieldName(int index) const {
    if (!checkResults() || !validIndex(index)) return nullptr;
    return results_[index];
}

bool SQLiteTable::fieldIsNull(int index) const {
    return fieldValue(index) == nullptr;
}

bool SQLiteTable::fieldIsNull(const char* name) const {
    return fieldValue(name) == nullptr;
}

int SQLiteTable::getIntField(int index, int nullValue) const {
    // A bad index is reported once, since the second lookup runs only when the first found text.
    return fieldIsNull(index) ? nullValue : leadingInt(fieldValue(index));
}

int SQLiteTable::getIntField(const char* name, int nullValue) const {
    return fieldIsNull(name) ? nullValue : leadingInt(fieldValue(name));
}

double SQLiteTable::getFloatField(int index, double nullValue) const {
    // Text such as "abc" gives 0.0, not nullValue, and "2.5kg" gives 2.5.
    return fieldIsNull(index) ? nullValue : std::atof(fieldValue(index));
}

double SQLiteTable::getFloatField(const char* name, double nullValue) const {
    return fieldIsNull(name) ? nullValue : std::atof(fieldValue(name));
}

const char* SQLiteTable::getStringField(int index, const char* nullValue) const {
    return fieldIsNull(index) ? nullValue : fieldValue(index);
}

const char* SQLiteTable::getStringField(const char* name, const char* nullValue) const {
    return fieldIsNull(name) ? nullValue : fieldValue(name);
}

void SQLiteTable::finalize() {
    if (!results_) return;
    // This frees the array and its texts together; the null pointer then makes later reads fail
    // their check and a second finalize() do nothing.
    sqlite3_free_table(results_);
    results_ = nullptr;
}

}  // namespace db
