#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace engine {
class Application;
}

namespace support {

// What no run of the game may do, whatever is played: fail an assertion or load a file that the pack lacks. It
// hears the log from its making to its end, passing each line on when asked, and the file loads of each engine
// it is told to watch.
class RunWatch {
public:
    explicit RunWatch(engine::Log::Sink forward = nullptr);
    ~RunWatch();
    RunWatch(const RunWatch&) = delete;
    RunWatch& operator=(const RunWatch&) = delete;

    // The file loads of the engine that runs now; again for every new engine. The watch outlives those engines.
    void watchFiles();

    // Every name looked for and not found, in order.
    const std::vector<std::string>& misses() const { return misses_; }
    // The message of every failed assertion, in order.
    const std::vector<std::string>& failedAssertions() const { return failedAssertions_; }

private:
    std::vector<std::string> misses_;
    std::vector<std::string> failedAssertions_;
};

// The game's application as a first launch starts it: the state that outlives an engine (the story's page, the
// map's first visit, the rating's time, the painted face) starts afresh, as in a new process.
std::unique_ptr<engine::Application> launchTheGameAfresh();

}  // namespace support
