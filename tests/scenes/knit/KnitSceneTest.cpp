/*
 * Plays the knitting workshop by touch, from the rating question or the guide through the drawers
 * to the saved picture and the map, and checks that the pack holds the files it needs. enter()
 * opens the scene for a given visit and returns the Player that owns it, while scene_ is a plain
 * pointer into that Player, so the two must be used together. openTab(), pick() and design() build
 * on it to choose icons as a finger would. The Java machine is shared by the whole program,
 * whereas Player and route are set up for each test.
 */
#include "scenes/knit/KnitScene.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Armature.h"
#include "engine/core/FileUtils.h"
#include "engine/core/Ptr.h"
#include "engine/core/UserDefault.h"
#include "engine/graphics/Image.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "framework/dialogs/GuideLayer.h"
#include "framework/dialogs/PopDialog.h"
#include "framework/helpers/CMVisibleRect.h"
#include "framework/helpers/FileUtility.h"
#include "navigation/RouteTable.h"
#include "platform/jni/JavaVmHost.h"
#include "scenes/knit/HairColorManager.h"
#include "scenes/knit/Knit.h"
#include "state/GameData.h"
#include "support/LogCapture.h"
#include "support/Player.h"
#include "support/TempFolder.h"
#include "widgets/grid/GridView.h"

using engine::Vec2;
using navigation::Route;
using navigation::RouteTable;
using scenes::Knit;
using scenes::KnitScene;
using state::GameData;
using support::Player;

namespace {

constexpr const char* kPickSound = "sound/tool/select7.mp3";
constexpr const char* kMagicSound = "ui/magic.mp3";
// A folder, not a file: count() matches the start of a path, so any praise in it is counted.
constexpr const char* kPraise = "sound/item/";
constexpr float kEntranceSeconds = 2.2f;  // the drawer is in and the screen takes touches
constexpr float kTabSeconds = 1.0f;
constexpr float kGuideGone = 0.6f;

// The defaults describe a visit that opens with the guide: a counter of 1 asks for no rating.
struct Visit {
    int visits = 1;  // the rate-us counter: every third visit, counting the first, asks for a rating
    bool agreedToRate = false;
    bool emptyPack = false;
};

// Converts two opposite corners, so scaling is included: a node of 100 by 50 drawn at twice its
// size gives 200 by 100. This holds for nodes that are neither rotated nor mirrored.
engine::Rect worldRect(const engine::Node* node) {
    Vec2 low = node->convertToWorldSpace({0, 0});
    Vec2 high = node->convertToWorldSpace({node->getContentSize().width, node->getContentSize().height});
    return {low, {high.x - low.x, high.y - low.y}};
}

Vec2 middleOf(const engine::Node* node) {
    engine::Rect box = worldRect(node);
    return {box.getMidX(), box.getMidY()};
}

int count(const std::vector<std::string>& sounds, const std::string& prefix) {
    // rfind with position 0 can match at the very start alone, which makes it a starts-with test.
    // A full path works as a prefix of itself, as kMagicSound does.
    return static_cast<int>(std::count_if(sounds.begin(), sounds.end(),
                                          [&](const std::string& path) { return path.rfind(prefix, 0) == 0; }));
}

class KnitSceneTest : public ::testing::Test {
protected:
    // The drawers count their icons through the Java part, as on a device.
    static void SetUpTestSuite() {
        // This runs once per suite, and KnitRatingTest inherits it, so the machine may already be
        // running. A Java machine is started once in a process and then kept.
        if (platform::JavaVmHost::isRunning()) return;
        static support::TempFolder javaData;  // the Java part outlives every test of the program
        platform::JavaVmSettings settings;
        settings.contentFolder = Player::builtPack();
        settings.dataFolder = javaData.path();
        // start() reports a problem as text, and an empty text means that the machine is up.
        ASSERT_EQ(platform::JavaVmHost::start(settings), "");
    }

    void SetUp() override {
        RouteTable::set(Route::Map, [] {
            engine::Scene* map = engine::Scene::create();
            map->setName("map");
            return map;
        });
    }
    // Players are local to the tests, so they have already been destroyed when the routes are
    // cleared.
    void TearDown() override { RouteTable::clear(); }

    // The scene as its route opens it, its entrance over: the rating question or the guide is up.
    std::unique_ptr<Player> enter(const Visit& visit = {}) {
        Player::Options options;
        options.designSize = {640, 960};
        if (visit.emptyPack) options.contentFolder = emptyPack_.path();
        // The lambda takes its own copy of the visit and writes the counter and the answer before
        // the scene is created, since the opening depends on both.
        options.firstScene = [visit] {
            engine::FileUtils::getInstance()->setSearchPaths({"ui", "content", "studio", "sound", "particle"});
            framework::CMVisibleRect::setupVisibleRect(640, 960);
            GameData::getInstance()->setRateUsTime(visit.visits);
            GameData::getInstance()->setonMoreGame(false);
            engine::UserDefault::getInstance()->setBoolForKey("rateus_userdefault", visit.agreedToRate);
            return KnitScene::scene();
        };
        auto player = std::make_unique<Player>(options);
        // Valid as long as the returned Player lives and this scene is on show; a caller that
        // drops the Player must not touch scene_.
        scene_ = player->waitFor<KnitScene>();
        player->wait(kEntranceSeconds);
        return player;
    }

    // Entered on a visit that shows the guide, and the guide closed.
    std::unique_ptr<Player> enterAndCloseTheGuide() {
        auto player = enter();
        player->tap("guide_close");
        player->wait(kGuideGone);
        return player;
    }

    void openTab(Player& player, const std::string& category) {
        player.tap(category);
        player.wait(kTabSeconds);
    }

    // Drags the drawer with a finger until the cell of that number stands wholly inside it, then taps it.
    void pick(Player& player, long number) {
        // gtest's fatal assertions need a function returning void. A failure leaves pick() but not
        // the test that called it.
        widgets::GridView* grid = scene_->getGridView();
        ASSERT_TRUE(grid);
        engine::Rect drawer = worldRect(grid);
        Vec2 middle{drawer.getMidX(), drawer.getMidY()};
        // Eight strokes at most, so a cell that cannot be brought into view ends the loop and does
        // not hang the test.
        for (int stroke = 0; stroke < 8; ++stroke) {
            // The cell is looked up and measured again after each stroke, because the drag has
            // moved it.
            engine::Node* cell = grid->getItemNode(number);
            ASSERT_TRUE(cell) << "no cell " << number;
            engine::Rect box = worldRect(cell);
            if (box.getMinY() >= drawer.getMinY() && box.getMaxY() <= drawer.getMaxY()) break;
            // With a drawer from y 100 to 700 and a cell from 40 to 160, 40 lies below 100, so
            // half is +100 and the finger goes from 300 up to 500, lifting the content. A cell
            // above the top gives -100 and the opposite stroke.
            Vec2 half{0, box.getMinY() < drawer.getMinY() ? 100.0f : -100.0f};
            player.drag(middle - half, middle + half, 0.5f);
            // Lets the drawer come to rest; a cell measured while still gliding would be tapped in
            // the wrong place.
            player.wait(1);
        }
        player.tap(middleOf(grid->getItemNode(number)));
        player.step();
    }

    void design(Player& player, const std::string& category, long number) {
        // The tab is left alone when its drawer is already open, as with the shapes at the start.
        if (scene_->getCurrentCategory() != category) openTab(player, category);
        pick(player, number);
    }

    bool showsTheGuide() const {
        const auto& children = scene_->getChildren();
        return std::any_of(children.begin(), children.end(), [](const engine::Ptr<engine::Node>& child) {
            return dynamic_cast<framework::GuideLayer*>(child.get()) != nullptr;
        });
    }

    std::string savedPicture() const {
        return engine::FileUtils::getInstance()->getWritablePath() + KnitScene::kSavedPicture;
    }

    // Nothing is written into it, so as a content folder it gives a game without any files.
    support::TempFolder emptyPack_;
    KnitScene* scene_ = nullptr;
};

TEST_F(KnitSceneTest, PlayedToItsEndByTouchTheJacketIsDesignedAndSaved) {
    // A counter of 0 asks for a rating, so this run passes through the question as well as the
    // guide.
    auto player = enter({.visits = 0});
    ASSERT_TRUE(framework::PopDialog::getOpenDialog()) << "the first visit asks for a rating";
    player->tap("btn_notnow");
    player->wait(kGuideGone);
    ASSERT_TRUE(showsTheGuide()) << "a no brings the guide";
    player->tap("guide_close");
    player->wait(kGuideGone);

    Knit* knit = scene_->getKnit();
    ASSERT_TRUE(knit);
    design(*player, "shape", 2);
    design(*player, "collar", 6);
    design(*player, "color", 8);
    design(*player, "zipper", 3);
    design(*player, "rivet", 4);
    design(*player, "stamp", 5);
    design(*player, "belt", 4);
    player->wait(2);
    EXPECT_EQ(knit->getShapeIndex(), 2);
    EXPECT_EQ(knit->getCollarIndex(), 6);
    // Cell numbers start at 1 but the colour index starts at 0, so cell 8 is index 7. Shape and
    // collar keep the number of their cell.
    EXPECT_EQ(knit->getColourIndex(), 7);
    for (int ornament : {Knit::kZipper, Knit::kRivet, Knit::kStamp, Knit::kBelt}) {
        ASSERT_TRUE(knit->ornament(ornament));
        EXPECT_TRUE(knit->ornament(ornament)->isVisible()) << ornament;
    }

    player->tap("btn_next");
    player->wait(1);
    player->tap("btn_yes");
    // Leaving takes a number of frames, so the map is awaited by name.
    player->waitUntil([&] { return player->runningScene() && player->runningScene()->getName() == "map"; });
    EXPECT_EQ(player->runningScene()->getName(), "map");

    engine::Ptr<engine::Image> saved = engine::Image::load(savedPicture());
    ASSERT_TRUE(saved) << "knit.png is written";
    EXPECT_EQ(saved->getWidth(), 870);
    EXPECT_EQ(saved->getHeight(), 880);
    const uint8_t* pixels = saved->getData();
    // Four bytes make a pixel and alpha is the fourth. For (4, 4) that is (4 * 870 + 4) * 4 + 3 =
    // 13939.
    auto alpha = [&](int x, int y) { return pixels[(static_cast<std::size_t>(y) * 870 + x) * 4 + 3]; };
    EXPECT_EQ(alpha(4, 4), 0) << "round the jacket the picture is clear";
    EXPECT_EQ(alpha(435, 440), 255) << "the jacket fills its middle";

    for (const std::string& sound : player->soundsPlayed()) {
        EXPECT_TRUE(engine::FileUtils::getInstance()->isFileExist(sound)) << sound;
    }
}

// Every icon of a drawer stands for pictures that are there: a missing one would leave the jacket as it was.
TEST_F(KnitSceneTest, EveryIconOfEveryDrawerHasItsPictures) {
    auto player = enter();
    engine::FileUtils* files = engine::FileUtils::getInstance();
    // Builds names such as content/knit/shape/2_1.png; for types without layers the suffix is
    // empty, as in content/knit/belt/2.png.
    auto has = [&](const std::string& type, int number, const char* layer) {
        std::string path = "content/knit/" + type + "/" + std::to_string(number) + layer + ".png";
        EXPECT_TRUE(files->isFileExist(path)) << path;
    };
    for (const char* category : KnitScene::kCategories) {
        SCOPED_TRACE(category);
        std::string type = category;
        // The number of icons comes from the icon folder, so an added icon is checked without a
        // change here.
        int icons = framework::FileUtility::getImgFileCount(scene_->getIconPath(type));
        // Without a lower bound, a count of 0 would skip the loop below and the test would pass
        // with nothing checked.
        EXPECT_GE(icons, 3);
        for (int number = 1; number <= icons; ++number) {
            if (type == "shape") {
                has(type, number, "_1");
                has(type, number, "_2");
                // Shapes up to kLastLayeredShape need four pictures, the later ones two.
                if (number <= Knit::kLastLayeredShape) {
                    has(type, number, "_3");
                    has(type, number, "_4");
                }
            } else if (type == "collar") {
                has(type, number, "_1");
                has(type, number, "_2");
            } else if (type != "color") {
                has(type, number, "");
            }
        }
        if (type == "color") {
            // Colours have no pictures of their own in this check; instead the number of icons
            // must match the number of colours the manager knows.
            EXPECT_EQ(static_cast<std::size_t>(icons), scenes::HairColorManager::getInstance()->colourCount());
        }
    }
}

TEST_F(KnitSceneTest, EveryFileTheWorkshopNamesIsInThePack) {
    auto player = enter();
    for (const char* file :
         {"ui/knit.csb", "content/bg/knitBg.png", "content/knit/model.png", "content/knit/default.png",
          "content/ui/dizuo.png", "ui/item_border.png", "content/story/2.png",
          "animation/zoom_motion/zoom_motion.ExportJson", "animation/hand_motion/hand_motion.ExportJson",
          "bgm/stage 1,3.mp3", "sound/story/story 2.mp3", "ui/button_common.mp3", "sound/ui/button_next.mp3"}) {
        EXPECT_TRUE(engine::FileUtils::getInstance()->isFileExist(file)) << file;
    }
    EXPECT_EQ(player->musicPath(), "bgm/stage 1,3.mp3");
}

TEST_F(KnitSceneTest, TheDrawerOpensOnTheShapesAndEachTabSaysItsName) {
    auto player = enterAndCloseTheGuide();
    ASSERT_TRUE(scene_->getGridView());
    EXPECT_TRUE(scene_->getGridView()->isVisible());
    EXPECT_EQ(scene_->getCurrentCategory(), "shape");
    for (const char* category : {"belt", "color", "zipper"}) {
        std::size_t mark = player->soundsPlayed().size();
        openTab(*player, category);
        // ElementsAre demands exactly these two sounds in this order, so an extra or repeated
        // sound fails too.
        EXPECT_THAT(player->soundsPlayedSince(mark),
                    ::testing::ElementsAre(kPickSound, std::string("sound/dress/") + category + ".mp3"));
        EXPECT_EQ(scene_->getCurrentCategory(), category);
        EXPECT_EQ(scene_->getGridView()->getItemCount(),
                  static_cast<std::size_t>(framework::FileUtility::getImgFileCount(scene_->getIconPath(category))));
    }
}

TEST_F(KnitSceneTest, TheTabOnShowOnlyAnswersWithItsSound) {
    auto player = enterAndCloseTheGuide();
    openTab(*player, "collar");
    std::size_t mark = player->soundsPlayed().size();
    openTab(*player, "collar");
    // A tab opened for the first time also says its name; here the list holds the pick sound
    // alone.
    EXPECT_THAT(player->soundsPlayedSince(mark), ::testing::ElementsAre(kPickSound));
    EXPECT_EQ(scene_->getCurrentCategory(), "collar");
}

TEST_F(KnitSceneTest, APraiseAtMostEveryThreeSecondsAndMagicWithEveryPick) {
    auto player = enterAndCloseTheGuide();
    std::size_t mark = player->soundsPlayed().size();
    // Both picks, with the drags they may need, have to fall within three seconds for the second
    // to go without praise.
    pick(*player, 2);
    pick(*player, 3);
    EXPECT_EQ(count(player->soundsPlayedSince(mark), kPraise), 1);
    EXPECT_EQ(count(player->soundsPlayedSince(mark), kMagicSound), 2);
    EXPECT_TRUE(scene_->isVoicePlaying());
    // The full time is counted from after the second pick, so the lock set by the first has surely
    // run out.
    player->wait(KnitScene::kVoiceSeconds);
    EXPECT_FALSE(scene_->isVoicePlaying());
    pick(*player, 4);
    // The mark is still the one from the start, so 2 means one praise more than before.
    EXPECT_EQ(count(player->soundsPlayedSince(mark), kPraise), 2);
}

// A second belt within the hint's showing starts it over, but the first pick's hide still comes on time.
TEST_F(KnitSceneTest, TheBeltBringsThePinchHintAndTheStampTheDragHint) {
    auto player = enterAndCloseTheGuide();
    engine::Armature* zoom = scene_->getZoomHint();
    engine::Armature* hand = scene_->getHandHint();
    ASSERT_TRUE(zoom && hand);
    EXPECT_FALSE(zoom->isVisible());
    openTab(*player, "belt");
    pick(*player, 1);
    player->wait(1.0f);
    pick(*player, 2);
    EXPECT_TRUE(zoom->isVisible());
    // One second of the first pick's time has already passed, so the rest plus a tenth ends just
    // after its hide. Counted from the second pick, the hint would still have nearly a second to
    // go.
    player->wait(KnitScene::kHintSeconds - 1.0f + 0.1f);
    EXPECT_FALSE(zoom->isVisible());
    openTab(*player, "stamp");
    pick(*player, 1);
    EXPECT_TRUE(hand->isVisible());
    player->wait(KnitScene::kHintSeconds + 0.1f);
    EXPECT_FALSE(hand->isVisible());
}

struct RatingCase {
    int visits;
    bool agreed;
    bool asks;
};

// A class of its own, because TEST_P needs the parameter interface while the other tests run
// without one. Everything else comes from KnitSceneTest.
class KnitRatingTest : public KnitSceneTest, public ::testing::WithParamInterface<RatingCase> {};

TEST_P(KnitRatingTest, EveryThirdVisitCountingTheFirstAsksForARatingUntilOneIsGiven) {
    const RatingCase& visit = GetParam();
    auto player = enter({.visits = visit.visits, .agreedToRate = visit.agreed});
    EXPECT_EQ(framework::PopDialog::getOpenDialog() != nullptr, visit.asks);
    // The opening shows either the question or the guide, so the two expectations are opposites.
    EXPECT_EQ(showsTheGuide(), !visit.asks);
}

// Counters 0 and 3 ask, 1 and 4 do not, and 3 with an agreement already given does not either.
INSTANTIATE_TEST_SUITE_P(Visits, KnitRatingTest,
                         ::testing::Values(RatingCase{0, false, true}, RatingCase{1, false, false},
                                           RatingCase{3, false, true}, RatingCase{4, false, false},
                                           RatingCase{3, true, false}));

TEST_F(KnitSceneTest, AYesToTheRatingIsRemembered) {
    auto player = enter({.visits = 0});
    player->tap("btn_yes");
    player->step();
    EXPECT_TRUE(engine::UserDefault::getInstance()->getBoolForKey("rateus_userdefault", false));
    // A yes does not lead on to the guide, whereas a no does.
    EXPECT_FALSE(showsTheGuide());
}

TEST_F(KnitSceneTest, NotKeepingTheJacketGoesToTheMapWithoutAPicture) {
    auto player = enterAndCloseTheGuide();
    pick(*player, 3);
    player->tap("btn_next");
    player->wait(1);
    player->tap("btn_no");
    player->waitUntil([&] { return player->runningScene() && player->runningScene()->getName() == "map"; });
    EXPECT_EQ(player->runningScene()->getName(), "map");
    EXPECT_FALSE(std::filesystem::exists(savedPicture()));
    // The praise's three seconds run out after the scene has gone.
    player->wait(KnitScene::kVoiceSeconds + 1);
}

TEST_F(KnitSceneTest, SavingLeavesTheJacketWhereItWas) {
    auto player = enterAndCloseTheGuide();
    engine::Ptr<Knit> knit(scene_->getKnit());
    ASSERT_TRUE(knit);
    // The place is noted before the save, so a jacket moved for the picture and not put back would
    // show up.
    Vec2 before = knit->getPosition();
    scene_->saveKnit();
    EXPECT_EQ(knit->getPosition(), before);
    EXPECT_TRUE(std::filesystem::exists(savedPicture()));
}

TEST_F(KnitSceneTest, TheBackKeyAsksBeforeGoingToTheMap) {
    auto player = enterAndCloseTheGuide();
    player->pressBack();
    player->wait(1);
    ASSERT_TRUE(framework::PopDialog::getOpenDialog());
    player->tap("btn_yes");
    player->waitUntil([&] { return player->runningScene() && player->runningScene()->getName() == "map"; });
    EXPECT_EQ(player->runningScene()->getName(), "map");
}

TEST_F(KnitSceneTest, WithoutItsContentTheSceneStillStandsAndNothingBreaks) {
    // Declared before the player, so it catches messages from the scene's creation and is
    // destroyed after the player has gone.
    support::LogCapture log;
    auto player = enter({.emptyPack = true});
    ASSERT_TRUE(scene_);
    EXPECT_FALSE(scene_->getGridView());
    EXPECT_FALSE(scene_->getZoomHint());
    // With no drawer there is nothing to tap, so the handlers are called directly, with null and
    // empty arguments where they take a sender.
    scene_->itemClick(nullptr, 1);
    scene_->changeGridData("belt");
    scene_->showDetailPanel({});
    scene_->hideDetailPanel({});
    scene_->saveKnit();
    player->wait(1);
    // The absent layout must be reported at least once, while a failed assertion in the log would
    // mean that some step went on without checking.
    EXPECT_GE(log.count(engine::LogLevel::Error, "ui/knit.csb has no item panel"), 1);
    EXPECT_EQ(log.count(engine::LogLevel::Error, "Assert failed"), 0);
    EXPECT_EQ(player->runningScene(), scene_->getScene());
}

}  // namespace
