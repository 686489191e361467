/*
 * Drives the hand care scene with simulated fingers: three layers over a hand, each rubbed away
 * with its own tool, until Next leads to the nails. play() builds the scene on layers whose rubbed
 * and kept amounts are known, so a test can say exactly how much rub() leaves. After a rub a test
 * waits kStepChange for the tools to change places and then reads the scene's step, its layers and
 * the sounds. The tool moves and changes with the steps, so its position is taken afresh before a
 * new grab.
 */
#include "scenes/nail/CureHandScene.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "HandCarePack.h"
#include "engine/core/FileUtils.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Widget.h"
#include "framework/dialogs/PopDialog.h"
#include "framework/helpers/CMVisibleRect.h"
#include "navigation/RouteTable.h"
#include "scribble/ScribblePercentSprite.h"
#include "state/GameData.h"
#include "support/Player.h"
#include "widgets/Fingers.h"
#include "widgets/sprites/MoveSprite.h"

using engine::Vec2;
using navigation::Route;
using navigation::RouteTable;
using scenes::CureHandScene;
using support::Player;
using ::testing::Contains;

namespace {

constexpr const char* kNailsMarker = "nails";
// Long enough for the tool to come home, slide out and the next one to slide in.
constexpr float kStepChange = 0.3f + 2 * CureHandScene::kSlideSeconds + 0.3f;
// Care layers that keep 2.1 % of their pictures once rubbed, and ones that keep exactly 2 %.
constexpr int kJustOverRubbed = 9790, kJustOverKept = 210;
// 100 of 5000 is exactly 2 %, the last value that still finishes a layer; the 210 of 10000 above
// are just past it.
constexpr int kDoneRubbed = 4900, kDoneKept = 100;
constexpr const char* kNoPicture = "not a picture";

class CureHandSceneTest : public ::testing::Test {
protected:
    // Stands in for the nail scene: an empty scene with one named child, so a test can tell by
    // find() that Next arrived there.
    void SetUp() override {
        RouteTable::set(Route::Nail, [] {
            engine::Scene* nails = engine::Scene::create();
            engine::Node* marker = engine::Node::create();
            marker->setName(kNailsMarker);
            nails->addChild(marker);
            return nails;
        });
    }

    // fingers_ works on *player_, so it goes first. GameData outlives the test, so the more-games
    // flag is put back for the next one.
    void TearDown() override {
        fingers_.reset();
        player_.reset();
        RouteTable::clear();
        state::GameData::getInstance()->setonMoreGame(false);
    }

    using Files = std::vector<std::pair<std::string, std::string>>;

    // The scene on layers of a known make-up, with these files (name, content) in place of the pack's.
    void play(int left, int rest, const Files& replaced = {}) {
        fingers_.reset();
        player_.reset();
        Player::Options options;
        options.designSize = {640, 960};
        options.firstScene = [this, left, rest, replaced] {
            auto* files = engine::FileUtils::getInstance();
            const std::string& gaps = pack_.fillGaps(files->getContentRoot());
            const std::string& layers = pack_.layers(left, rest);
            for (const auto& [name, content] : replaced) pack_.replace(name, content);
            // The made layers are searched first, ahead of the content's own pictures, and the gap
            // fillers last, so that they serve just the names found nowhere else.
            files->setSearchPaths({layers, "ui", "content", "studio", "sound", "particle", gaps});
            framework::CMVisibleRect::setupVisibleRect(640, 960);
            return CureHandScene::scene();
        };
        player_ = std::make_unique<Player>(options);
        fingers_ = std::make_unique<widgets_test::Fingers>(*player_);
        scene_ = player_->waitFor<CureHandScene>();
    }

    widgets::MoveSprite* tool() const { return scene_ ? scene_->getCareTool() : nullptr; }
    Vec2 toolMiddle() const {
        engine::Size size = tool()->getContentSize();
        return tool()->convertToWorldSpace({size.width / 2, size.height / 2});
    }

    // Takes the tool and runs its anchor over the block that is rubbed away, row by row, twice.
    void rub(int finger = 1) {
        // The finger holds the tool by its middle, but what has to pass over the block is the
        // tool's position. Each target is therefore turned into an offset from home: for home
        // (320, 100) and target (200, 500) the finger moves (-120, 400) from where it went down.
        Vec2 down = toolMiddle(), home = tool()->getPosition();
        Vec2 corner = HandCarePack::kRubCorner;
        fingers_->down(finger, down);
        player_->step();
        for (int pass = 0; pass < 2; ++pass) {
            // Rows are 12 apart and start 10 outside the corner, so the 160 covered take 14 rows;
            // the extra 10 to the left and right keep the edges from being missed.
            for (float y = corner.y - 10; y <= corner.y + 150; y += 12) {
                for (float x = corner.x - 10; x <= corner.x + HandCarePack::kRubWidth + 10; x += 10) {
                    fingers_->move(finger, down + (Vec2(x, y) - home));
                    player_->step();
                }
            }
        }
        fingers_->up(finger, down);
        player_->step();
    }

    // A grab and release without a move: it counts as a release but rubs nothing.
    void tapTool() {
        Vec2 at = toolMiddle();
        fingers_->down(1, at);
        player_->step();
        fingers_->up(1, at);
        player_->step();
    }

    int loops(const char* sound) const {
        auto playing = player_->loopingEffects();
        return static_cast<int>(std::count(playing.begin(), playing.end(), sound));
    }
    int timesPlayed(const char* sound) const {
        const auto& played = player_->soundsPlayed();
        return static_cast<int>(std::count(played.begin(), played.end(), sound));
    }
    // False for a missing node as well as a hidden one, so where the difference matters a test
    // also looks the node up with find().
    bool shown(const char* name) const {
        auto* node = player_->find(name);
        return node && node->isVisible();
    }

    // The player's first scene is built from this pack through the captured fixture, so it is
    // declared before the player and outlives it.
    HandCarePack pack_;
    std::unique_ptr<Player> player_;
    std::unique_ptr<widgets_test::Fingers> fingers_;
    CureHandScene* scene_ = nullptr;
};

TEST_F(CureHandSceneTest, TheHandOpensUnderThreeLayersWithTheFirstToolAndNoNext) {
    play(kJustOverRubbed, kJustOverKept);
    ASSERT_TRUE(scene_);
    for (int step = 1; step <= CureHandScene::kStepCount; ++step) {
        ASSERT_TRUE(scene_->getCareLayer(step)) << step;
        EXPECT_FLOAT_EQ(scene_->getCareLayer(step)->getScribblePercent(), 1) << "the first dab lays all of it";
    }
    ASSERT_TRUE(tool());
    EXPECT_EQ(tool()->getName(), "1");
    EXPECT_TRUE(player_->find("Button_6")) << "the layout has its next button";
    EXPECT_FALSE(shown("Button_6"));
    EXPECT_FALSE(shown("Sprite_1")) << "the nails' tool bar has no place here";
    EXPECT_EQ(player_->musicPath(), "sound/bgm/makeup.mp3");
    EXPECT_THAT(player_->soundsPlayed(), Contains("sound/nail/Nail Guide.mp3"));
}

// A release with at most 2 % of the layer left finishes it and brings the next tool; more left changes nothing.
TEST_F(CureHandSceneTest, AReleaseFinishesTheLayerOnlyAtTwoPercentOrLess) {
    struct Case {
        int rubbed, kept;
        bool finished;
    };
    for (const Case& c : {Case{kDoneRubbed, kDoneKept, true}, Case{kJustOverRubbed, kJustOverKept, false}}) {
        SCOPED_TRACE(c.kept);
        play(c.rubbed, c.kept);
        ASSERT_TRUE(tool());
        tapTool();
        player_->wait(0.5f);
        ASSERT_TRUE(scene_->getCareLayer(1)) << "a touch without a stroke leaves the layer";
        rub();
        player_->wait(kStepChange);
        // Only the unfinished case still has a layer to measure: 210 of 10000 kept is 0.021.
        if (scribble::ScribblePercentSprite* left = scene_->getCareLayer(1)) {
            EXPECT_FLOAT_EQ(left->getScribblePercent(), 0.021f);
        }
        EXPECT_EQ(scene_->getCareLayer(1) == nullptr, c.finished);
        EXPECT_EQ(scene_->getCareStep(), c.finished ? 2 : 1);
        EXPECT_EQ(tool()->getName(), c.finished ? "2" : "1");
        EXPECT_TRUE(scene_->getCareLayer(2)) << "the next layer waits for its own tool";
    }
}

// Each layer is rubbed away with its own tool; after the third, Next shows and fades into the nails.
TEST_F(CureHandSceneTest, RubbingTheThreeLayersAwayLeadsOnToTheNails) {
    play(kDoneRubbed, kDoneKept);
    ASSERT_TRUE(tool());
    const Vec2 anchors[] = {{0.2f, 0.8f}, {0.18f, 0.17f}, {0.5f, 0.5f}};
    for (int step = 1; step <= CureHandScene::kStepCount; ++step) {
        SCOPED_TRACE(step);
        EXPECT_EQ(tool()->getName(), std::to_string(step));
        EXPECT_EQ(tool()->getAnchorPoint(), anchors[step - 1]);
        EXPECT_FALSE(shown("Button_6"));
        rub();
        player_->wait(kStepChange);
        EXPECT_FALSE(scene_->getCareLayer(step));
    }
    // The step stops at 3 rather than counting on to 4, so the shown button, not the step, tells
    // that the hand is ready.
    EXPECT_EQ(scene_->getCareStep(), 3);
    EXPECT_TRUE(shown("Button_6"));
    Vec2 home = tool()->getPosition();
    rub();
    EXPECT_EQ(tool()->getPosition(), home) << "the last tool stays home, out of reach";
    player_->tap("Button_6");
    EXPECT_THAT(player_->soundsPlayed(), Contains("sound/ui/button_next.mp3"));
    EXPECT_TRUE(
        player_->waitUntil([&] { return player_->find(kNailsMarker) != nullptr; }, CureHandScene::kLeaveSeconds + 1));
}

// The next tool's home is worked out before its picture replaces the last one, so it follows the last one's size.
TEST_F(CureHandSceneTest, TheNextToolsHomeFollowsThePreviousPicturesSize) {
    play(kDoneRubbed, kDoneKept);
    ASSERT_TRUE(tool());
    // Replaced before the second tool is loaded, and with an unusual size, so that the two
    // pictures' sizes give different homes.
    pack_.picture("content/nailpreset/ui/2_s.png", 40, 260);
    engine::Size previous = tool()->getContentSize();
    auto* tray = player_->find("tool_tray");
    float trayHeight = tray ? tray->getContentSize().height : 0;
    rub();
    player_->wait(kStepChange);
    ASSERT_EQ(tool()->getName(), "2");
    EXPECT_EQ(tool()->getContentSize(), engine::Size(40, 260)) << "the file shows its own picture";
    // With a previous picture 100 wide this is 320 + 100 * (0.18 - 0.5) = 288; worked out from the
    // file's own width of 40 it would be 307.2. Should the layout have no tray, its height counts
    // as 0.
    EXPECT_NEAR(tool()->getPositionX(), 320 + previous.width * (0.18f - 0.5f), 0.01f);
    EXPECT_NEAR(tool()->getPositionY(), previous.height * (0.17f - 0.5f) + trayHeight / 2 + 10, 0.01f);
}

// One loop at most, whichever finger holds the tool, and none once the scene has gone with the tool held.
TEST_F(CureHandSceneTest, TheToolsLoopPlaysOnlyWhileItIsHeld) {
    constexpr const char* kSpray = "sound/tool/spray_use.mp3";
    play(kJustOverRubbed, kJustOverKept);
    ASSERT_TRUE(tool());
    Vec2 at = toolMiddle();
    fingers_->down(1, at);
    fingers_->down(2, at);
    player_->step();
    EXPECT_EQ(loops(kSpray), 1);
    // The finger that took the tool ends the loop by letting go, although the second is still
    // down; the second finger's touch added no loop of its own.
    fingers_->up(1, at);
    player_->step();
    EXPECT_EQ(loops(kSpray), 0);
    fingers_->up(2, at);
    player_->wait(0.5f);

    fingers_->down(1, toolMiddle());
    player_->step();
    ASSERT_EQ(loops(kSpray), 1);
    // The scene goes while finger 1 still holds the tool, so no release will come to stop the
    // loop. scene_ and tool() are not to be used after this.
    engine::Director::getInstance()->replaceScene(engine::Scene::create());
    player_->step(2);
    EXPECT_EQ(loops(kSpray), 0);
}

TEST_F(CureHandSceneTest, TheFileRubsOnlyWhileItIsHeld) {
    play(kDoneRubbed, kDoneKept);
    ASSERT_TRUE(tool());
    rub();
    player_->wait(kStepChange);
    ASSERT_EQ(tool()->getName(), "2");
    Vec2 at = toolMiddle();
    fingers_->down(1, at);
    player_->step();
    EXPECT_TRUE(tool()->getActionByTag(CureHandScene::kWipeAnimationTag));
    EXPECT_THAT(player_->soundsPlayed(), Contains("sound/nail/zhijiadao.mp3"));
    EXPECT_EQ(loops("sound/tool/spray_use.mp3") + loops("sound/tool/paint_use.mp3"), 0) << "the file makes no loop";
    fingers_->up(1, at);
    player_->step();
    EXPECT_FALSE(tool()->getActionByTag(CureHandScene::kWipeAnimationTag));
}

TEST_F(CureHandSceneTest, TheToolsVoiceWaitsTwoAndAHalfSecondsBeforeItSpeaksAgain) {
    constexpr const char* kVoice = "sound/nail/mojia.mp3";
    play(kJustOverRubbed, kJustOverKept);
    ASSERT_TRUE(tool());
    for (int grab = 0; grab < 3; ++grab) {
        tapTool();
        player_->wait(0.5f);
    }
    EXPECT_EQ(timesPlayed(kVoice), 1);
    // The three grabs took 1.5 s, so this wait ends just over kVoiceSeconds after the first one
    // spoke, about 2.6 s in all. The two silent grabs in between must not have restarted the
    // count.
    player_->wait(CureHandScene::kVoiceSeconds - 1.5f + 0.1f);
    tapTool();
    EXPECT_EQ(timesPlayed(kVoice), 2);
}

// The back key is always taken; it asks about the map unless the more-games page is open.
TEST_F(CureHandSceneTest, TheBackKeyAsksAboutTheMapUnlessMoreGamesIsOpen) {
    for (bool moreGames : {false, true}) {
        SCOPED_TRACE(moreGames);
        play(kJustOverRubbed, kJustOverKept);
        ASSERT_TRUE(scene_);
        state::GameData::getInstance()->setonMoreGame(moreGames);
        // Sounds are counted from here, so what the scene played on opening does not pass for the
        // dialog's.
        std::size_t mark = player_->soundsPlayed().size();
        player_->pressBack();
        player_->step();
        EXPECT_EQ(framework::PopDialog::getOpenDialog() != nullptr, !moreGames);
        EXPECT_EQ(player_->soundsPlayedSince(mark).empty(), moreGames);
        // The open dialog is held statically; left in place it would make the next round's check
        // see this one.
        framework::PopDialog::clearDialog();
    }
}

// A tool that cannot be shown would leave the child with nothing to do: the hand counts as ready instead.
TEST_F(CureHandSceneTest, WithoutAToolPictureNextShowsAtOnce) {
    // The first tool's file is there but is no picture, so the tool is not made and there is no
    // rubbing that could bring Next.
    play(kJustOverRubbed, kJustOverKept, {{"content/nailpreset/ui/1_s.png", kNoPicture}});
    ASSERT_TRUE(scene_);
    EXPECT_FALSE(tool());
    EXPECT_TRUE(shown("Button_6"));
}

// A layer picture that does not load leaves its step with nothing to rub: the first release finishes it. A
// layout without widgets still lets the hand be cared for, and the back key still leads out.
TEST_F(CureHandSceneTest, WhatThePackLacksIsSkipped) {
    constexpr const char* kBareLayout =
        R"({"format": "layout", "version": 1, "size": [640, 960], "root": {"type": "Node", "name": "root"}})";
    struct Case {
        const char* what;
        Files replaced;
        int missingLayer;  // 0: none
    };
    const Case cases[] = {
        {"no second layer", {{"content/nailpreset/2.png", kNoPicture}}, 2},
        {"a bare layout", {{"ui/hand.csb", kBareLayout}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        play(kDoneRubbed, kDoneKept, c.replaced);
        ASSERT_TRUE(tool());
        for (int step = 1; step <= CureHandScene::kStepCount; ++step) {
            // A missingLayer of 0 matches no step, so in the second case all three layers have to
            // be there.
            EXPECT_EQ(scene_->getCareLayer(step) == nullptr, step == c.missingLayer) << step;
            if (step == c.missingLayer) {
                tapTool();
            } else {
                rub();
            }
            player_->wait(kStepChange);
        }
        EXPECT_EQ(scene_->getCareStep(), CureHandScene::kStepCount);
        for (int step = 1; step <= CureHandScene::kStepCount; ++step) EXPECT_FALSE(scene_->getCareLayer(step));
        // Both cases get through all the steps, but the bare layout holds nothing except its root,
        // so it has no Next button to show.
        EXPECT_EQ(shown("Button_6"), c.missingLayer != 0);
        player_->pressBack();
        player_->step();
        EXPECT_TRUE(framework::PopDialog::getOpenDialog());
        framework::PopDialog::clearDialog();
    }
}

}  // namespace
