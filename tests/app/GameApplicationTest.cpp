/*
 * These tests cover the application's launch, its trip to the background and back, and the window
 * it opens when none exists yet. The fixture tests run on ShellGame, which supplies the player and
 * the application, and beforeLaunch plants values that the launch has to replace. Ads are watched
 * through the callbacks of the shared AdsManager, so one test's callback stays in place until it
 * is replaced or cleared. The last test has no fixture and destroys the singletons itself.
 */
#include "app/GameApplication.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../scenes/ShellGame.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/FileUtils.h"
#include "engine/core/UserDefault.h"
#include "engine/graphics/SdlGLView.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TransitionFade.h"
#include "framework/audio/CMAudioUtil.h"
#include "framework/helpers/CMVisibleRect.h"
#include "navigation/RouteTable.h"
#include "navigation/loading/SceneController.h"
#include "platform/ads/AdsManager.h"
#include "scenes/splash/DefaultScene.h"
#include "state/GameData.h"

namespace {

using engine::Director;
using navigation::Route;
using navigation::RouteTable;
using platform::ADS_TYPE;
using platform::AdsManager;

class GameApplicationTest : public ShellGame {
protected:
    // The callbacks set by these tests capture the fixture or a test's local variable, and the
    // manager is a singleton that can outlive both. Clearing them here keeps a later ad event from
    // calling into a dead object, and the count goes back to 0 so that no ad seems to be showing
    // in the next test.
    void TearDown() override {
        ShellGame::TearDown();
        AdsManager* ads = AdsManager::getInstance();
        ads->onAdsLoadFailed = nullptr;
        ads->onAdsCollapsed = nullptr;
        ads->fullScreenCount = 0;
    }

    // Both values differ from what the launch test expects afterwards: five folders instead of
    // "elsewhere", and 1 instead of 3 for "top". Without them the test could not tell a launch
    // that sets the state from one that leaves it alone.
    void beforeLaunch() override {
        engine::FileUtils::getInstance()->setSearchPaths({"elsewhere"});
        state::GameData::getInstance()->setDressDataByName("top", 3);
    }

    // The interstitials asked for from now on: the desktop turns each down at once.
    int& countInterstitialRequests() {
        // Failures of other ad types are ignored, so a banner turned down does not count. The
        // returned reference follows the counter as it grows, but calling this again does not zero
        // it; the caller does that.
        AdsManager::getInstance()->onAdsLoadFailed = [this](std::string, ADS_TYPE type) {
            if (type == ADS_TYPE::INTERSTITIAL) ++interstitialRequests_;
        };
        return interstitialRequests_;
    }

private:
    int interstitialRequests_ = 0;
};

TEST_F(GameApplicationTest, LaunchSetsUpTheScreenThePathsAndTheStateAndShowsTheSplash) {
    // The whole vector is compared, so the order of the folders counts and the planted folder must
    // be gone.
    EXPECT_EQ(engine::FileUtils::getInstance()->getSearchPaths(),
              (std::vector<std::string>{"ui/", "content/", "studio/", "sound/", "particle/"}));
    EXPECT_EQ(framework::CMVisibleRect::getDesignSize(), (engine::Size{640, 960}));
    EXPECT_NEAR(Director::getInstance()->getAnimationInterval(), 1.0 / 60, 1e-6);
    EXPECT_EQ(state::GameData::getInstance()->getDressDataByName("top"), 1);
    EXPECT_EQ(Director::getInstance()->getOpenGLView()->getViewName(), "makeover");  // the player's view is kept
    for (Route route : {Route::Home, Route::Map, Route::Story, Route::Spa, Route::MakeUp, Route::Hair, Route::Dress,
                        Route::Photo, Route::Vote, Route::Food, Route::Knit, Route::Stage, Route::Nail}) {
        EXPECT_TRUE(RouteTable::has(route));
    }
    EXPECT_NE(player->waitFor<scenes::DefaultScene>(0), nullptr);
}

TEST_F(GameApplicationTest, TheBackgroundStopsEffectsForGoodAndPausesTheMusic) {
    framework::CMAudioUtil::getInstance()->playBackGroundMusic("bgm/map.mp3");
    engine::AudioEngine* audio = engine::AudioEngine::getInstance();
    // The effect loops, so it cannot end by itself, and an empty list later proves that it was
    // stopped. The music is expected back after the return, the effect is not.
    audio->playEffect("sound/play.mp3", true);
    ASSERT_EQ(player->loopingEffects().size(), 1u);

    application->applicationDidEnterBackground();
    EXPECT_FALSE(Director::getInstance()->isAnimating());
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    EXPECT_TRUE(player->loopingEffects().empty());

    application->applicationWillEnterForeground();
    EXPECT_TRUE(Director::getInstance()->isAnimating());
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
    EXPECT_TRUE(player->loopingEffects().empty());
}

TEST_F(GameApplicationTest, ComingBackAsksForAnInterstitialOnlyWhereTheGameStillIs) {
    struct Case {
        const char* what;
        bool adShowing;
        bool sceneChanges;
        int requests;
    };
    const Case cases[] = {
        {"on the same screen", false, false, 1},
        {"over an interstitial still showing", true, false, 0},
        {"while the screen fades away", false, true, 0},
    };
    // The cases share one fixture, so each sets the counter and the ad count afresh.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int& requests = countInterstitialRequests();
        requests = 0;
        AdsManager::getInstance()->fullScreenCount = c.adShowing ? 1 : 0;
        application->applicationWillEnterForeground();
        // The scene is replaced only after the application has come back. A request made at once
        // would already have been counted, so the expected 0 means that the application looks
        // again at the screen before it asks.
        if (c.sceneChanges) {
            Director::getInstance()->replaceScene(engine::TransitionFade::create(1, engine::Scene::create()));
        }
        // Half a second falls in the middle of the 1 s fade; the further second below lets the
        // fade finish.
        player->wait(0.5f);
        EXPECT_EQ(requests, c.requests);
        player->wait(1);
    }
}

TEST_F(GameApplicationTest, ComingBackFromTheMoreGamesPageClearsItsFlagAtEveryLaterCollapse) {
    struct Case {
        const char* what;
        bool moreGamesOpen;
        bool loadingWhenBack;
        bool loadingAtCollapse;
        bool earlierCallbackHears;
    };
    const Case cases[] = {
        {"more games closed", false, false, false, true},
        {"more games open", true, false, false, false},
        {"more games open while a loading screen waits", true, true, true, true},
        {"more games open while a loading screen fades in", true, false, true, true},
        {"more games open, the loading screen left before the collapse", true, true, false, false},
    };
    state::GameData* data = state::GameData::getInstance();
    navigation::SceneController* controller = navigation::SceneController::getInstance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        int earlierHeard = 0;
        AdsManager* ads = AdsManager::getInstance();
        // Set before the return to the foreground, so the application finds a callback already
        // there. With more games closed it must still be called; with more games open it is heard
        // only if a loading screen is up when the ad collapses.
        ads->onAdsCollapsed = [&earlierHeard](ADS_TYPE) { ++earlierHeard; };
        data->setonMoreGame(c.moreGamesOpen);
        if (c.loadingWhenBack) controller->enterLoading();

        application->applicationWillEnterForeground();
        // What counts is the state at the collapse, not at the return: the last case enters
        // loading before the return and leaves it here, and the earlier callback stays silent.
        c.loadingAtCollapse ? controller->enterLoading() : controller->exitLoading();
        ads->onAdsCollapsed(ADS_TYPE::BANNER);
        EXPECT_FALSE(data->getonMoreGame());
        EXPECT_EQ(earlierHeard > 0, c.earlierCallbackHears);
        // The flag is raised again and a different ad type collapses, which shows that the
        // application's callback stays installed after its first use.
        if (c.moreGamesOpen) {
            data->setonMoreGame(true);
            ads->onAdsCollapsed(ADS_TYPE::INTERSTITIAL);
            EXPECT_FALSE(data->getonMoreGame());
        }
        controller->exitLoading();
    }
}

// Where nothing has opened a window yet, the application opens one itself; the player still reads the game's name.
TEST(GameApplicationWithoutAView, OpensAWindowTitledWithTheGamesName) {
    {
        // The inner block ends the application's life before the audio, the settings, the files
        // and the video are shut down below, while the director goes while the application still
        // exists.
        app::GameApplication game;
        ASSERT_TRUE(game.applicationDidFinishLaunching());
        auto* view = dynamic_cast<engine::SdlGLView*>(Director::getInstance()->getOpenGLView());
        ASSERT_NE(view, nullptr);
        // The view's name and the window's title are separate constants, so each is checked on its
        // own.
        EXPECT_EQ(view->getViewName(), app::GameApplication::kViewName);
        EXPECT_STREQ(SDL_GetWindowTitle(view->getWindow()), app::GameApplication::kTitle);
        Director::destroyInstance();
    }
    engine::AudioEngine::destroyInstance();
    engine::UserDefault::destroyInstance();
    engine::FileUtils::destroyInstance();
    engine::SdlGLView::shutDownVideo();
}

}  // namespace
