/*
 * Runs the story scene in a simulated player and checks both ways through its pages: left alone
 * until the map appears, and moved on by a tap on skip. The fixture puts a bare named scene behind
 * the map route, then starts the player directly on the story. Tests advance game time frame by
 * frame and read the director's transition state, the sounds and the static page index.
 */
#include "scenes/story/StoryScene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "../ShellPack.h"
#include "engine/audio/AudioEngine.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TransitionFade.h"
#include "navigation/RouteTable.h"
#include "support/Player.h"

namespace {

using engine::Director;
using scenes::StoryScene;

constexpr const char* kMapName = "the map";

class StorySceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The index is static and outlives a scene, and the skip test leaves it at 2, so each test
        // has to start from page 1 again.
        StoryScene::m_pIndex = 1;
        navigation::RouteTable::set(navigation::Route::Map, [] {
            engine::Scene* map = engine::Scene::create();
            map->setName(kMapName);
            return map;
        });
        support::Player::Options options;
        options.contentFolder = pack.path();
        options.firstScene = StoryScene::scene;
        player = std::make_unique<support::Player>(options);
        ASSERT_TRUE(player->isReady());
    }

    void TearDown() override {
        player.reset();
        navigation::RouteTable::clear();
    }

    // Game time from now until the next page change starts, any change under way now counted in.
    float secondsToNextChange() {
        // Both loops share one count, so a fade still running is part of the next page's time:
        // page 2's 11 seconds start when page 1's fade does. At the cap the count is returned as
        // it stands, and the caller's time check has to catch it.
        int frames = 0;
        auto* director = Director::getInstance();
        for (; director->isInTransition() && frames < kMaxFrames; ++frames) player->step();
        for (; !director->isInTransition() && frames < kMaxFrames; ++frames) player->step();
        return static_cast<float>(frames) * support::Player::kFrame;
    }

    bool narrating(int page) const {
        std::string path = "sound/story/story" + std::to_string(page) + ".mp3";
        auto* audio = engine::AudioEngine::getInstance();
        // Looks at effects sounding now; soundsPlayed() still lists a narration after skip has
        // stopped it.
        auto effects = audio->activeEffects();
        return std::any_of(effects.begin(), effects.end(),
                           [&](unsigned id) { return audio->pathOfEffect(id) == path; });
    }

    static constexpr int kMaxFrames = 60 * 30;
    ShellPack pack;
    std::unique_ptr<support::Player> player;
};

TEST_F(StorySceneTest, PagesMoveOnByThemselvesAndTheLastFadesIntoTheMap) {
    const std::vector<std::string> narrations = {"sound/story/story1.mp3", "sound/story/story2.mp3",
                                                 "sound/story/story3.mp3"};
    const float secondsOnPage[] = {8, 11, 7};
    for (int page = 1; page <= StoryScene::kPages; ++page) {
        SCOPED_TRACE(page);
        EXPECT_NEAR(secondsToNextChange(), secondsOnPage[page - 1], 2 * support::Player::kFrame);
        // Holds only while the change is under way, so it must directly follow the wait that stops
        // at its start.
        EXPECT_NE(dynamic_cast<engine::TransitionFade*>(Director::getInstance()->getRunningScene()), nullptr);
    }
    EXPECT_EQ(player->soundsPlayed(), narrations);
    ASSERT_TRUE(player->waitUntil([&] {
        engine::Scene* scene = player->runningScene();
        return scene && scene->getName() == kMapName;
    }));
    EXPECT_EQ(StoryScene::m_pIndex, 1);
}

TEST_F(StorySceneTest, SkipWorksOnlyOnceTheNarrationHasStarted) {
    player->wait(0.5f);
    player->tap("skip");
    EXPECT_FALSE(Director::getInstance()->isInTransition());
    // An early tap must not even make the button's sound.
    EXPECT_TRUE(player->soundsPlayed().empty());

    player->wait(1);
    ASSERT_TRUE(narrating(1));
    player->tap("skip");
    EXPECT_FALSE(narrating(1));
    EXPECT_EQ(player->soundsPlayed(),
              (std::vector<std::string>{"sound/story/story1.mp3", "sound/ui/button_common.mp3"}));
    EXPECT_TRUE(Director::getInstance()->isInTransition());

    ASSERT_NE(player->waitFor<StoryScene>(), nullptr);
    EXPECT_EQ(StoryScene::m_pIndex, 2);
}

}  // namespace
