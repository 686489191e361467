/*
 * Starts the game from its launch and checks what the home screen does with its buttons, its title
 * voice and the back key. The fixture waits until HomeScene runs, and the tests then tap buttons
 * by name and read the results from the sounds played, the open dialog, the stored settings and
 * the pages opened. Timing matters in several of them, as the logo's lock and the second rating
 * question depend on the seconds that pass between taps.
 */
#include "scenes/home/HomeScene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../ShellGame.h"
#include "engine/core/UserDefault.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "framework/dialogs/PopDialog.h"
#include "navigation/loading/LoadingScene.h"
#include "scenes/story/StoryScene.h"
#include "state/GameData.h"

namespace {

using engine::Director;
using framework::PopDialog;
using scenes::HomeScene;

constexpr const char* kTitleVoice = "sound/title.wav";

// The game from its launch to a home screen whose entrance has finished.
class HomeSceneTest : public ShellGame {
protected:
    void SetUp() override {
        ShellGame::SetUp();
        // A fatal assertion in the base SetUp returns from that function alone, so without this
        // check the lines below would go on with a player that may not be ready.
        if (HasFatalFailure()) return;
        home = player->waitFor<HomeScene>();
        ASSERT_NE(home, nullptr);
        player->step();
    }

    engine::ui::Button* button(const std::string& name) const { return player->find<engine::ui::Button>(name); }
    PopDialog* openDialog() const { return PopDialog::getOpenDialog(); }

    HomeScene* home = nullptr;
};

TEST_F(HomeSceneTest, EveryVisitStartsTheStoryAfresh) {
    state::GameData* data = state::GameData::getInstance();
    // The three values are set away from a fresh story's state first, so the checks below prove a
    // reset. Creating the scene is enough to cause it; it does not have to run.
    data->setDressDataByName("top", 4);
    data->setMakesprite(engine::Sprite::create());
    engine::UserDefault::getInstance()->setBoolForKey("MAP_LEVEL_1", false);

    ASSERT_NE(HomeScene::create(), nullptr);
    EXPECT_EQ(data->getDressDataByName("top"), 1);
    EXPECT_EQ(data->getMakesprite(), nullptr);
    EXPECT_TRUE(engine::UserDefault::getInstance()->getBoolForKey("MAP_LEVEL_1"));
}

TEST_F(HomeSceneTest, EntranceStartsTheMapMusicAndTheTitleVoice) {
    EXPECT_EQ(player->musicPath(), "bgm/map.mp3");
    EXPECT_EQ(timesPlayed(kTitleVoice), 1);
}

TEST_F(HomeSceneTest, PlayTakesThePlayerOnceThroughTheLoadingScreenToTheStory) {
    player->tap("play");
    EXPECT_EQ(timesPlayed("sound/play.mp3"), 1);
    EXPECT_EQ(timesPlayed("sound/ui/button_common.mp3"), 1);
    EXPECT_FALSE(button("play")->isTouchEnabled());
    // The second tap comes while the game is on its way out. The count staying at 1 shows that the
    // button no longer answers.
    player->tap("play");
    EXPECT_EQ(timesPlayed("sound/play.mp3"), 1);

    EXPECT_NE(player->waitFor<navigation::LoadingScene>(), nullptr);
    EXPECT_NE(player->waitFor<scenes::StoryScene>(), nullptr);
}

// Each release clears the lock 3 s after itself, whatever came in between.
TEST_F(HomeSceneTest, TheTitleLogoSpeaksAgainOnlyAfterThreeSeconds) {
    struct Release {
        float secondsBefore;
        int voicesAfter;
    };
    // The entrance has spoken once, so counts start from 1. Releases fall at about 0, 1, 2.5, 3.2
    // and 3.3 s: the first speaks and locks, the lock ends at 3 s, the fourth speaks, and the
    // fifth meets the new lock.
    const Release releases[] = {{0, 2}, {1, 2}, {1.5f, 2}, {0.7f, 3}, {0.1f, 3}};
    for (const Release& release : releases) {
        player->wait(release.secondsBefore);
        player->tap("logo");
        EXPECT_EQ(timesPlayed(kTitleVoice), release.voicesAfter) << "after " << release.secondsBefore << " s";
    }
}

TEST_F(HomeSceneTest, LeavingWhileTheTitleLogoIsSilentIsSafe) {
    player->tap("logo");
    player->tap("play");
    ASSERT_NE(player->waitFor<scenes::StoryScene>(), nullptr);
    // The logo's lock runs out during this wait, after the home screen has been left.
    player->wait(HomeScene::kTitleVoiceLockSeconds);
    EXPECT_FALSE(Director::getInstance()->isEnded());
}

TEST_F(HomeSceneTest, RatingAsksTwiceAndStoresNoAnswer) {
    player->tap("rate");
    ASSERT_NE(openDialog(), nullptr);
    engine::ui::Button* notNow = button("btn_notnow");
    ASSERT_NE(notNow, nullptr);
    // The button's scale tells the two questions apart: 0.98 by 0.85 in the first dialog, 1 in the
    // second.
    EXPECT_FLOAT_EQ(notNow->getScaleX(), 0.98f);
    EXPECT_FLOAT_EQ(notNow->getScaleY(), 0.85f);

    player->tap("btn_notnow");
    EXPECT_EQ(openDialog(), nullptr);
    // The two waits bracket the pause: nothing at 0.4 s, the second question by 0.6 s.
    player->wait(0.4f);
    EXPECT_EQ(openDialog(), nullptr);
    player->wait(0.2f);
    ASSERT_NE(openDialog(), nullptr);
    EXPECT_FLOAT_EQ(button("btn_notnow")->getScaleX(), 1);

    player->tap("btn_yes");
    player->wait(1);
    EXPECT_EQ(openDialog(), nullptr);
    EXPECT_FALSE(engine::UserDefault::getInstance()->getBoolForKey("rateus_userdefault"));
}

TEST_F(HomeSceneTest, BackKeyAsksBeforeQuittingUnlessTheMoreGamesPageIsOpen) {
    state::GameData::getInstance()->setonMoreGame(true);
    player->pressBack();
    EXPECT_EQ(openDialog(), nullptr);
    EXPECT_EQ(timesPlayed("ui/button_common.mp3"), 0);

    state::GameData::getInstance()->setonMoreGame(false);
    player->pressBack();
    ASSERT_NE(openDialog(), nullptr);
    EXPECT_EQ(timesPlayed("ui/button_common.mp3"), 1);
    player->tap("btn_no");
    EXPECT_EQ(openDialog(), nullptr);
    EXPECT_FALSE(Director::getInstance()->isEnded());

    player->pressBack();
    player->tap("btn_yes");
    EXPECT_TRUE(Director::getInstance()->isEnded());
}

TEST_F(HomeSceneTest, PrivacyOpensOurOwnPageUnlessAnotherIsSet) {
    // No address is stored yet, so this tap opens the page from the pack. The order of the
    // expected list follows the two taps.
    player->tap("privacy");
    engine::UserDefault::getInstance()->setStringForKey(HomeScene::kPrivacyKey, "https://example.org/privacy");
    player->tap("privacy");
    EXPECT_EQ(player->pagesOpened(), (std::vector<std::string>{"file://" + pack.path() + HomeScene::kPrivacyPage,
                                                               "https://example.org/privacy"}));
}

}  // namespace
