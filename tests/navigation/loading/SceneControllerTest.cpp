/*
 * Plays scene switches on a clock set by the test and measures when the controller leaves a
 * loading screen. switchThroughLoading starts a switch, then secondsUntilNext steps the player,
 * hands out ad notices at their times and stops when the scene called "next" comes in. Other tests
 * look at what a switch leaves behind and at pushing, popping and building scenes. Controller and
 * scene stack keep their state through a test, so the cases of the table are reset one by one.
 */
#include "navigation/loading/SceneController.h"

#include <gmock/gmock.h>

#include <vector>

#include "engine/scene/Scheduler.h"
#include "engine/scene/TransitionFade.h"
#include "navigation/NavigationTest.h"
#include "navigation/loading/LoadingLayer.h"
#include "navigation/loading/LoadingScene.h"

using engine::TransitionFade;
using navigation::LoadingLayer;
using navigation::LoadingLayerBase;
using navigation::LoadingScene;
using navigation::SceneController;
using platform::BANNER;
using platform::INTERSTITIAL;

namespace {

constexpr float kFrame = support::Player::kFrame;
constexpr double kNever = -1;

class SceneControllerTest : public NavigationTest {
protected:
    // Events must be listed in order of time, because secondsUntilNext stops handing them out at
    // the first one not yet due.
    struct Event {
        double at;  // seconds after the switch began
        Notice notice;
        platform::ADS_TYPE type;
    };

    // What the loading form of a switch does: a loading screen, then the fade into "next".
    LoadingLayer* switchThroughLoading(bool interstitial) {
        LoadingScene* loading = LoadingScene::create();
        LoadingLayer* layer = LoadingLayer::create();
        loading->addLoadingLayer(layer);
        controller()->setNextScene([] { return TransitionFade::create(1, named("next")); });
        controller()->replaceScene(TransitionFade::create(1, loading));
        // By now the layer belongs to a loading scene. A layer without one would have a new scene
        // pushed for it.
        if (interstitial) layer->showAd(INTERSTITIAL, false);
        return layer;
    }

    // Plays until "next" comes in, giving the notices on the way; the seconds that took, or kNever.
    double secondsUntilNext(const std::vector<Event>& events, double timeout = 20) {
        double start = engine::Clock::now();
        std::size_t given = 0;
        while (engine::Clock::now() - start < timeout) {
            double elapsed = engine::Clock::now() - start;
            // given keeps its value across frames, so each notice goes out once, and several that
            // fall due in the same frame go out together.
            for (; given < events.size() && events[given].at <= elapsed; ++given)
                notify(events[given].notice, events[given].type);
            if (arriving() == "next") return elapsed;
            player->step();
        }
        return kNever;
    }

    bool waiting() const { return director()->getScheduler()->isScheduled(SceneController::kCheckKey, controller()); }
};

// The check runs every quarter second and counts whole wall-clock seconds, so where in its second the switch
// begins decides the tick that leaves.
TEST_F(SceneControllerTest, TheLoadingScreenIsLeftAtTheFirstTickThatTheRulesAllow) {
    // An interstitial that stays silent is waited for until five whole seconds have passed. Its
    // failure brings back the ordinary limit of two, while a banner's failure changes nothing. An
    // ad on screen holds the switch until it collapses, so a collapse at 8.1 s leads to the tick
    // at 8.25 s. One that collapses during the fade-in does not end the wait early: the limit of
    // five seconds still applies.
    struct Case {
        const char* what;
        double fraction;
        bool interstitial;
        std::vector<Event> events;
        double leaves;
    };
    // Two whole seconds are needed by default. Begun at 0.1, the clock reads 1.85 at the tick at
    // 1.75 s and 2.1 at 2 s, so the screen is left at 2 s. Begun at 0.8, it reads 2.05 after only
    // 1.25 s.
    const Case cases[] = {
        {"no ad, begun early in a second", 0.1, false, {}, 2.0},
        {"no ad, begun late in a second", 0.8, false, {}, 1.25},
        {"an ad that never answers", 0.1, true, {}, 5.0},
        {"an ad that fails", 0.1, true, {{1.5, Notice::Failed, INTERSTITIAL}}, 2.0},
        {"a banner that fails", 0.1, true, {{1.5, Notice::Failed, BANNER}}, 5.0},
        {"an ad on screen from 1 s to 8.1 s",
         0.1,
         true,
         {{1, Notice::Expanded, INTERSTITIAL}, {8.1, Notice::Collapsed, INTERSTITIAL}},
         8.25},
        {"an ad that came and went during the fade-in",
         0.1,
         true,
         {{0.3, Notice::Expanded, INTERSTITIAL}, {0.5, Notice::Collapsed, INTERSTITIAL}},
         5.0},
        {"an ad on screen that never closes", 0.1, true, {{1, Notice::Expanded, INTERSTITIAL}}, kNever},
    };
    for (const Case& c : cases) {
        resetController();
        setClockFraction(c.fraction);
        switchThroughLoading(c.interstitial);
        double leaves = secondsUntilNext(c.events);
        if (c.leaves == kNever) {
            EXPECT_EQ(leaves, kNever) << c.what;
        } else {
            EXPECT_GE(leaves, c.leaves - kFrame) << c.what;
            EXPECT_LE(leaves, c.leaves + 3 * kFrame) << c.what;
        }
        // Back to a plain start for the next case.
        controller()->stopWaiting();
        // The case with kNever ends with its loading screen still up, which is why the check is
        // stopped before the scene is replaced.
        director()->replaceScene(named("start"));
        player->wait(2);
    }
}

TEST_F(SceneControllerTest, ALoadingScreenIsNeverLeftDuringItsFadeIn) {
    controller()->setLoadingMinTime(1);
    setClockFraction(0.5);
    switchThroughLoading(false);
    // One whole second has passed at the tick at 0.5 s, but the fade-in runs until 1 s.
    EXPECT_NEAR(secondsUntilNext({}), 1.25, 3 * kFrame);
}

TEST_F(SceneControllerTest, LeavingEmptiesEveryAdNoticeAndEndsTheLoading) {
    auto* ads = platform::AdsManager::getInstance();
    int foreignCalls = 0;
    // This member is set before the switch begins; it is emptied like the others and is not called
    // on the way.
    ads->onAdsCollapsed = [&](platform::ADS_TYPE) { ++foreignCalls; };
    switchThroughLoading(true);
    player->wait(1.5f);
    EXPECT_TRUE(controller()->isInloading());
    notify(Notice::Failed, INTERSTITIAL);
    ASSERT_TRUE(player->waitUntil([] { return director()->getRunningScene()->getName() == "next"; }));
    EXPECT_FALSE(controller()->isInloading());
    EXPECT_FALSE(waiting());
    EXPECT_FALSE(ads->onAdsLoaded);
    EXPECT_FALSE(ads->onAdsLoadFailed);
    EXPECT_FALSE(ads->onAdsClicked);
    EXPECT_FALSE(ads->onAdsExpanded);
    EXPECT_FALSE(ads->onAdsCollapsed);
    EXPECT_EQ(foreignCalls, 0);
}

TEST_F(SceneControllerTest, AnAdLayerWithoutASceneIsPushedAndPoppedWhenNothingFollows) {
    LoadingLayerBase* layer = LoadingLayerBase::create();
    layer->showAd(INTERSTITIAL, false);
    player->wait(0.5f);
    EXPECT_EQ(director()->getSceneCount(), 2u);
    EXPECT_NE(dynamic_cast<LoadingScene*>(director()->getRunningScene()), nullptr);
    notify(Notice::Failed, INTERSTITIAL);
    ASSERT_TRUE(player->waitUntil([] { return director()->getRunningScene()->getName() == "start"; }));
    EXPECT_EQ(director()->getSceneCount(), 1u);
    EXPECT_FALSE(director()->isEnded());
}

TEST_F(SceneControllerTest, PushingWhileATransitionOrALoadingSceneRunsChangesNothing) {
    switchThroughLoading(false);
    player->step();
    ASSERT_TRUE(director()->isInTransition());
    // Ends the check started by the switch, so that waiting() could turn true only through
    // pushScene.
    controller()->stopWaiting();
    for (int stage = 0; stage < 2; ++stage) {
        controller()->pushScene(named("pushed"));
        EXPECT_FALSE(waiting()) << stage;
        player->wait(1.2f);  // the second round runs with the loading scene on screen
        EXPECT_NE(arriving(), "pushed") << stage;
        EXPECT_EQ(director()->getSceneCount(), 1u) << stage;
    }
}

TEST_F(SceneControllerTest, EachNextSceneIsBuiltAfresh) {
    int built = 0;
    controller()->setNextScene([&] {
        ++built;
        return named("next");
    });
    // Holding both scenes keeps the first one's memory from being reused, which could make the two
    // pointers equal.
    engine::Ptr<engine::Scene> first = controller()->getNextScene();
    engine::Ptr<engine::Scene> second = controller()->getNextScene();
    EXPECT_EQ(built, 2);
    EXPECT_NE(first.get(), second.get());
    controller()->setNextScene(nullptr);
    EXPECT_EQ(controller()->getNextScene(), nullptr);
}

TEST_F(SceneControllerTest, LeavingAnotherKindOfSceneSaysSoAndPopsIt) {
    director()->pushScene(named("pushed"));
    player->step();
    // The running scene is no LoadingScene and no next scene was set: the call returns true, logs
    // one line and pops.
    EXPECT_TRUE(controller()->gotoNextScene());
    player->step();
    EXPECT_EQ(director()->getRunningScene()->getName(), "start");
    EXPECT_EQ(log.count(engine::LogLevel::Info, "LoadingScene"), 1);
}

}  // namespace
