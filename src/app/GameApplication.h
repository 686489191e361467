#pragma once

#include "engine/scene/Application.h"

namespace app {

// The game's application object: it fills the route table, prepares the screen and the search paths at launch and
// starts the splash; it quiets the game in the background and asks for an interstitial when the player comes back.
class GameApplication : public engine::Application {
public:
    static constexpr const char* kViewName = "KYP0004";
    static constexpr const char* kTitle = "Storybook Makeover";
    static constexpr float kDesignWidth = 640;
    static constexpr float kDesignHeight = 960;
    static constexpr float kInterstitialDelay = 0.2f;

    GameApplication();

    void initGLContextAttrs() override;
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

    // What the launch sets up before the first scene, for tools that build a screen of the game on their own.
    static void fillRoutes();
    static void useGameSearchPaths();

private:
    static void ensureView();
    static void requestInterstitialSoon();
    static void clearMoreGamesOnNextCollapse();
};

}  // namespace app
