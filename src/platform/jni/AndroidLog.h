#pragma once

#include <string>

namespace platform {

// The bridge writes its lines the way the app's Java part does on a phone, with a priority and a tag; here they
// go to the game's log. Verbose and debug lines show only when the log is verbose, warnings and errors always.
class AndroidLog {
public:
    enum Priority { Verbose = 2, Debug = 3, Info = 4, Warn = 5, Error = 6, Fatal = 7 };

    static constexpr const char* kJniTag = "from jni";
    static constexpr const char* kChannelTag = "TAG_JNI";

    static void write(int priority, const char* tag, const std::string& text);
    static void print(int priority, const char* tag, const char* format, ...) __attribute__((format(printf, 3, 4)));
};

// An error line under the bridge's own tag, which is where every message of the wrappers goes.
void jniLog(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace platform
