// The title screen as a child first sees it, and its question when the back key would leave the game.
#include "GameSetup.h"
#include "ScreenRegistry.h"
#include "Steps.h"
#include "scenes/home/HomeScene.h"

namespace lab {

namespace {
constexpr float kEntrance = 1.0f;
constexpr float kDialogIn = 1.2f;

engine::Scene* buildHome() {
    prepareLikeTheGame();
    return scenes::HomeScene::scene();
}

[[maybe_unused]] const bool registered =
    ScreenRegistry::add({"home",
                         buildHome,
                         {{"start", {steps::wait(kEntrance)}},
                          {"title", {steps::wait(kEntrance), steps::pressBack(), steps::wait(kDialogIn)}},
                          {"playing", {steps::wait(kEntrance), steps::tap("play"), steps::wait(0.3f)}}}});
}  // namespace

}  // namespace lab
