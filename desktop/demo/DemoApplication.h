#pragma once

#include "engine/scene/Application.h"

namespace desktop {

// Stands in for the game until its shell exists: a soft background and a patch that follows the finger.
class DemoApplication : public engine::Application {
public:
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
};

}  // namespace desktop
