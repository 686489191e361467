/*
 * Calls the entries of GameController on a virtual clock and checks where each one leads, how long
 * the loading screen holds the player and what happens when no scene can be built. A test
 * registers its routes first, then calls an entry, and then lets the player run, since the switch
 * shows in the frames that follow.
 */
#include "navigation/GameController.h"

#include <gtest/gtest.h>

#include "engine/scene/TransitionFade.h"
#include "navigation/NavigationTest.h"
#include "navigation/loading/LoadingScene.h"

using navigation::GameController;
using navigation::Route;

namespace {

using Enter = void (GameController::*)(bool);

class GameControllerTest : public NavigationTest {
protected:
    static bool whiteFadeRuns() {
        // While a transition runs it is itself the running scene, so the cast gives null once the
        // fade is over. Half a second is exact in a float, so == can compare it.
        auto* fade = dynamic_cast<engine::TransitionFade*>(director()->getRunningScene());
        return fade && fade->getColor() == engine::Color3B::WHITE && fade->getDuration() == 0.5f;
    }
};

// Every switch goes through the loading screen, in and out with a white fade; the time it stays tells whether
// it waited for an interstitial (five seconds for one that never answers) or not (two).
TEST_F(GameControllerTest, EntriesWithATargetWaitAsTheirFlagSaysAndFadeThroughWhite) {
    struct Case {
        const char* what;
        Enter call;
        bool flag;
        Route target;
        double leaves;
    };
    const Case cases[] = {
        {"home", &GameController::enterHomeScene, false, Route::Home, 2},
        {"home with an ad", &GameController::enterHomeScene, true, Route::Home, 5},
        {"dress-up with an ad", &GameController::enterDressupScene, true, Route::Dress, 5},
        {"photo, whose flag is ignored", &GameController::enterPhotoScene, true, Route::Photo, 2},
    };
    for (const Case& c : cases) {
        routeTo(c.target);
        // Starts each case at the same fraction of a second: from 12.7 the clock moves on by 0.4
        // to 13.1.
        setClockFraction(0.1);
        double start = engine::Clock::now();
        (GameController::getInstance()->*c.call)(c.flag);
        player->step();
        EXPECT_TRUE(whiteFadeRuns()) << c.what;
        const std::string target = navigation::RouteTable::nameOf(c.target);
        // arriving() looks inside a running transition, so this wait ends as the second fade
        // begins, and the check below still finds it.
        ASSERT_TRUE(player->waitUntil([&] { return arriving() == target; })) << c.what;
        EXPECT_NEAR(engine::Clock::now() - start, c.leaves, 0.1) << c.what;
        EXPECT_TRUE(whiteFadeRuns()) << c.what;
        player->wait(1);
    }
}

TEST_F(GameControllerTest, AnEntryThatLeadsNowhereShowsTheLoadingScreenAndThenPopsIt) {
    GameController::getInstance()->enterMapScene(false);
    // The cast fails on a transition, so this holds out until the fade into the loading screen is
    // over.
    ASSERT_TRUE(
        player->waitUntil([] { return dynamic_cast<navigation::LoadingScene*>(director()->getRunningScene()); }));
    // The loading scene replaced the only scene, so popping it ends the game.
    EXPECT_TRUE(player->waitUntil([] { return director()->isEnded(); }));
}

TEST_F(GameControllerTest, EntriesWithoutAFactoryOfTheirOwnLeadWhereTheControllerPoints) {
    // No route is registered for the story, so the factory set here is still in force when the
    // loading screen leaves.
    controller()->setNextScene([] { return named("kept"); });
    GameController::getInstance()->enterStoryScene(false);
    EXPECT_TRUE(player->waitUntil([] { return arriving() == "kept"; }));
}

TEST_F(GameControllerTest, AnEntryWhoseSceneIsMissingSaysSoAndStaysPut) {
    GameController::getInstance()->enterDressupScene(false);
    GameController::getInstance()->enterMixScene(false);
    player->wait(3);
    EXPECT_EQ(arriving(), "start");
    EXPECT_EQ(log.count(engine::LogLevel::Warning, "No scene for Dress yet"), 1);
}

}  // namespace
