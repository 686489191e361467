#pragma once

namespace db {

// SQL text formatted with SQLite's own printf, whose %q, %Q and %w quote values for SQL.
class SQLiteBuffer {
public:
    SQLiteBuffer() = default;
    SQLiteBuffer(const SQLiteBuffer&) = delete;
    SQLiteBuffer& operator=(const SQLiteBuffer&) = delete;
    ~SQLiteBuffer();

    // Replaces the text; none when SQLite cannot allocate it.
    const char* format(const char* format, ...);
    const char* text() const { return text_; }
    void clear();

private:
    char* text_ = nullptr;
};

}  // namespace db
