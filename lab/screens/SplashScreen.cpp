// The splash with our logo, and the page turning to the home screen once the network has answered.
#include "GameSetup.h"
#include "ScreenRegistry.h"
#include "Steps.h"
#include "scenes/splash/DefaultScene.h"

namespace lab {

namespace {
engine::Scene* buildSplash() {
    prepareLikeTheGame();
    return scenes::DefaultScene::scene();
}

// The page turn starts five seconds after the network answers, which on the desktop is at once.
[[maybe_unused]] const bool registered =
    ScreenRegistry::add({"splash", buildSplash, {{"logo", {steps::wait(0.5f)}}, {"page-turn", {steps::wait(5.5f)}}}});
}  // namespace

}  // namespace lab
