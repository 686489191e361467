#pragma once

#include "Screen.h"
#include "app/GameApplication.h"

namespace lab {

// The game's window showing one screen of the lab, built as the screen says. Everything else is the game's own:
// the routes, and what the game does on its trips to the background and back (the more-games page among them).
class LabApplication : public app::GameApplication {
public:
    explicit LabApplication(const Screen& screen) : screen_(screen) {}

    bool applicationDidFinishLaunching() override;

private:
    const Screen& screen_;
};

}  // namespace lab
