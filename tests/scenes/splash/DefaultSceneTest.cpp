/*
 * Runs the splash on the player's stepped time: one test checks when the page turn to home starts
 * and that the network delegate is gone afterwards, the other that a repeated network report does
 * not start a second turn.
 */
#include "scenes/splash/DefaultScene.h"

#include <gtest/gtest.h>

#include "../ShellGame.h"
#include "engine/core/Ptr.h"
#include "engine/scene/Director.h"
#include "engine/scene/TransitionPageTurn.h"
#include "platform/system/QUVInternalLibManager.h"
#include "scenes/home/HomeScene.h"

namespace {

using engine::Director;
using scenes::DefaultScene;
using scenes::HomeScene;

class DefaultSceneTest : public ShellGame {};

// In the player no Java part is there to ask, so the network counts as ready the moment the splash listens.
TEST_F(DefaultSceneTest, TurnsThePageToHomeFiveSecondsAfterTheNetworkIsReady) {
    ASSERT_NE(player->waitFor<DefaultScene>(), nullptr);
    // Stops 0.2 seconds short of the delay; the 0.4 seconds waited next end 0.2 seconds past it,
    // so the turn has to start in between.
    player->wait(DefaultScene::kSecondsAfterNetwork - 0.2f);
    EXPECT_FALSE(Director::getInstance()->isInTransition());

    player->wait(0.4f);
    auto* turn = dynamic_cast<engine::TransitionPageTurn*>(Director::getInstance()->getRunningScene());
    ASSERT_NE(turn, nullptr);
    EXPECT_FALSE(turn->isBackwards());

    EXPECT_NE(player->waitFor<HomeScene>(2), nullptr);
    EXPECT_EQ(platform::QUVInternalLibManager::getInstance()->getNetworkDelegate(), nullptr);
}

TEST_F(DefaultSceneTest, ASecondReportDuringTheWaitTurnsThePageOnlyOnce) {
    DefaultScene* splash = player->waitFor<DefaultScene>();
    ASSERT_NE(splash, nullptr);
    player->wait(0.5f);
    splash->networkIsReady();  // its wait ends while the first page turn runs

    int pageTurns = 0;
    engine::WeakPtr<engine::Scene> lastTurn;
    // Runs three seconds beyond a full wait counted from the second report, long enough to see a
    // second turn.
    for (float seconds = 0; seconds < DefaultScene::kSecondsAfterNetwork + 3; seconds += support::Player::kFrame) {
        player->step();
        auto* turn = dynamic_cast<engine::TransitionPageTurn*>(Director::getInstance()->getRunningScene());
        // One turn stays the running scene over many frames, so it counts only when it differs
        // from the last one seen.
        if (turn && turn != lastTurn.get()) {
            ++pageTurns;
            lastTurn = turn;
        }
    }
    EXPECT_EQ(pageTurns, 1);
    EXPECT_NE(player->waitFor<HomeScene>(0), nullptr);
}

}  // namespace
