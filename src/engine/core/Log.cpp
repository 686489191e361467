/*
 * Passes each line to the installed sink, or to standard error when there is none, under one mutex
 * that also guards the settings. logf and assertFailed only format their text and end in
 * Log::write.
 */
#include "engine/core/Log.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>

namespace engine {

namespace {
struct LogState {
    std::mutex mutex;
    bool verbose = false;
    Log::Sink sink;
};

LogState& state() {
    static auto* s = new LogState();  // outlives every static that might log while being destroyed
    return *s;
}

const char* prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "debug";
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "";
}
}  // namespace

void Log::write(LogLevel level, const std::string& text) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    // A sink gets every level, verbose or not. It runs with the mutex held, so it must not log or
    // change the log's settings itself: std::mutex cannot be locked twice by one thread.
    if (s.sink) {
        s.sink(level, text);
        return;
    }
    if (level < LogLevel::Warning && !s.verbose) return;
    std::fprintf(stderr, "makeover %s: %s\n", prefix(level), text.c_str());
}

void Log::setVerbose(bool verbose) {
    std::lock_guard lock(state().mutex);
    state().verbose = verbose;
}

bool Log::isVerbose() {
    std::lock_guard lock(state().mutex);
    return state().verbose;
}

void Log::setSink(Sink sink) {
    std::lock_guard lock(state().mutex);
    state().sink = std::move(sink);
}

void logf(LogLevel level, const char* format, ...) {
    char buffer[1024];
    va_list args;
    va_start(args, format);
    // Longer text is cut to 1023 characters plus the terminating zero.
    std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    Log::write(level, buffer);
}

void assertFailed(const char* message) {
    logf(LogLevel::Error, "Assert failed: %s", message ? message : "");
}

}  // namespace engine
