/*
 * Defines columns() for each record in DB_ALL_RECORDS; its bindings sit in a function-local static
 * array, so the span it returns stays valid after the call and all rows share one table.
 */
#include "db/records/Records.h"

#include "db/records/Column.h"

namespace db::records {

#define DB_RECORD_BINDING(Type, Name, column) Binding{column, &Self::set##Name},
#define DB_RECORD_COLUMNS(Record, PROPERTIES)                              \
    std::span<const Column<Record>> Record::columns() {                    \
        using Self = Record;                                               \
        using Binding = Column<Record>;                                    \
        static const Binding bindings[] = {PROPERTIES(DB_RECORD_BINDING)}; \
        return bindings;                                                   \
    }

DB_ALL_RECORDS(DB_RECORD_COLUMNS)

}  // namespace db::records
