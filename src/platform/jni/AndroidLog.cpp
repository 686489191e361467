#include "platform/jni/AndroidLog.h"

#include <cstdarg>
#include <cstdio>

#include "engine/core/Log.h"

namespace platform {

namespace {
// On a phone these lines go to the system log, which nobody sees while playing, and the bridge writes even its
// progress notes there at error priority. On the desktop that channel is what --verbose shows, so that a launch
// says nothing unless the game itself has something wrong to report.
engine::LogLevel levelOf(int priority) {
    return priority <= AndroidLog::Debug ? engine::LogLevel::Debug : engine::LogLevel::Info;
}

std::string format(const char* format, va_list args) {
    char buffer[1024];
    std::vsnprintf(buffer, sizeof buffer, format, args);
    return buffer;
}
}  // namespace

void AndroidLog::write(int priority, const char* tag, const std::string& text) {
    engine::Log::write(levelOf(priority), std::string(tag ? tag : "") + ": " + text);
}

void AndroidLog::print(int priority, const char* tag, const char* format, ...) {
    va_list args;
    va_start(args, format);
    write(priority, tag, platform::format(format, args));
    va_end(args);
}

void jniLog(const char* format, ...) {
    va_list args;
    va_start(args, format);
    AndroidLog::write(AndroidLog::Error, AndroidLog::kJniTag, platform::format(format, args));
    va_end(args);
}

}  // namespace platform
