#pragma once

#include <string>
#include <vector>

#include "engine/scene/Application.h"

// An application object that notes when the game goes to the background and comes back.
class RecordingApplication : public engine::Application {
public:
    explicit RecordingApplication(std::vector<std::string>& journal) : journal_(journal) {}
    bool applicationDidFinishLaunching() override { return true; }
    void applicationDidEnterBackground() override { journal_.push_back("background"); }
    void applicationWillEnterForeground() override { journal_.push_back("foreground"); }

private:
    std::vector<std::string>& journal_;
};
