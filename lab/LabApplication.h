#pragma once

#include "Screen.h"
#include "engine/scene/Application.h"

namespace lab {

// The game's window showing one screen of the lab, built as the screen says.
class LabApplication : public engine::Application {
public:
    explicit LabApplication(const Screen& screen) : screen_(screen) {}

    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

private:
    const Screen& screen_;
};

}  // namespace lab
