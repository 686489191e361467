/*
 * Holds one SQL text from sqlite3_vmprintf. Formatting again frees the previous text first, so it
 * must not be passed as an argument.
 */
#include "db/sqlite/SQLiteBuffer.h"

#include <sqlite3.h>

#include <cstdarg>

namespace db {

SQLiteBuffer::~SQLiteBuffer() {
    clear();
}

const char* SQLiteBuffer::format(const char* format, ...) {
    clear();
    va_list arguments;
    va_start(arguments, format);
    text_ = sqlite3_vmprintf(format, arguments);
    va_end(arguments);
    return text_;
}

void SQLiteBuffer::clear() {
    if (!text_) return;
    sqlite3_free(text_);
    text_ = nullptr;
}

}  // namespace db
