/*
 * Drives the entries of SceneEnterController through the played engine and checks the way each one
 * takes to its scene, its effect on the activity count and what it does to an open dialog or a
 * loading wait already under way. Routes go into the table before an entry is called, since an
 * entry without one only warns and stays put. The count lives in the shared GameData, and the open
 * dialog and the pending wait are shared as well, so the tests reset, compare or outwait them
 * between steps.
 */
#include "navigation/SceneEnterController.h"

#include <gtest/gtest.h>

#include "engine/scene/Scheduler.h"
#include "engine/scene/TransitionFade.h"
#include "engine/scene/TransitionFlipY.h"
#include "framework/dialogs/PopDialog.h"
#include "navigation/NavigationTest.h"
#include "navigation/loading/LoadingScene.h"
#include "state/GameData.h"

using framework::PopDialog;
using navigation::LoadingScene;
using navigation::Route;
using navigation::RouteTable;
using navigation::SceneEnterController;

namespace {

using Enter = void (SceneEnterController::*)();

// The two loading ways show the same screen and differ only in how long it stays, which is how
// wayTo tells them apart.
enum class Way { Direct, Loading, LoadingWithAd };

class SceneEnterControllerTest : public NavigationTest {
protected:
    void SetUp() override {
        NavigationTest::SetUp();
        // GameData is a singleton, so a count left by an earlier test would spoil the checks that
        // expect exactly zero. The base SetUp runs first and stops at its own assertion if the
        // player is not ready.
        state::GameData::getInstance()->setRateUsTime(0);
    }

    static SceneEnterController* enter() { return SceneEnterController::getInstance(); }
    static int entries() { return state::GameData::getInstance()->getRateUsTime(); }
    // True only when the loading scene itself is running; during the fade that brings it in, the
    // running scene is the transition and the cast gives null.
    static bool loadingArrives() { return dynamic_cast<LoadingScene*>(director()->getRunningScene()) != nullptr; }

    // How the switch that was just asked for reaches `target`: at once, or through the loading screen, which
    // waits five seconds for an interstitial that never answers and two without one.
    Way wayTo(const std::string& target) {
        player->step(2);
        // A direct switch is recognised while its transition is still running, because arriving()
        // reports the incoming scene.
        if (arriving() == target) return Way::Direct;
        EXPECT_TRUE(player->waitUntil([] { return loadingArrives(); })) << target;
        // The clock is read once the loading screen stands alone, so the fade that brought it in
        // is not counted.
        double start = engine::Clock::now();
        EXPECT_TRUE(player->waitUntil([&] { return arriving() == target; })) << target;
        // Three seconds lies between the two waits: about two comes out as Loading, about five as
        // LoadingWithAd.
        return engine::Clock::now() - start > 3 ? Way::LoadingWithAd : Way::Loading;
    }

    PopDialog* openDialog() const { return PopDialog::m_pPopDialog; }
};

TEST_F(SceneEnterControllerTest, EachEntryReachesItsSceneItsWayAndCountsActivities) {
    struct Case {
        const char* what;
        Enter call;
        Route target;
        bool counted;
        Way way;
    };
    // The name of an entry does not settle its way: with cross, spa and hair go direct, while
    // food, stage and nail wait for an ad. Both bath entries lead to the Spa route, and the home,
    // map and story entries are the ones that do not count as activities.
    const Case cases[] = {
        {"home, cross promo", &SceneEnterController::enterHomeSceneWithCrossPromo, Route::Home, false,
         Way::LoadingWithAd},
        {"home", &SceneEnterController::enterHomeScene, Route::Home, false, Way::Loading},
        {"map", &SceneEnterController::enterMapScene, Route::Map, false, Way::Direct},
        {"map with ads", &SceneEnterController::enterMapSceneWithAds, Route::Map, false, Way::LoadingWithAd},
        {"story", &SceneEnterController::enterStoryScene, Route::Story, false, Way::Loading},
        {"spa, cross", &SceneEnterController::enterSpaSceneWithCross, Route::Spa, true, Way::Direct},
        {"make-up, cross", &SceneEnterController::enterMakeUpSceneWithCross, Route::MakeUp, true, Way::Direct},
        {"hair, cross", &SceneEnterController::enterHairSceneWithCross, Route::Hair, true, Way::Direct},
        {"photo, cross", &SceneEnterController::enterPhotoSceneWithCross, Route::Photo, true, Way::Direct},
        {"vote, cross", &SceneEnterController::enterVoteSceneWithCross, Route::Vote, true, Way::Direct},
        {"dress", &SceneEnterController::enterDressScene, Route::Dress, true, Way::Loading},
        {"dress, cross", &SceneEnterController::enterDressSceneWithCross, Route::Dress, true, Way::Direct},
        {"spa", &SceneEnterController::enterSpaScene, Route::Spa, true, Way::Loading},
        {"bath", &SceneEnterController::enterBathScene, Route::Spa, true, Way::Loading},
        {"bath, cross", &SceneEnterController::enterBathSceneWithCross, Route::Spa, true, Way::Direct},
        {"make-up", &SceneEnterController::enterMakeUpScene, Route::MakeUp, true, Way::Loading},
        {"hair", &SceneEnterController::enterHairScene, Route::Hair, true, Way::Loading},
        {"photo", &SceneEnterController::enterPhotoScene, Route::Photo, true, Way::Loading},
        {"vote", &SceneEnterController::enterVoteScene, Route::Vote, true, Way::Loading},
        {"food", &SceneEnterController::enterFoodScene, Route::Food, true, Way::Loading},
        {"food, cross", &SceneEnterController::enterFoodSceneWithCross, Route::Food, true, Way::LoadingWithAd},
        {"stage", &SceneEnterController::enterStageScene, Route::Stage, true, Way::Loading},
        {"stage, cross", &SceneEnterController::enterStageSceneWithCross, Route::Stage, true, Way::LoadingWithAd},
        {"nail", &SceneEnterController::enterNailScene, Route::Nail, true, Way::Loading},
        {"nail, cross", &SceneEnterController::enterNailSceneWithCross, Route::Nail, true, Way::LoadingWithAd},
        {"knit", &SceneEnterController::enterKnitScene, Route::Knit, true, Way::Loading},
    };
    for (const Case& c : cases) {
        routeTo(c.target);
        // The count grows from case to case, so each one is compared with its own starting value.
        int before = entries();
        setClockFraction(0.1);
        (enter()->*c.call)();
        // No frame has run since the call, so the entry must count at once and not when its scene
        // arrives.
        EXPECT_EQ(entries(), before + (c.counted ? 1 : 0)) << c.what;
        EXPECT_EQ(wayTo(RouteTable::nameOf(c.target)), c.way) << c.what;
        player->wait(1.2f);
    }
}

TEST_F(SceneEnterControllerTest, AnEntryWithoutARouteSaysSoAndStaysPut) {
    enter()->enterSpaSceneWithCross();
    enter()->enterStoryScene();
    player->wait(3);
    EXPECT_EQ(arriving(), "start");
    // Spa counts as an activity when its route exists, so zero here shows that a failed entry is
    // not counted.
    EXPECT_EQ(entries(), 0);
    EXPECT_EQ(log.count(engine::LogLevel::Warning, "No scene for Spa yet"), 1);
    EXPECT_EQ(log.count(engine::LogLevel::Warning, "No scene for Story yet"), 1);
}

TEST_F(SceneEnterControllerTest, ThePageTurnIsATwoSecondFlipThatLeavesTheDialogOpen) {
    routeTo(Route::Home);
    writeDialogLayouts();
    enter()->dialogEnterMapScene(nullptr);
    ASSERT_NE(openDialog(), nullptr);
    enter()->enterHomeWithCrossAndPageTurn();
    // The new transition becomes the running scene only once the director has had a frame.
    player->step();
    auto* flip = dynamic_cast<engine::TransitionFlipY*>(director()->getRunningScene());
    ASSERT_NE(flip, nullptr);
    EXPECT_EQ(flip->getDuration(), 2);
    // The other forms of switch close the dialog; the page turn must not, and this pins the
    // difference.
    EXPECT_NE(openDialog(), nullptr);
}

TEST_F(SceneEnterControllerTest, BothFormsOfSwitchCloseTheOpenDialog) {
    routeTo(Route::Map);
    routeTo(Route::Story);
    writeDialogLayouts();
    // One entry that goes direct and one that goes through the loading screen.
    const Enter forms[] = {&SceneEnterController::enterMapScene, &SceneEnterController::enterStoryScene};
    for (Enter form : forms) {
        enter()->dialogEnterHomeScene(nullptr);
        ASSERT_NE(openDialog(), nullptr);
        (enter()->*form)();
        // Checked before any frame runs, so the dialog has to be closed inside the call itself.
        EXPECT_EQ(openDialog(), nullptr);
        // Outlasts the two-second loading wait of the story, so its switch does not run on past
        // the test's last checks.
        player->wait(4);
    }
}

TEST_F(SceneEnterControllerTest, TheQuestionBeforeTheMapIsAskedOnceAndYesGoesThereDirectly) {
    routeTo(Route::Map);
    writeDialogLayouts();
    enter()->dialogEnterMapScene(nullptr);
    PopDialog* first = openDialog();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getParent(), director()->getRunningScene());
    // Asking again while the question is open must keep the same dialog, not replace it or stack a
    // second one.
    enter()->dialogEnterMapScene(nullptr);
    EXPECT_EQ(openDialog(), first);

    player->wait(1.5f);
    player->tap("btn_no");
    EXPECT_EQ(openDialog(), nullptr);
    player->wait(1.5f);
    EXPECT_EQ(arriving(), "start");

    // After a no the question can be asked afresh, because closing the dialog cleared the shared
    // pointer.
    enter()->dialogEnterMapScene(nullptr);
    player->wait(1.5f);
    player->tap("btn_yes");
    // Read right after the tap with no further wait, so a detour through the loading screen would
    // fail here.
    EXPECT_EQ(arriving(), "Map");
    EXPECT_NE(dynamic_cast<engine::TransitionFade*>(director()->getRunningScene()), nullptr);
    EXPECT_EQ(entries(), 0);
}

// Left running, the wait of the loading screen would later find the map where it expects itself, and pop it.
TEST_F(SceneEnterControllerTest, ASwitchPastTheLoadingScreenDuringItsWaitEndsTheWait) {
    struct Case {
        const char* what;
        Enter call;
        const char* arrives;
    };
    const Case cases[] = {
        {"direct", &SceneEnterController::enterMapScene, "Map"},
        {"page turn", &SceneEnterController::enterHomeWithCrossAndPageTurn, "Home"},
    };
    routeTo(Route::Story);
    routeTo(Route::Map);
    routeTo(Route::Home);
    for (const Case& c : cases) {
        enter()->enterStoryScene();
        // Well inside the two-second minimum, so the loading wait is still pending when the second
        // switch is asked for.
        player->wait(0.5f);
        (enter()->*c.call)();
        // The periodic check has to be gone as soon as the call returns, before another frame
        // could run it.
        EXPECT_FALSE(director()->getScheduler()->isScheduled(navigation::SceneController::kCheckKey, controller()))
            << c.what;
        // Six seconds is more than the longest wait of five, so a check left behind would have
        // acted by now.
        player->wait(6);
        // Popping the only scene ends the game, so this must hold before the running scene is used
        // below.
        ASSERT_FALSE(director()->isEnded()) << c.what;
        // The name is read from the running scene itself, not through arriving(), so the
        // transition must be over too.
        EXPECT_EQ(director()->getRunningScene()->getName(), c.arrives) << c.what;
    }
}

TEST_F(SceneEnterControllerTest, EveryCallOfAFactoryBuildsANewScene) {
    int built = 0;
    RouteTable::set(Route::Map, [&] {
        ++built;
        return named("Map");
    });
    auto factory = SceneEnterController::fadeInto(Route::Map);
    // fadeInto only hands back a factory; the route's scene is not built until that factory is
    // called.
    EXPECT_EQ(built, 0);
    // Both results are held until they are compared, so the second scene cannot reuse the address
    // of a freed first one.
    engine::Ptr<engine::Scene> first = factory();
    engine::Ptr<engine::Scene> second = factory();
    EXPECT_EQ(built, 2);
    EXPECT_NE(first.get(), second.get());
}

}  // namespace
