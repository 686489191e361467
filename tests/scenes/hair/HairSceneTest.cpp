/*
 * Plays the hair step as a player would: a style is picked, the comb slides in, strokes inside the
 * hair change its picture, and Next or Cancel leads on to dress-up. A Player runs the scene, and
 * results are read from outside it: the style in GameData, the texture on the hair sprite, the
 * looping effects and the nodes that can be found by name. The dress-up route leads to a scene
 * with one named marker, so leaving can be recognised. The scene and its nodes live inside the
 * running Player, so opening a new step makes earlier pointers useless.
 */
#include "scenes/hair/HairScene.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/FileUtils.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Widget.h"
#include "framework/helpers/CMVisibleRect.h"
#include "navigation/RouteTable.h"
#include "state/GameData.h"
#include "support/Player.h"
#include "support/TempFolder.h"
#include "widgets/Fingers.h"
#include "widgets/sprites/MoveSprite.h"

using engine::Vec2;
using navigation::Route;
using navigation::RouteTable;
using scenes::HairScene;
using support::Player;
using ::testing::Contains;

namespace {

constexpr const char* kCombSound = "sound/tool/spray_use.mp3";
constexpr const char* kDressUpMarker = "dress-up";
// Where the comb rests once it has slid in, and points well inside and well outside the hair.
constexpr Vec2 kCombHome{320, 800};
constexpr Vec2 kOnHairLeft{290, 600};
constexpr Vec2 kOnHairRight{350, 600};
constexpr Vec2 kBesideHair{610, 880};

class HairSceneTest : public ::testing::Test {
protected:
    // The route is set before the step opens, so a test can leave at once.
    void SetUp() override {
        RouteTable::set(Route::Dress, [] {
            engine::Scene* dressUp = engine::Scene::create();
            engine::Node* marker = engine::Node::create();
            marker->setName(kDressUpMarker);
            dressUp->addChild(marker);
            return dressUp;
        });
        play();
    }

    void TearDown() override {
        // The running game goes first, so it cannot ask for a route that has already been cleared.
        player_.reset();
        RouteTable::clear();
    }

    // A fresh hair step, its narration closed: the overlay takes every touch until then.
    void play(const std::string& contentFolder = "") {
        // Without this reset, make_unique would build the new Player while the old one was still
        // alive, since the assignment destroys the old one last.
        player_.reset();
        Player::Options options;
        options.contentFolder = contentFolder;
        options.designSize = {640, 960};
        options.firstScene = [] {
            // Search paths and visible area must be in place before the scene is built, because it
            // loads its pictures by relative name and lays itself out on that area.
            engine::FileUtils::getInstance()->setSearchPaths({"ui", "content", "studio", "sound", "particle"});
            framework::CMVisibleRect::setupVisibleRect(640, 960);
            return HairScene::scene();
        };
        player_ = std::make_unique<Player>(options);
        hair_ = player_->waitFor<HairScene>();
        player_->wait(0.5f);
        player_->tap("guide_close");
        player_->wait(1.0f);
    }

    // Picks a style and waits until the comb has slid in and can be taken.
    void chooseStyle(int style) {
        player_->tap("hair" + std::to_string(style));
        player_->wait(HairScene::kCombSlideSeconds + 0.2f);
    }

    bool hairShows(const std::string& picture) const {
        auto* hair = player_->find<engine::Sprite>("hair");
        auto* cache = engine::Director::getInstance()->getTextureCache();
        // Textures are compared by pointer, which relies on the cache returning the same texture
        // for the same path. An absent hair sprite gives false.
        return hair && hair->getTexture() == cache->addImage(picture);
    }

    int combLoops() const {
        auto loops = player_->loopingEffects();
        // Counts the entries instead of looking for one, so that two loops playing at once are
        // told from a single one.
        return static_cast<int>(std::count(loops.begin(), loops.end(), kCombSound));
    }

    bool nextShown() const {
        auto* next = player_->find<engine::ui::Widget>("btn_next");
        return next && next->isVisible();
    }

    bool inDressUp() const { return player_->find(kDressUpMarker) != nullptr; }

    std::unique_ptr<Player> player_;
    HairScene* hair_ = nullptr;
};

TEST_F(HairSceneTest, AChosenStyleIsStoredAndBringsTheCombIn) {
    for (int style = 1; style <= HairScene::kStyleCount; ++style) {
        SCOPED_TRACE(style);
        // SetUp has opened the step for style 1. Later styles need a fresh one, because the box of
        // buttons goes once a style is chosen.
        if (style > 1) play();
        ASSERT_TRUE(hair_);
        ASSERT_TRUE(player_->find("hair" + std::to_string(style)));
        chooseStyle(style);
        EXPECT_EQ(state::GameData::getInstance()->getDressDataByName("hair"), style);
        EXPECT_FALSE(player_->find("hair1")) << "the box has gone with its buttons";
        auto* comb = player_->find<widgets::MoveSprite>("comb");
        ASSERT_TRUE(comb);
        EXPECT_TRUE(comb->isEnable());
        EXPECT_LT(comb->getPosition().distance(kCombHome), 1);
        EXPECT_TRUE(hairShows("content/dress/hair/process/0.png"));
        EXPECT_FALSE(nextShown());
        EXPECT_THAT(player_->soundsPlayed(), Contains("sound/ui/button_common.mp3"));
    }
}

// The count starts at one, so the stages come at the 39th, 79th and 119th stroke inside the hair; strokes beside
// it do not count.
TEST_F(HairSceneTest, EveryFortyStrokesInsideTheHairBringTheNextStage) {
    struct Stage {
        int strokesInside;
        const char* picture;
        bool finished;
    };
    // The rows come in pairs: the last stroke before a change, then the stroke that makes it.
    // strokesInside is a running total, not a number per row.
    const Stage stages[] = {
        {38, "content/dress/hair/process/0.png", false},    {39, "content/dress/hair/process/3_1.png", false},
        {78, "content/dress/hair/process/3_1.png", false},  {79, "content/dress/hair/process/3_2.png", false},
        {118, "content/dress/hair/process/3_2.png", false}, {119, "content/dress/hair/process/3_3.png", true},
    };
    ASSERT_TRUE(hair_);
    chooseStyle(3);
    widgets_test::Fingers fingers(*player_);
    fingers.down(1, kCombHome);
    // The x alternates between 610 and 618, so each move really changes the position and would be
    // counted if the place did not matter.
    for (int i = 0; i < 25; ++i) fingers.move(1, kBesideHair + Vec2{static_cast<float>(i % 2) * 8, 0});
    EXPECT_EQ(hair_->getCombMoves(), 1);
    int strokes = 0;
    for (const Stage& stage : stages) {
        SCOPED_TRACE(stage.strokesInside);
        // strokes carries over between rows: the second row sends one move (38 to 39), the third
        // sends 39 more (39 to 78).
        for (; strokes < stage.strokesInside; ++strokes) fingers.move(1, strokes % 2 ? kOnHairRight : kOnHairLeft);
        EXPECT_TRUE(hairShows(stage.picture));
        EXPECT_EQ(player_->find("comb") == nullptr, stage.finished);
        EXPECT_EQ(nextShown(), stage.finished);
    }
    EXPECT_EQ(combLoops(), 0) << "the finished hair stops the combing sound with the finger still down";
    fingers.up(1, kOnHairLeft);
}

TEST_F(HairSceneTest, NextAfterTheLastStageLeavesForDressUp) {
    ASSERT_TRUE(hair_);
    chooseStyle(1);
    // The length of the drag matters more than its distance: strokes are counted per move, and 119
    // of them must fall inside the hair before Next appears.
    player_->drag(kCombHome, kOnHairLeft, 2.5f);
    ASSERT_TRUE(nextShown());
    EXPECT_FALSE(inDressUp());
    player_->tap("btn_next");
    EXPECT_TRUE(player_->waitUntil([&] { return inDressUp(); }, HairScene::kLeaveSeconds + 1));
    EXPECT_EQ(state::GameData::getInstance()->getDressDataByName("hair"), 1);
}

TEST_F(HairSceneTest, CancelStoresNoStyleAndLeavesWithoutCombing) {
    ASSERT_TRUE(hair_);
    // A style is stored first, so the check shows that Cancel overwrites an earlier choice and
    // does not merely leave the value alone.
    state::GameData::getInstance()->setDressDataByName("hair", 2);
    player_->tap("hair_cancel");
    EXPECT_EQ(state::GameData::getInstance()->getDressDataByName("hair"), HairScene::kCancelTag);
    EXPECT_TRUE(player_->waitUntil([&] { return inDressUp(); }, HairScene::kLeaveSeconds + 1));
}

// One loop at most, and only while a finger holds the comb.
TEST_F(HairSceneTest, TheCombingLoopPlaysOnlyWhileTheCombIsHeld) {
    ASSERT_TRUE(hair_);
    chooseStyle(4);
    widgets_test::Fingers fingers(*player_);
    EXPECT_EQ(combLoops(), 0);
    fingers.down(1, kCombHome);
    EXPECT_EQ(combLoops(), 1);
    fingers.down(2, kCombHome);
    EXPECT_EQ(combLoops(), 1) << "a second finger restarts the loop, it does not add one";
    fingers.up(2, kCombHome);
    fingers.up(1, kCombHome);
    EXPECT_EQ(combLoops(), 0);
    // Gives the comb time to be back at its home, where the next press expects it.
    player_->wait(widgets::MoveSprite::kReturnSeconds + 0.1f);
    fingers.down(1, kCombHome);
    EXPECT_EQ(combLoops(), 1) << "grabbing it again starts the loop again";
    fingers.up(1, kCombHome);
}

TEST_F(HairSceneTest, LeavingWithTheCombHeldStopsTheLoop) {
    ASSERT_TRUE(hair_);
    chooseStyle(2);
    widgets_test::Fingers fingers(*player_);
    fingers.down(1, kCombHome);
    fingers.move(1, kOnHairLeft);
    ASSERT_EQ(combLoops(), 1);
    // The scene is replaced with finger 1 still down, so the loop has to end with the scene and
    // not through a release.
    engine::Director::getInstance()->replaceScene(engine::Scene::create());
    player_->wait(0.2f);
    EXPECT_FALSE(player_->find("comb")) << "the hair step has gone";
    EXPECT_EQ(combLoops(), 0);
}

// The game's pack with one file left out, its other files linked in.
class PackWithout {
public:
    // The missing file is compared with paths relative to the pack's root, so it must be named the
    // same way, as in content/dress/hair/process/shuzi.png.
    PackWithout(const std::filesystem::path& real, const std::string& missing) {
        namespace fs = std::filesystem;
        for (const auto& entry : fs::recursive_directory_iterator(real)) {
            fs::path relative = fs::relative(entry.path(), real);
            if (!entry.is_regular_file() || relative == missing) continue;
            fs::path link = fs::path(folder_.path()) / relative;
            // Folders are skipped by the loop above and made here when a file needs one.
            // create_directories accepts a folder that already exists.
            fs::create_directories(link.parent_path());
            // These are links, not copies, so the real pack must stay in place while this one is
            // in use.
            fs::create_symlink(entry.path(), link);
        }
    }
    const std::string& path() const { return folder_.path(); }

private:
    support::TempFolder folder_;
};

TEST_F(HairSceneTest, WithoutACombAChosenStyleIsShownFinished) {
    // The content root is read while the step from SetUp is still open; play() then replaces that
    // Player with one on the reduced pack.
    PackWithout pack(engine::FileUtils::getInstance()->getContentRoot(), "content/dress/hair/process/shuzi.png");
    play(pack.path());
    ASSERT_TRUE(hair_);
    chooseStyle(2);
    EXPECT_EQ(state::GameData::getInstance()->getDressDataByName("hair"), 2);
    EXPECT_TRUE(hairShows("content/dress/hair/process/2_3.png"));
    EXPECT_TRUE(nextShown());
}

TEST_F(HairSceneTest, TheBackKeyIsTakenAndChangesNothing) {
    ASSERT_TRUE(hair_);
    player_->pressBack();
    player_->wait(1.0f);
    EXPECT_TRUE(player_->find("hair1"));
    EXPECT_FALSE(inDressUp());
}

}  // namespace
