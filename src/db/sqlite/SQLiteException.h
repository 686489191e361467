#pragma once

namespace db {

// An SQLite result code with its message. Offered to callers that want to carry an error as a value;
// the wrapper itself never raises it.
class SQLiteException {
public:
    // The code of the wrapper's own failures.
    static constexpr int kWrapperError = 1000;

    // The message reads "<code name>[<code>]: <text>". With releaseText the text, which SQLite allocated,
    // is freed once it has been copied in.
    SQLiteException(int code, const char* text, bool releaseText = false);
    SQLiteException(const SQLiteException& other);
    SQLiteException& operator=(const SQLiteException& other);
    virtual ~SQLiteException();

    int code() const { return code_; }
    const char* message() const { return message_; }

    static const char* errorCodeAsString(int code);

private:
    int code_ = 0;
    char* message_ = nullptr;
};

}  // namespace db
