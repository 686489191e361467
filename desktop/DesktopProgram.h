#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CommandLine.h"

namespace engine {
class Application;
}

namespace desktop {

// The program from its command line to its exit code: options, window, engine, loop, and a clean shutdown.
class DesktopProgram {
public:
    using ApplicationFactory = std::function<std::unique_ptr<engine::Application>()>;

    explicit DesktopProgram(ApplicationFactory makeApplication) : makeApplication_(std::move(makeApplication)) {}
    int run(const std::vector<std::string>& args);

private:
    int play();
    bool startVideo();
    bool findContent();
    bool startJava();
    void prepareDataFolder() const;
    void shutDown();

    ApplicationFactory makeApplication_;
    LaunchOptions options_;
    std::string contentFolder_;
};

}  // namespace desktop
