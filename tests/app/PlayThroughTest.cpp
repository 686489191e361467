// The whole road a child takes on a first launch, played by touch on the real game: the splash, the home screen,
// the loading screen, the three story pages and the map with its bar, its dialogs and its rating request, and
// the same road again after a restart.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/GameApplication.h"
#include "engine/core/UserDefault.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "navigation/UIButtonLayer.h"
#include "navigation/loading/LoadingScene.h"
#include "scenes/home/HomeScene.h"
#include "scenes/map/MapScene.h"
#include "scenes/splash/DefaultScene.h"
#include "scenes/story/StoryScene.h"
#include "state/GameData.h"
#include "support/LogCapture.h"
#include "support/Player.h"
#include "support/TempFolder.h"

using support::Player;
using ::testing::IsEmpty;

namespace {

constexpr const char* kMapMusic = "bgm/map.mp3";
constexpr float kSplashAndPageTurn = 8;
constexpr float kLoading = 6;
constexpr float kWholeStory = 32;
constexpr float kDialogIn = 1.2f;

class PlayThroughTest : public ::testing::Test {
protected:
    static Player::Options game(const std::string& dataFolder = "") {
        Player::Options options;
        options.application = [] { return std::make_unique<app::GameApplication>(); };
        options.dataFolder = dataFolder;
        return options;
    }

    // The picture a dialog's image view shows, by the file it came from.
    static bool shows(Player& player, const char* widget, const char* picture) {
        auto* view = player.find<engine::ui::ImageView>(widget);
        auto* cache = engine::Director::getInstance()->getTextureCache();
        return view && view->getRenderer()->getTexture() == cache->addImage(picture);
    }

    // The screen names sent to analytics so far, in order.
    static std::vector<std::string> screensReported(const support::LogCapture& log) {
        const std::string prefix = "desktop: analytics: screen ";
        std::vector<std::string> screens;
        for (const auto& line : log.lines()) {
            if (line.text.rfind(prefix, 0) == 0) screens.push_back(line.text.substr(prefix.size()));
        }
        return screens;
    }

    static bool played(const Player& player, const std::string& sound) {
        const auto& sounds = player.soundsPlayed();
        return std::find(sounds.begin(), sounds.end(), sound) != sounds.end();
    }

    // From the splash through the home screen's play button to the first story page.
    static void startTheStory(Player& player) {
        ASSERT_TRUE(player.waitFor<scenes::DefaultScene>());
        ASSERT_TRUE(player.waitFor<scenes::HomeScene>(kSplashAndPageTurn));
        player.wait(1);
        player.tap("play");
        ASSERT_TRUE(player.waitFor<navigation::LoadingScene>(kLoading));
        ASSERT_TRUE(player.waitFor<scenes::StoryScene>(kLoading));
    }

    // Each page skipped as soon as its narration has started.
    static void skipTheStory(Player& player) {
        for (int page = 0; page < 3; ++page) {
            ASSERT_TRUE(player.waitFor<scenes::StoryScene>());
            player.wait(1.2f);
            player.tap("skip");
        }
    }
};

TEST_F(PlayThroughTest, FromTheSplashThroughTheStoryToTheMapAndHome) {
    support::LogCapture log;
    Player player(game());
    ASSERT_TRUE(player.isReady());
    ASSERT_TRUE(player.waitFor<scenes::DefaultScene>());
    EXPECT_THAT(player.soundsPlayed(), IsEmpty());

    ASSERT_TRUE(player.waitFor<scenes::HomeScene>(kSplashAndPageTurn));
    player.wait(1);
    EXPECT_EQ(player.musicPath(), kMapMusic);
    EXPECT_TRUE(played(player, "sound/title.wav"));
    player.pressBack();
    player.wait(kDialogIn);
    EXPECT_TRUE(shows(player, "Image_1", "ui/studio_ui/popup/text2.png"));
    player.tap("btn_no");
    EXPECT_FALSE(player.find("Image_1"));

    player.tap("play");
    ASSERT_TRUE(player.waitFor<navigation::LoadingScene>(kLoading));
    ASSERT_TRUE(player.waitFor<scenes::StoryScene>(kLoading));
    ASSERT_TRUE(player.waitFor<scenes::MapScene>(kWholeStory));
    std::vector<std::string> narrations;
    for (const std::string& sound : player.soundsPlayed()) {
        if (sound.rfind("sound/story/", 0) == 0) narrations.push_back(sound);
    }
    EXPECT_EQ(narrations,
              (std::vector<std::string>{"sound/story/story1.mp3", "sound/story/story2.mp3", "sound/story/story3.mp3"}));
    EXPECT_EQ(player.musicPath(), kMapMusic);
    // The story reports its first page only.
    EXPECT_EQ(screensReported(log),
              (std::vector<std::string>{"brivo2.0_cover", "brivo2.0_noncore_story", "brivo2.0_map"}));
    player.wait(1);

    // The bar: the settings list, the home button's question, and the bar's own rating request, which stores nothing.
    auto* bar = player.waitFor<navigation::UIButtonLayer>();
    ASSERT_TRUE(bar);
    player.tap("public_btn_list");
    EXPECT_TRUE(bar->isSettingOpen());
    player.tap("public_btn_home");
    player.wait(kDialogIn);
    EXPECT_TRUE(shows(player, "Image_1", "ui/studio_ui/popup/text1.png"));
    player.tap("btn_no");
    player.tap("public_btn_rate");
    player.wait(kDialogIn);
    EXPECT_TRUE(shows(player, "popup", "content/rate/popup_box.png"));
    player.tap("btn_notnow");
    player.wait(kDialogIn);
    EXPECT_TRUE(shows(player, "popup", "content/rate/rateus2.png"));
    player.tap("btn_notnow");
    EXPECT_FALSE(player.find("popup"));
    EXPECT_FALSE(engine::UserDefault::getInstance()->getBoolForKey("rateus_userdefault"));

    // The back key asks before going home; no stays, yes goes home through the loading screen.
    player.pressBack();
    player.wait(kDialogIn);
    EXPECT_TRUE(shows(player, "Image_1", "ui/studio_ui/popup/text1.png"));
    player.tap("btn_no");
    EXPECT_TRUE(player.waitFor<scenes::MapScene>());
    player.pressBack();
    player.wait(kDialogIn);
    player.tap("btn_yes");
    ASSERT_TRUE(player.waitFor<navigation::LoadingScene>());
    EXPECT_TRUE(player.waitFor<scenes::HomeScene>(kLoading));
}

// The third activity entry brings the map's request; a yes is kept, and with the story's progress it is still
// there when the game starts again, so the map does not ask a second time.
TEST_F(PlayThroughTest, TheMapAsksForARatingAndRemembersTheAnswerAndTheStoryAcrossARestart) {
    support::TempFolder data;
    {
        Player player(game(data.path()));
        state::GameData::getInstance()->setRateUsTime(3);
        startTheStory(player);
        skipTheStory(player);
        ASSERT_TRUE(player.waitFor<scenes::MapScene>());
        player.wait(kDialogIn);
        EXPECT_TRUE(shows(player, "popup", "content/rate/popup_box.png"));
        player.tap("btn_notnow");
        player.wait(kDialogIn);
        EXPECT_TRUE(shows(player, "popup", "content/rate/rateus2.png"));
        player.tap("btn_yes");
        EXPECT_FALSE(player.find("popup"));
    }
    Player player(game(data.path()));
    ASSERT_TRUE(player.waitFor<scenes::DefaultScene>());
    // Read on the splash, before the home screen stores the first step again.
    EXPECT_TRUE(engine::UserDefault::getInstance()->getBoolForKey("MAP_LEVEL_1"));
    EXPECT_TRUE(engine::UserDefault::getInstance()->getBoolForKey("rateus_userdefault"));
    startTheStory(player);
    EXPECT_EQ(player.musicPath(), kMapMusic) << "the new launch starts the music again";
    skipTheStory(player);
    ASSERT_TRUE(player.waitFor<scenes::MapScene>());
    player.wait(kDialogIn);
    EXPECT_FALSE(player.find("popup"));
    EXPECT_TRUE(player.find<engine::ui::Button>("map_point_1")->isEnabled());
    EXPECT_FALSE(player.find<engine::ui::Button>("map_point_2")->isEnabled());
}

}  // namespace
