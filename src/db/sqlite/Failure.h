#pragma once

#include <cstdio>

namespace db {

// The wrapper never throws: a failure prints its text, exactly as given and with no line end, and the caller
// goes on with a neutral result. The text is always an argument, never a format, since SQLite's messages
// quote the caller's SQL.
inline void reportFailure(const char* text) {
    std::printf("%s", text ? text : "");
}

}  // namespace db
