#pragma once

#include <functional>
#include <string>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

// The game's log. Debug and info lines are dropped unless the log is verbose; warnings and errors always show.
class Log {
public:
    using Sink = std::function<void(LogLevel, const std::string&)>;

    static void write(LogLevel level, const std::string& text);
    static void setVerbose(bool verbose);
    static bool isVerbose();
    // Replaces where lines go (standard error by default); an empty sink restores the default.
    static void setSink(Sink sink);
};

// printf-style line at the given level.
void logf(LogLevel level, const char* format, ...) __attribute__((format(printf, 2, 3)));

// A failed assertion logs "Assert failed: <message>" and the caller goes on.
void assertFailed(const char* message);

}  // namespace engine

#define ENGINE_LOG(...) ::engine::logf(::engine::LogLevel::Info, __VA_ARGS__)
#define ENGINE_WARN(...) ::engine::logf(::engine::LogLevel::Warning, __VA_ARGS__)
#define ENGINE_ERROR(...) ::engine::logf(::engine::LogLevel::Error, __VA_ARGS__)
#define ENGINE_ASSERT(condition, message)                  \
    do {                                                   \
        if (!(condition)) ::engine::assertFailed(message); \
    } while (false)
