#pragma once

#include <string>
#include <variant>

#include "db/records/Records.h"
#include "db/sqlite/SQLiteQuery.h"

namespace db::records {

// One binding of a result column to a record's setter. A NULL value, or a column the row lacks, gives
// 0, 0.0 or "".
template <typename Record>
class Column {
public:
    using IntSetter = void (Record::*)(int);
    using FloatSetter = void (Record::*)(float);
    using StringSetter = void (Record::*)(std::string);

    constexpr Column(const char* name, IntSetter set) : name_(name), set_(set) {}
    constexpr Column(const char* name, FloatSetter set) : name_(name), set_(set) {}
    constexpr Column(const char* name, StringSetter set) : name_(name), set_(set) {}

    void read(const SQLiteQuery& row, Record& record) const {
        if (!name_) return;
        if (auto* set = std::get_if<IntSetter>(&set_)) {
            (record.**set)(row.getIntField(name_, 0));
        } else if (auto* set = std::get_if<FloatSetter>(&set_)) {
            // Read as a double and narrowed, so 0.1 gives the float nearest to 0.1.
            (record.**set)(static_cast<float>(row.getFloatField(name_, 0.0)));
        } else if (auto* set = std::get_if<StringSetter>(&set_)) {
            const char* text = row.getStringField(name_, "");
            (record.**set)(text ? text : "");
        }
    }

private:
    const char* name_;
    std::variant<IntSetter, FloatSetter, StringSetter> set_;
};

// Every remaining row of the cursor as a record, in the statement's order.
template <typename Record>
RecordList<Record> readRecords(SQLiteQuery& rows) {
    RecordList<Record> records;
    while (!rows.eof()) {
        auto* record = new Record();
        for (const Column<Record>& column : Record::columns()) column.read(rows, *record);
        records.emplace_back(record);
        record->release();  // the list's reference is the only one left
        rows.nextRow();
    }
    return records;
}

}  // namespace db::records
