#include "platform/jni/AndroidLog.h"

#include <cstdarg>
#include <cstdio>

#include "engine/core/Log.h"

namespace platform {

namespace {
engine::LogLevel levelOf(int priority) {
    if (priority <= AndroidLog::Debug) return engine::LogLevel::Debug;
    if (priority == AndroidLog::Info) return engine::LogLevel::Info;
    if (priority == AndroidLog::Warn) return engine::LogLevel::Warning;
    return engine::LogLevel::Error;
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
