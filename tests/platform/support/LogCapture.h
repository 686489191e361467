/*
 * Installs itself as the log's sink on construction and gathers lines until destruction. Logging
 * and reading may happen on different threads, so each access to the list takes the mutex.
 */
#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Log.h"

// Keeps every line the game logs while it lives, instead of printing it.
class LogCapture {
public:
    LogCapture() {
        // The sink holds this object's address, which is why copying is forbidden.
        engine::Log::setSink([this](engine::LogLevel level, const std::string& text) {
            std::lock_guard lock(mutex_);
            lines_.push_back({level, text});
        });
    }
    // Clears the sink whoever set it, so two captures must not overlap.
    ~LogCapture() { engine::Log::setSink(nullptr); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    struct Line {
        engine::LogLevel level;
        std::string text;
    };

    std::vector<std::string> texts() const {
        std::lock_guard lock(mutex_);
        std::vector<std::string> texts;
        for (const auto& line : lines_) texts.push_back(line.text);
        return texts;
    }
    // Returns a copy, which stays valid while logging goes on.
    std::vector<Line> lines() const {
        std::lock_guard lock(mutex_);
        return lines_;
    }
    void clear() {
        std::lock_guard lock(mutex_);
        lines_.clear();
    }

private:
    mutable std::mutex mutex_;
    std::vector<Line> lines_;
};
