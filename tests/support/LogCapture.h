#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace support {

// Collects what the engine logs while it lives, so a test can check what was reported and how often.
class LogCapture {
public:
    struct Line {
        engine::LogLevel level;
        std::string text;
    };

    LogCapture() {
        engine::Log::setSink([this](engine::LogLevel level, const std::string& text) {
            lines_.push_back({level, text});
        });
    }
    ~LogCapture() { engine::Log::setSink(nullptr); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Line>& lines() const { return lines_; }
    void clear() { lines_.clear(); }

    // How many lines at that level mention the word.
    int count(engine::LogLevel level, const std::string& word) const {
        return static_cast<int>(std::count_if(lines_.begin(), lines_.end(), [&](const Line& line) {
            return line.level == level && line.text.find(word) != std::string::npos;
        }));
    }

private:
    std::vector<Line> lines_;
};

}  // namespace support
