/*
 * Builds a button bar from a layout kept in the test and plays with it as a user would, tapping
 * buttons by name, letting time pass and reading the results from the scene tree. What the bar
 * tells its delegate collects in heard, while an open question is found through the static pointer
 * in PopDialog. The waits are fitted to the animation's frames, the delay between two dialogs and
 * the loading time, so a change to one of these shows up here as a timing failure.
 */
#include "navigation/UIButtonLayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/UserDefault.h"
#include "engine/ui/CheckBox.h"
#include "framework/audio/CMAudioUtil.h"
#include "framework/dialogs/PopDialog.h"
#include "framework/layers/CFLayer.h"
#include "navigation/NavigationTest.h"
#include "navigation/loading/LoadingScene.h"
#include "platform/moregames/QUVMoreGameButton.h"
#include "support/SilentWav.h"

using framework::PopDialog;
using navigation::Route;
using navigation::UIButtonLayer;

namespace {

// A bar with every button the code knows and one it does not. "open" slides the more-games button in from
// off screen, "close" parks it there again.
constexpr float kShownX = 580;
// The layout's x of 580 plus the offset of 200 held at frames 0 and 21. The layout is 640 wide, so
// this lies past its right edge.
constexpr float kParkedX = 780;
// Frames 10 and 11 hold the same offset, so "open" ends where "close" starts and the button does
// not jump between them.
constexpr const char* kBarLayout = R"({"format": "layout", "version": 1, "size": [640, 960], "root":
    {"type": "Node", "children": [
        {"type": "Button", "name": "public_btn_home", "images": {"normal": "ui/button.png"}, "position": [60, 900]},
        {"type": "Button", "name": "public_btn_rate", "images": {"normal": "ui/button.png"}, "position": [160, 900]},
        {"type": "Button", "name": "btn_map", "images": {"normal": "ui/button.png"}, "position": [260, 900]},
        {"type": "Button", "name": "btn_next", "images": {"normal": "ui/button.png"}, "position": [580, 60]},
        {"type": "Button", "name": "btn_other", "images": {"normal": "ui/button.png"}, "position": [60, 60]},
        {"type": "Button", "name": "public_btn_map", "images": {"normal": "ui/button.png"}, "position": [360, 900]},
        {"type": "CheckBox", "name": "public_btn_list", "position": [580, 900],
         "images": {"background": "ui/button.png", "cross": "ui/button.png"}},
        {"type": "CheckBox", "name": "public_btn_music", "position": [480, 900],
         "images": {"background": "ui/button.png", "cross": "ui/button.png"}},
        {"type": "Button", "name": "public_btn_more", "images": {"normal": "ui/button.png"}, "position": [580, 800],
         "keys": {"offset": [{"frame": 0, "value": [200, 0]}, {"frame": 10, "value": [0, 0]},
                             {"frame": 11, "value": [0, 0]}, {"frame": 21, "value": [200, 0]}]}}]},
    "animations": [{"name": "open", "from": 0, "to": 10}, {"name": "close", "from": 11, "to": 21}]})";

class UIButtonLayerTest : public NavigationTest {
protected:
    void SetUp() override {
        NavigationTest::SetUp();
        writeDialogLayouts();
        pack.write("ui/bar.csb", kBarLayout);
    }

    // A missing layout still gives a bar, only one without a root node; null comes back when
    // create itself returns null.
    UIButtonLayer* showBar(const std::string& layout = "ui/bar.csb") {
        UIButtonLayer* bar = UIButtonLayer::create(layout, false);
        if (!bar) return nullptr;
        // Each entry is the button's name, with " asked" added if a dialog is open at that moment:
        // a tap on btn_map gives "btn_map asked", one on btn_other just "btn_other".
        bar->setDelegate([this](engine::Ref* sender, engine::ui::TouchEventType) {
            // A question the bar asked is open by the time the delegate hears.
            heard.push_back(static_cast<engine::Node*>(sender)->getName() + (openDialog() ? " asked" : ""));
            return true;
        });
        director()->getRunningScene()->addChild(bar);
        player->step();
        return bar;
    }

    float moreButtonX() { return player->find("public_btn_more")->getPosition().x; }
    static PopDialog* openDialog() { return PopDialog::m_pPopDialog; }
    static bool loadingArrives() {
        return dynamic_cast<navigation::LoadingScene*>(director()->getRunningScene()) != nullptr;
    }

    std::vector<std::string> heard;
};

TEST_F(UIButtonLayerTest, EveryReleasedButtonReachesTheDelegateOnceAfterTheBarsOwnAction) {
    routeTo(Route::Map);
    struct Case {
        const char* button;
        bool asks;  // home, map and rating ask a question first
    };
    const Case cases[] = {
        {"public_btn_home", true}, {"btn_map", true}, {"public_btn_rate", true}, {"btn_other", false}};
    UIButtonLayer* bar = showBar();
    ASSERT_NE(bar, nullptr);
    for (const Case& c : cases) {
        heard.clear();
        player->tap(c.button);
        EXPECT_EQ(heard, std::vector<std::string>{std::string(c.button) + (c.asks ? " asked" : "")});
        EXPECT_EQ(openDialog() != nullptr, c.asks) << c.button;
        // Were the question left open, the last case, btn_other, would be recorded as "btn_other
        // asked" and fail.
        PopDialog::clearDialog();
        player->step();
    }
}

TEST_F(UIButtonLayerTest, NextGoesToTheMapThroughTheLoadingScreenUnlessTheSceneTakesItOver) {
    routeTo(Route::Map);
    UIButtonLayer* bar = showBar();
    // With the flag off the tap still reaches the delegate, but the bar starts no scene change of
    // its own.
    bar->setGoMap(false);
    player->tap("btn_next");
    EXPECT_EQ(heard, std::vector<std::string>{"btn_next"});
    EXPECT_FALSE(player->waitUntil(loadingArrives, 1.5f));

    bar->setGoMap(true);
    player->tap("btn_next");
    EXPECT_EQ(heard, (std::vector<std::string>{"btn_next", "btn_next"}));
    EXPECT_TRUE(player->waitUntil(loadingArrives, 1.5f));
    EXPECT_TRUE(player->waitUntil([] { return arriving() == "Map"; }));
}

// The layout gives the button no sound of its own: the bar plays it, once.
TEST_F(UIButtonLayerTest, MoreGamesHostsTheIconInItsMiddleAndSoundsOnce) {
    // Silence of 0.1 s is enough for the click, as only the sound's name is counted below.
    pack.write("sound/ui/button_common.mp3", support::silentWav(0.1));
    showBar();
    auto* more = player->find("public_btn_more");
    ASSERT_NE(more, nullptr);
    platform::QUVMoreGameButton* icon = nullptr;
    for (const auto& child : more->getChildren())
        if (!icon) icon = dynamic_cast<platform::QUVMoreGameButton*>(child.get());
    ASSERT_NE(icon, nullptr);
    const engine::Size& size = more->getContentSize();
    // The icon sits 2 lower than the exact centre: a button of 100 by 80 would put it at (50, 38).
    EXPECT_EQ(icon->getPosition(), engine::Vec2(size.width / 2, size.height / 2 - 2));

    // The list has to be open first, since the more-games button is parked at x 780 until then.
    player->tap("public_btn_list");
    player->wait(0.3f);
    player->tap("public_btn_more");
    // The count covers both taps, so the check box must not play this sound either.
    EXPECT_EQ(std::count(player->soundsPlayed().begin(), player->soundsPlayed().end(), "sound/ui/button_common.mp3"),
              1);
    EXPECT_EQ(heard, std::vector<std::string>{"public_btn_more"});
}

TEST_F(UIButtonLayerTest, NotNowAsksOnceMoreAndTheRatingChainStoresNothing) {
    showBar();
    player->tap("public_btn_rate");
    player->wait(1.5f);
    // Only the first question dresses its "not now" button as "why?".
    EXPECT_FLOAT_EQ(player->find("btn_notnow")->getScaleX(), 0.98f);
    EXPECT_FLOAT_EQ(player->find("btn_notnow")->getScaleY(), 0.85f);
    player->tap("btn_notnow");
    // The first question closes at once, and the second opens between 0.4 and 0.6 s later; until
    // then no dialog is registered.
    EXPECT_EQ(openDialog(), nullptr);
    player->wait(0.4f);
    EXPECT_EQ(openDialog(), nullptr);
    player->wait(0.2f);
    ASSERT_NE(openDialog(), nullptr);
    EXPECT_EQ(openDialog()->getParent(), director()->getRunningScene());
    // A scale of 1 tells the second question from the first, so this is a new dialog and not the
    // old one shown again.
    EXPECT_FLOAT_EQ(player->find("btn_notnow")->getScaleX(), 1);
    player->wait(1.5f);
    player->tap("btn_yes");
    EXPECT_EQ(openDialog(), nullptr);
    // The default false makes a key that was never written pass as well.
    EXPECT_FALSE(engine::UserDefault::getInstance()->getBoolForKey("rateus_userdefault", false));
}

TEST_F(UIButtonLayerTest, TheSettingsListOpensAndClosesWithItsCheckBox) {
    UIButtonLayer* bar = showBar();
    int opened = 0;
    bar->settingOpenCall = [&] { ++opened; };

    player->tap("public_btn_list");
    player->wait(0.3f);
    EXPECT_TRUE(bar->isSettingOpen());
    EXPECT_EQ(opened, 1);
    EXPECT_NEAR(moreButtonX(), kShownX, 1);

    player->tap("public_btn_list");
    player->wait(0.3f);
    EXPECT_FALSE(bar->isSettingOpen());
    EXPECT_NEAR(moreButtonX(), kParkedX, 1);

    player->tap("public_btn_list");
    player->wait(0.3f);
    // Closing from code has to do all that a tap does: clear the open state, untick the check box
    // and slide the button out.
    bar->closeSetting();
    player->wait(0.3f);
    EXPECT_FALSE(bar->isSettingOpen());
    EXPECT_FALSE(player->find<engine::ui::CheckBox>("public_btn_list")->isSelected());
    EXPECT_NEAR(moreButtonX(), kParkedX, 1);
    // Opened twice, closed twice: the callback answers openings only.
    EXPECT_EQ(opened, 2);
}

TEST_F(UIButtonLayerTest, TheEntrancePeekLeavesTheListClosed) {
    UIButtonLayer* bar = showBar();
    // The peek is only movement: the button is at 580 after 0.25 s and back at 780 by 0.75 s, with
    // isSettingOpen still false.
    bar->playEnterAction();
    player->wait(0.25f);
    EXPECT_NEAR(moreButtonX(), kShownX, 1);
    player->wait(0.5f);
    EXPECT_NEAR(moreButtonX(), kParkedX, 1);
    EXPECT_FALSE(bar->isSettingOpen());
}

TEST_F(UIButtonLayerTest, TheMusicSwitchShowsAndTogglesTheSound) {
    auto* audio = framework::CMAudioUtil::getInstance();
    // The audio state belongs to a shared instance and may be on from earlier, so it is switched
    // off before the bar is made. The box is inverted: ticked means the sound is off.
    if (audio->getAudioState()) audio->switchAllAudio();
    showBar();
    auto* music = player->find<engine::ui::CheckBox>("public_btn_music");
    EXPECT_TRUE(music->isSelected());
    player->tap("public_btn_music");
    EXPECT_TRUE(audio->getAudioState());
    EXPECT_FALSE(music->isSelected());
}

TEST_F(UIButtonLayerTest, NextAndTheMapShortcutShowAndHide) {
    UIButtonLayer* bar = showBar();
    bar->setNextBtnVisable(false);
    // This governs public_btn_map alone; btn_map is a different button and stays visible.
    bar->setMapBtnVisable(false);
    EXPECT_FALSE(player->find("btn_next")->isVisible());
    EXPECT_FALSE(player->find("public_btn_map")->isVisible());
    EXPECT_TRUE(player->find("btn_map")->isVisible());
}

TEST_F(UIButtonLayerTest, ABarWithoutItsLayoutIsEmptyAndHarmless) {
    // create does not fail on an unknown path, so the calls below run on a bar with no buttons and
    // must each cope with that.
    UIButtonLayer* bar = showBar("ui/no such bar.csb");
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->getRootNode(), nullptr);
    bar->playEnterAction();
    bar->closeSetting();
    bar->setNextBtnVisable(false);
    player->wait(0.5f);
    EXPECT_FALSE(bar->isSettingOpen());
}

TEST_F(UIButtonLayerTest, TheBackKeyPassesTheBarToTheSceneBelow) {
    int answered = 0;
    framework::CFLayer* screen = framework::CFLayer::create();
    screen->setBackFunc([&] {
        ++answered;
        return true;
    });
    director()->getRunningScene()->addChild(screen);
    screen->addToUILayer(UIButtonLayer::create("ui/bar.csb", false));
    player->step();
    // The bar lies in the screen's UI layer and must neither swallow the key nor pass it on twice.
    player->pressBack();
    EXPECT_EQ(answered, 1);
}

}  // namespace
