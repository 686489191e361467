/*
 * Plays the map scene in a support::Player and checks which points open, where the sparkle stands,
 * what a touch starts and when the rating question comes. Each test describes a saved state as a
 * Story; playMap() writes it to the settings and to GameData just before the scene is built, then
 * leaves the running map in map_. The point and sparkle lookups read through map_, so they need a
 * playMap() call first and the returned player kept alive.
 */
#include "scenes/map/MapScene.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/FileUtils.h"
#include "engine/core/UserDefault.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/TextureCache.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "framework/dialogs/PopDialog.h"
#include "framework/helpers/CMVisibleRect.h"
#include "navigation/RouteTable.h"
#include "state/GameData.h"
#include "support/LogCapture.h"
#include "support/Player.h"
#include "support/TempFolder.h"

using engine::Vec2;
using navigation::Route;
using navigation::RouteTable;
using scenes::MapScene;
using support::Player;
using ::testing::Contains;

namespace {

// Where the points stand on the 640 x 960 design area, the map picture centred on it.
const Vec2 kPointOnScreen[MapScene::kPointCount] = {{280, 115}, {290, 270}, {470, 400}, {280, 500}, {200, 650}};
constexpr int kLockTag = 110101;
constexpr const char* kTouchSound = "sound/ui/Click button.mp3";

struct Story {
    int openPoints = 1;
    bool finished = false;
    int lastPlayed = 0;
    int activitiesEntered = 0;
    bool agreedToRate = false;
};

class MapSceneTest : public ::testing::Test {
protected:
    // Routes are static, so one that a test sets would otherwise still lead somewhere in the next,
    // and the test of a point without an activity depends on none being set.
    void TearDown() override { RouteTable::clear(); }

    // The map as the game builds it, on the first visit of a run.
    std::unique_ptr<Player> playMap(const Story& story, const std::string& contentFolder = "") {
        // The flag is static and outlives a player. Without this reset a second playMap() in the
        // same test would not count as a first visit.
        MapScene::_firstIn = false;
        Player::Options options;
        options.designSize = {640, 960};
        options.contentFolder = contentFolder;
        // The story is copied into the lambda, which the player calls itself. What the map reads
        // while it is built has to be in place before MapScene::scene() runs, so the scene comes
        // last.
        options.firstScene = [story] {
            engine::FileUtils::getInstance()->setSearchPaths({"ui", "content", "studio", "sound", "particle"});
            framework::CMVisibleRect::setupVisibleRect(640, 960);
            auto* settings = engine::UserDefault::getInstance();
            // With openPoints = 3 this writes MAP_LEVEL_1 to MAP_LEVEL_3, with 0 nothing. Keep it
            // at 5 or below: key 6 is the finished flag, which the next statement overwrites.
            for (int point = 1; point <= story.openPoints; ++point)
                settings->setBoolForKey(("MAP_LEVEL_" + std::to_string(point)).c_str(), true);
            settings->setBoolForKey("MAP_LEVEL_6", story.finished);
            settings->setBoolForKey("rateus_userdefault", story.agreedToRate);
            state::GameData::getInstance()->setLeveltag(story.lastPlayed);
            state::GameData::getInstance()->setRateUsTime(story.activitiesEntered);
            return MapScene::scene();
        };
        auto player = std::make_unique<Player>(options);
        map_ = player->waitFor<MapScene>();
        return player;
    }

    engine::Node* mapPicture() const { return map_ ? map_->getBgLayer()->getChildByTag(0) : nullptr; }

    // Points are numbered from 1 but tagged from 0: point 1 is the child with tag 0, point 5 the
    // one with tag 4. Null for a missing map, a missing child or a child that is no button.
    engine::ui::Button* point(int number) const {
        engine::Node* map = mapPicture();
        return map ? dynamic_cast<engine::ui::Button*>(map->getChildByTag(number - 1)) : nullptr;
    }

    std::vector<int> openPoints() const {
        std::vector<int> open;
        for (int number = 1; number <= MapScene::kPointCount; ++number) {
            if (point(number) && point(number)->isEnabled()) open.push_back(number);
        }
        return open;
    }

    // The number of the point the sparkle stands on, or 0 without a sparkle.
    int sparklePoint() const {
        engine::Node* map = mapPicture();
        if (!map) return 0;
        for (const auto& child : map->getChildren()) {
            if (!dynamic_cast<engine::ParticleSystem*>(child.get())) continue;
            // The sparkle's position is relative to the map picture, while kPointOnScreen is in
            // world coordinates, so it is converted before the two are compared.
            Vec2 onScreen = map->convertToWorldSpace(child->getPosition());
            for (int i = 0; i < MapScene::kPointCount; ++i) {
                if (onScreen.distance(kPointOnScreen[i]) < 1) return i + 1;
            }
            // A sparkle that is not within 1 unit of a point gives -1, so a misplaced one is not
            // mistaken for none.
            return -1;
        }
        return 0;
    }

    static bool locked() {
        engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
        return scene && scene->getChildByTag(kLockTag);
    }

    // Compares textures, not names: the view passes when it draws the very texture the cache hands
    // out for that picture's path. A widget that is missing or is no image view gives false.
    static bool shows(Player& player, const char* widget, const char* picture) {
        auto* view = player.find<engine::ui::ImageView>(widget);
        auto* cache = engine::Director::getInstance()->getTextureCache();
        return view && view->getRenderer()->getTexture() == cache->addImage(picture);
    }

    MapScene* map_ = nullptr;
};

struct SparkleCase {
    const char* story;
    Story given;
    std::vector<int> open;
    int sparkle;  // 0: none
};

// While the story is unfinished the sparkle stands on the highest open point. Once finished it
// moves to the one after the last played and wraps round: 2 gives 3, 5 gives 1, and 0, nothing
// played, gives 1.
TEST_F(MapSceneTest, PointsOpenWithTheStoryAndTheSparkleMarksTheOneToPlayNext) {
    const SparkleCase cases[] = {
        {"fresh after the home screen", {.openPoints = 1}, {1}, 1},
        {"three steps on", {.openPoints = 3}, {1, 2, 3}, 3},
        {"nothing open", {.openPoints = 0}, {}, 0},
        {"finished, point 2 played last", {.openPoints = 5, .finished = true, .lastPlayed = 2}, {1, 2, 3, 4, 5}, 3},
        {"finished, point 5 played last", {.openPoints = 5, .finished = true, .lastPlayed = 5}, {1, 2, 3, 4, 5}, 1},
        {"finished, nothing played yet", {.openPoints = 5, .finished = true}, {1, 2, 3, 4, 5}, 1},
    };
    for (const SparkleCase& c : cases) {
        SCOPED_TRACE(c.story);
        auto player = playMap(c.given);
        ASSERT_TRUE(map_);
        EXPECT_EQ(openPoints(), c.open);
        EXPECT_EQ(sparklePoint(), c.sparkle);
    }
}

// Touched in the last moments before the first visit's unlock, the point keeps its lock: a second touch cannot
// start a second journey or count a second activity.
TEST_F(MapSceneTest, ATouchedPointLocksTheMapAndOpensItsActivityOnce) {
    RouteTable::set(Route::Spa, [] {
        engine::Scene* spa = engine::Scene::create();
        spa->setName("spa");
        return spa;
    });
    support::LogCapture log;
    auto player = playMap({.openPoints = 1});
    player->wait(7);
    player->tap(kPointOnScreen[0]);
    EXPECT_TRUE(locked());
    EXPECT_THAT(player->soundsPlayed(), Contains(kTouchSound));
    // The unlock of the first visit falls in this wait, so a lock that still stands afterwards is
    // the touch's own.
    player->wait(1.2f);
    EXPECT_TRUE(locked());
    player->tap(kPointOnScreen[0]);
    ASSERT_TRUE(player->waitUntil([] {
        engine::Scene* running = engine::Director::getInstance()->getRunningScene();
        return running && running->getName() == "spa";
    }));
    player->wait(2);
    EXPECT_EQ(log.count(engine::LogLevel::Info, "touch ~~~ 1"), 1);
    EXPECT_EQ(state::GameData::getInstance()->getRateUsTime(), 1);
    EXPECT_EQ(state::GameData::getInstance()->getLeveltag(), 1);
}

// No route is set here, so the touch has nowhere to go. It must not lock the map, or the second
// touch would go unheard; it sounds and logs both times, while the level tag stays at 0.
TEST_F(MapSceneTest, APointWhoseActivityIsNotThereYetOnlyAnswersWithItsSound) {
    support::LogCapture log;
    auto player = playMap({.openPoints = 1});
    player->wait(1);
    for (int touch = 0; touch < 2; ++touch) {
        player->tap(kPointOnScreen[0]);
        EXPECT_FALSE(locked());
    }
    player->wait(2);
    EXPECT_EQ(std::count(player->soundsPlayed().begin(), player->soundsPlayed().end(), kTouchSound), 2);
    EXPECT_EQ(log.count(engine::LogLevel::Info, "touch ~~~ 1"), 2);
    EXPECT_EQ(state::GameData::getInstance()->getLeveltag(), 0);
    EXPECT_EQ(player->runningScene(), map_->getScene());
}

// A pack without the map's pictures, sparkle, bar or dialogs: the map says what is missing and is still played.
TEST_F(MapSceneTest, WithoutItsContentTheMapSaysSoAndStillWorks) {
    support::TempFolder emptyPack;
    support::LogCapture log;
    auto player = playMap({.openPoints = 2, .activitiesEntered = 3}, emptyPack.path());
    ASSERT_TRUE(map_);
    EXPECT_EQ(log.count(engine::LogLevel::Error, "content/bg/map.jpg"), 1);
    EXPECT_EQ(openPoints(), (std::vector<int>{1, 2}));
    EXPECT_LT(point(2)->getParent()->convertToWorldSpace(point(2)->getPosition()).distance(kPointOnScreen[1]), 1);
    EXPECT_EQ(sparklePoint(), 0);
    player->pressBack();
    player->wait(1);
    EXPECT_EQ(player->runningScene(), map_->getScene());
}

// The count must be a multiple of three and above zero: 3 and 6 ask, 0 does not although it
// divides by three, and a stored agreement silences even 3.
TEST_F(MapSceneTest, AsksForARatingOnEveryThirdActivityUntilThePlayerAgrees) {
    struct Case {
        int entered;
        bool agreed;
        bool asks;
    };
    const Case cases[] = {{0, false, false}, {1, false, false}, {2, false, false}, {3, false, true},
                          {4, false, false}, {6, false, true},  {3, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.entered << " entered, agreed " << c.agreed);
        auto player = playMap({.activitiesEntered = c.entered, .agreedToRate = c.agreed});
        player->wait(1.2f);
        EXPECT_EQ(shows(*player, "popup", "content/rate/popup_box.png"), c.asks);
    }
}

// "rate1" asks with a "why not?" button; its no asks once more half a second later; a yes to either is stored,
// so that the map never asks again.
TEST_F(MapSceneTest, NoAsksOnceMoreAndYesIsRemembered) {
    struct Case {
        std::vector<const char*> answers;
        bool agreed;
    };
    const Case cases[] = {
        {{"btn_yes"}, true}, {{"btn_notnow", "btn_yes"}, true}, {{"btn_notnow", "btn_notnow"}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answers.size());
        auto player = playMap({.activitiesEntered = 3});
        player->wait(1.2f);
        auto* whyNot = player->find<engine::ui::Button>("btn_notnow");
        ASSERT_TRUE(whyNot);
        // The first dialog squeezes this button while the second shows it at scale 1, so the scale
        // helps tell which of the two is open.
        EXPECT_FLOAT_EQ(whyNot->getScaleX(), 0.98f);
        EXPECT_FLOAT_EQ(whyNot->getScaleY(), 0.85f);
        player->tap(c.answers[0]);
        if (c.answers.size() > 1) {
            // 0.3 s falls inside the half second between the dialogs, so neither is up. The 1.2 s
            // after it bring the total to 1.5 s, well past the second one's arrival.
            player->wait(0.3f);
            EXPECT_FALSE(player->find("popup"));
            player->wait(1.2f);
            EXPECT_TRUE(shows(*player, "popup", "content/rate/rateus2.png"));
            EXPECT_FLOAT_EQ(player->find("btn_notnow")->getScaleX(), 1.0f);
            player->tap(c.answers[1]);
        }
        player->wait(1);
        EXPECT_FALSE(player->find("popup"));
        EXPECT_EQ(engine::UserDefault::getInstance()->getBoolForKey("rateus_userdefault"), c.agreed);
        if (c.agreed) {
            EXPECT_FALSE(engine::UserDefault::getInstance()->isDirty()) << "the answer is written at once";
        }
    }
}

}  // namespace
