/*
 * Plays the spa through simulated touches and then reads slot opacities, tray locks, sounds and
 * scene changes. SpaPlay's SetUp starts the player and finds the scene; a test then waits for the
 * tray to unlock on page 1 before it strokes, taps or pinches. Tools are named by page and index,
 * both counted from 1. The fixtures derived further down change the start, either by opening the
 * map first or by putting spoiled files ahead of the pack's. Many waits are tied to how long the
 * scene's animations run, so a change of timing there shows up here.
 */
#include "scenes/spa/SpaScene.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "SpaPlay.h"
#include "app/GameApplication.h"
#include "engine/core/UserDefault.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "framework/dialogs/PopDialog.h"
#include "scenes/map/MapScene.h"
#include "state/GameData.h"
#include "support/TempFolder.h"
#include "tools/logics/MySpineLogic_Pop.h"

using ::testing::Contains;
using ::testing::IsEmpty;
using ::testing::Not;

namespace {

// Adds nothing to SpaPlay but a suite name. The unnamed namespaces further down are the same one
// reopened, so their tests can use this class too.
class SpaSceneTest : public SpaPlay {};

// Takes the whole visit in one go, so later steps rest on earlier ones: the towel on page 2 needs
// the water from page 1, and the brush on page 6 needs the fruit game won.
TEST_F(SpaSceneTest, TheSpaIsPlayedByTouchFromTheGrubbyFaceToTheMap) {
    waitForTheTray();
    // Page 1: lather, wash and scrub, then rinse; enough bubbles wash the grime away.
    stroke(1, 1, overMask("bubblerange2", 40));
    EXPECT_EQ(alpha("close_eye"), 1.0f) << "her eyes shut under the foam";
    // A trace of grime may be left at this stage; after the mask the same slot has to be exactly
    // 0.
    EXPECT_LT(alpha("dirty2"), 0.05f);
    stroke(1, 2, overMask("washing_position2", 30));
    stroke(1, 4, zigzag(slotRect("washing_position2"), 30));
    // The rinse leaves water on her face, which the towel of page 2 takes back to 0.
    EXPECT_EQ(alpha("dropwater"), 1.0f);

    // Page 2: the nose strip goes on, blinks, and peels off with a tap; the towel dries the water.
    stroke(2, 1, restAt(middle(slotRect("nosepaste2"))));
    // stroke() has already waited 0.6 s, so the tap comes about 1.3 s after the strip went on,
    // well into the blinking. An earlier tap would be ignored.
    player->wait(0.7f);
    fingers->tap(middle(slotRect("nosepaste2")));
    player->wait(1.0f);
    EXPECT_EQ(alpha("nosepaste2"), 0.0f);
    EXPECT_EQ(alpha("freckles2"), 0.0f);
    stroke(2, 2, zigzag(slotRect("washing_position2"), 20));
    EXPECT_EQ(alpha("dropwater"), 0.0f);

    // Page 3: each spot is squeezed in its close-up.
    for (const char* spot : {"acne4", "acne5", "acne6"}) {
        SCOPED_TRACE(spot);
        stroke(3, 1, restAt(middle(slotRect(spot))));
        EXPECT_TRUE(tray()->isTouchLock());
        // The two numbers are the distance between the fingers at the start and at the end; only a
        // closing pinch squeezes.
        player->pinch(middle(slotRect(spot)), 240, 60);
        player->wait(1.2f);
        EXPECT_EQ(alpha(spot), 0.0f);
        // The tray has to be unlocked again before the next round, which lifts the tool from it
        // once more.
        EXPECT_FALSE(tray()->isTouchLock());
    }

    // Page 4: the stray brow hairs go one pluck at a time; creams; a towel opens her eyes.
    for (const char* brow : {"mixbrow3", "mixbrow4"}) {
        SCOPED_TRACE(brow);
        // A hair loses a tenth of its opacity a pluck, so one that starts at 1 takes ten plucks.
        // The tweezers are held on the spot for 11.5 s to get through them all.
        stroke(4, 1, restAt(middle(slotRect(brow))), 11.5f);
        EXPECT_EQ(alpha(brow), 0.0f);
    }
    stroke(4, 2, zigzag(slotRect("1"), 20));
    stroke(4, 3, zigzag(slotRect("2"), 20));
    stroke(4, 4, zigzag(slotRect("washing_position2"), 10));
    EXPECT_EQ(alpha("close_eye"), 0.0f);

    // Page 5 and 7: the eye cream, a cream, the wipe.
    stroke(5, 1, zigzag(slotRect("blackeye2"), 20));
    stroke(5, 2, zigzag(slotRect("3"), 20));
    // Page 7 is played before page 6, as turnTo() can swipe both ways and the mask is what leads
    // to the end of the visit.
    stroke(7, 1, zigzag(slotRect("facial_mask2"), 20));
    EXPECT_EQ(alpha("facial_mask2"), 0.0f);

    // Page 6: the fruit game uncovers the brush; the mask goes on and sets while the clock runs.
    winMiniGame();
    // Ten moves more than needed, as a move counts only when it lands on the face; the check that
    // follows therefore asks for at least the full number.
    spreadMask(scenes::SpaScene::kMaskStrokesToFinish + 10);
    EXPECT_GE(spa->getMaskStrokes(), scenes::SpaScene::kMaskStrokesToFinish);
    EXPECT_TRUE(spa->isClockRunning());
    EXPECT_THAT(player->loopingEffects(), Contains("sound/spa/clock.mp3"));
    EXPECT_TRUE(tray()->isTouchLock());
    // Half a second past the mask's time, so that the clock has stopped and the blemishes have
    // gone.
    player->wait(scenes::SpaScene::kMaskSeconds + 0.5f);
    EXPECT_THAT(player->loopingEffects(), Not(Contains("sound/spa/clock.mp3")));
    for (const char* blemish : {"dirty2", "freckles2", "blackeye2", "liphair2"})
        EXPECT_EQ(alpha(blemish), 0.0f) << blemish;

    auto* next = player->find<engine::ui::Button>("btn_next");
    ASSERT_TRUE(next);
    EXPECT_TRUE(next->isVisible());
    player->tap("btn_next");
    EXPECT_TRUE(player->waitFor<scenes::MapScene>());
    // Leaving by the next button marks the level as done. The fallback is false, so a key that was
    // never written fails the check.
    EXPECT_TRUE(engine::UserDefault::getInstance()->getBoolForKey("MAP_LEVEL_2", false));
}

}  // namespace

namespace {

using scenes::GameLayer;
using scenes::SpaScene;

// Compared as plain text with the player's list of looping effects, so the paths must match letter
// for letter.
constexpr const char* kClock = "sound/spa/clock.mp3";
constexpr const char* kStirring = "sound/tool/Liquid mixing.mp3";

TEST_F(SpaSceneTest, TurningThePageTakesTheFoamAwayAndOpensHerEyes) {
    waitForTheTray();
    stroke(1, 1, overMask("bubblerange2", 10));
    // Looks at the second tool's logic, whose bubbles come from the second stroke, not at the
    // shampoo's own.
    auto* foam = dynamic_cast<tools::MySpineLogic_Pop*>(tool(1, 2)->getLogic());
    stroke(1, 2, overMask("washing_position2", 10));
    ASSERT_TRUE(foam);
    // Needed before the page is turned: if there had been no foam, finding none afterwards would
    // prove nothing.
    EXPECT_FALSE(foam->getBubbles().empty());
    EXPECT_EQ(alpha("close_eye"), 1.0f);
    turnTo(2);
    EXPECT_TRUE(foam->getBubbles().empty());
    EXPECT_EQ(alpha("close_eye"), 0.0f);
}

// The guide sends every tool onto her face, the shampoo first: across her cheeks it has to lather too.
TEST_F(SpaSceneTest, TheShampooLathersAcrossHerCheeks) {
    waitForTheTray();
    engine::Rect face = slotRect("washing_position2");
    std::vector<engine::Vec2> cheeks;
    for (int i = 0; i <= 10; ++i)
        cheeks.push_back({face.getMinX() + face.size.width * (0.2f + 0.06f * i), face.getMidY()});
    // Eleven points from 0.2 to 0.8 of the width; on a slot 260 wide they run from 52 to 208 in
    // steps of 15.6. At least eight of them must leave a bubble.
    stroke(1, 1, cheeks);
    auto* foam = dynamic_cast<tools::MySpineLogic_Pop*>(tool(1, 1)->getLogic());
    ASSERT_TRUE(foam);
    EXPECT_GE(foam->getBubbles().size(), 8u);
}

TEST_F(SpaSceneTest, ClosingTheFruitGameLeavesTheBrushCoveredAndTheNextTapOpensAnother) {
    waitForTheTray();
    GameLayer* game = openMiniGame();
    ASSERT_TRUE(game);
    fingers->tap(centreOf(game->getCloseButton()));
    player->wait(0.7f);
    EXPECT_FALSE(spa->getMiniGame());
    tools::Tool* brush = tool(SpaScene::kMaskPage, 1);
    EXPECT_FALSE(brush->isEnable());
    // The tool stays disabled and its brush hidden until a game is won; a closed game counts as
    // lost.
    EXPECT_FALSE(brush->getUseSprite()->isVisible());
    EXPECT_TRUE(openMiniGame());
}

TEST_F(SpaSceneTest, TheCloseButtonIsDeafWhileThePanelOpens) {
    waitForTheTray();
    turnTo(SpaScene::kMaskPage);
    // Tapped directly instead of through openMiniGame(), which waits 0.7 s and would return only
    // after the button has begun to listen.
    fingers->tap(centreOf(tool(SpaScene::kMaskPage, 1)->getNormalSprite()));
    GameLayer* game = spa->getMiniGame();
    ASSERT_TRUE(game);
    player->wait(0.2f);
    EXPECT_FALSE(game->getCloseButton()->isTouchEnabled());
    player->wait(0.5f);
    EXPECT_TRUE(game->getCloseButton()->isTouchEnabled());
}

TEST_F(SpaSceneTest, OneFruitIsEnoughAndTheOthersStayOnTheTable) {
    waitForTheTray();
    GameLayer* game = openMiniGame();
    ASSERT_TRUE(game);
    EXPECT_FALSE(game->getBlender()->isTouchEnabled());
    // Taken as soon as it is over the blender, before any release.
    widgets::MoveSprite* apple = game->getFruits().front().get();
    // Keeps the fruit alive after the game has dropped it from its list, so that the visibility
    // check below still has an object to ask.
    engine::Ptr<widgets::MoveSprite> held = apple;
    fingers->down(1, centreOf(apple));
    fingers->move(1, centreOf(game->getBlender()));
    EXPECT_FALSE(apple->isVisible());
    fingers->up(1, centreOf(game->getBlender()));
    EXPECT_TRUE(game->getBlender()->isTouchEnabled());
    fingers->tap(centreOf(game->getBlender()));
    // Six less the one that was taken.
    ASSERT_EQ(game->getFruits().size(), 5u);
    for (const auto& fruit : game->getFruits()) {
        player->drag(centreOf(fruit.get()), centreOf(game->getBlender()), 0.2f);
        EXPECT_TRUE(fruit->isVisible()) << "a fruit left on the table stays there";
    }
    // The same wait playMiniGameToTheStick() gives the blender before it looks for the yogurt.
    player->wait(6.3f);
    EXPECT_TRUE(game->getYogurt());
}

TEST_F(SpaSceneTest, TheHundredthStirFinishesTheGameAndTheStirringPlaysOnlyWhileTheStickIsHeld) {
    waitForTheTray();
    GameLayer* game = openMiniGame();
    playMiniGameToTheStick(game);
    engine::Vec2 start = centreOf(game->getStick());
    fingers->down(1, start);
    // Holding the stick is enough to start the loop; no stir has been made yet.
    EXPECT_THAT(player->loopingEffects(), Contains(kStirring));
    // Runs from 1 to one short of the goal, which makes 99 moves, swinging from side to side so
    // that each one changes the position. The release afterwards adds no stir.
    for (int i = 1; i < GameLayer::kStirsToFinish; ++i)
        fingers->move(1, start + engine::Vec2{(i % 2) ? 5.0f : -5.0f, 0});
    fingers->up(1, start);
    EXPECT_THAT(player->loopingEffects(), Not(Contains(kStirring)));
    // Longer than the 1.7 s in which a finished game goes away, so a game that ended too early
    // would be noticed.
    player->wait(2);
    EXPECT_EQ(spa->getMiniGame(), game) << "99 stirs are not enough";
    stir(game, 1);
    EXPECT_FALSE(game->getCloseButton()->isTouchEnabled()) << "a finished game cannot be closed as lost";
    player->wait(1.7f);
    EXPECT_FALSE(spa->getMiniGame());
    // Time for the brush to dip and come back; only then is it checked as enabled and visible.
    player->wait(2.7f);
    tools::Tool* brush = tool(SpaScene::kMaskPage, 1);
    EXPECT_TRUE(brush->isEnable());
    EXPECT_TRUE(brush->getUseSprite()->isVisible());
}

// A second finger on the stick, and the game closed with the stick still held, leave no stirring behind.
TEST_F(SpaSceneTest, NoStirringLoopOutlivesTheFingersOrTheGame) {
    waitForTheTray();
    GameLayer* game = openMiniGame();
    playMiniGameToTheStick(game);
    engine::Vec2 stick = centreOf(game->getStick());
    fingers->down(1, stick);
    fingers->down(2, stick);
    fingers->up(2, stick);
    // The second finger leaves first, so the loop has to end with the finger that started it and
    // must not have been started twice.
    fingers->up(1, stick);
    EXPECT_THAT(player->loopingEffects(), Not(Contains(kStirring)));

    fingers->down(1, stick);
    // The other finger closes the game while the first still holds the stick, so no release comes
    // to end the loop; closing must do it.
    fingers->down(2, centreOf(game->getCloseButton()));
    fingers->up(2, centreOf(game->getCloseButton()));
    player->wait(0.7f);
    EXPECT_FALSE(spa->getMiniGame());
    EXPECT_THAT(player->loopingEffects(), Not(Contains(kStirring)));
    // The release comes when the stick no longer exists.
    fingers->up(1, stick);
}

// The map button lies outside the panel, and asks before leaving once the game has gone.
TEST_F(SpaSceneTest, WhileTheFruitGameIsOpenNothingBelowItHearsATouch) {
    waitForTheTray();
    GameLayer* game = openMiniGame();
    ASSERT_TRUE(game);
    player->tap("btn_map");
    player->wait(1);
    EXPECT_FALSE(framework::PopDialog::getOpenDialog());
    EXPECT_EQ(spa->getMiniGame(), game);
    fingers->tap(centreOf(game->getCloseButton()));
    player->wait(0.7f);
    ASSERT_FALSE(spa->getMiniGame());
    // The same tap now brings up the dialog, which shows that the silence before was the open
    // game's doing and not a dead button.
    player->tap("btn_map");
    player->wait(1);
    EXPECT_TRUE(framework::PopDialog::getOpenDialog());
}

TEST_F(SpaSceneTest, TwoFingersLiftedOffTheCoverOpenOneGame) {
    waitForTheTray();
    turnTo(SpaScene::kMaskPage);
    engine::Vec2 cover = centreOf(tool(SpaScene::kMaskPage, 1)->getNormalSprite());
    fingers->down(1, cover);
    // Both fingers are down before either is lifted, so two releases reach the cover one after the
    // other.
    fingers->down(2, cover + engine::Vec2{4, 4});
    fingers->up(1, cover);
    fingers->up(2, cover + engine::Vec2{4, 4});
    // Counts the layers in the whole scene tree, since getMiniGame() gives a single pointer and
    // could not reveal a second one.
    EXPECT_EQ(findAll<GameLayer>(player->runningScene()), 1);
}

TEST_F(SpaSceneTest, AVoiceWithinFourSecondsOfTheLastIsDropped) {
    waitForTheTray();
    stroke(1, 1, overMask("bubblerange2", 10));
    // Follows the first stroke well within the gap, so the count must still be 1. After a full
    // kVoiceGap the third stroke may speak again.
    stroke(1, 2, overMask("washing_position2", 10));
    EXPECT_EQ(timesPlayed("sound/spa/spa_shampo.mp3"), 1);
    player->wait(SpaScene::kVoiceGap);
    stroke(1, 3, overMask("washing_position2", 10));
    EXPECT_EQ(timesPlayed("sound/spa/spa_shampo.mp3"), 2);
}

TEST_F(SpaSceneTest, ASpotIsSqueezedOnlyByFingersClosingInAndOnlyOnce) {
    waitForTheTray();
    engine::Vec2 spot = middle(slotRect("acne5"));
    stroke(3, 1, restAt(spot));
    ASSERT_TRUE(tray()->isTouchLock());
    EXPECT_FALSE(tool(3, 1)->isEnable());
    // Fingers going from 60 apart to 240 apart. The close-up has to stay open afterwards, with the
    // tray still locked, so that the next pinch can finish the job.
    player->pinch(spot, 60, 240);
    player->wait(1.2f);
    EXPECT_EQ(alpha("acne5"), 1.0f) << "fingers moving apart squeeze nothing";
    EXPECT_TRUE(tray()->isTouchLock());
    player->pinch(spot, 240, 60);
    player->wait(1.2f);
    EXPECT_EQ(alpha("acne5"), 0.0f);
    EXPECT_FALSE(tray()->isTouchLock());
    EXPECT_TRUE(tool(3, 1)->isEnable());
    // One sound over both pinches: the one that opened outwards must not have played it.
    EXPECT_EQ(timesPlayed("sound/tool/Squeezing.mp3"), 1);

    stroke(3, 1, restAt(spot));
    EXPECT_FALSE(tray()->isTouchLock()) << "a squeezed spot opens no second close-up";
}

TEST_F(SpaSceneTest, ASpotNameTheFaceDoesNotHaveLocksNothing) {
    waitForTheTray();
    // Sent by hand in place of the tool's own logic. The report lives on this stack and is passed
    // by address, so it must stay in scope until the dispatch returns.
    tools::LogicData report{tool(3, 1), "acne9"};
    spa->getEventDispatcher()->dispatchCustomEvent(tools::kLogicMoveEvent, &report);
    player->step();
    EXPECT_FALSE(tray()->isTouchLock());
    EXPECT_TRUE(tool(3, 1)->isEnable());
    // The entry that name shares with "acne4" is still free.
    stroke(3, 1, restAt(middle(slotRect("acne4"))));
    EXPECT_TRUE(tray()->isTouchLock());
}

TEST_F(SpaSceneTest, TheNoseStripPeelsOffOnlyOnceItBlinks) {
    waitForTheTray();
    engine::Vec2 nose = middle(slotRect("nosepaste2"));
    stroke(2, 1, restAt(nose), 0);
    // stroke() waited 0.6 s after the strip went on, so the blink has begun: a tap now peels the strip off.
    EXPECT_GT(alpha("nosepaste2"), 0.0f);
    // An opacity strictly between 0 and 1 shows that the blink is under way. The freckles are
    // already gone by now, before the strip is peeled.
    EXPECT_LT(alpha("nosepaste2"), 1.0f);
    EXPECT_EQ(alpha("freckles2"), 0.0f);
    fingers->tap(nose);
    player->wait(1.2f);
    EXPECT_EQ(alpha("nosepaste2"), 0.0f);
    // Once the strip is off, its tool is to be seen on the tray again.
    EXPECT_TRUE(tool(2, 1)->isVisible());
}

TEST_F(SpaSceneTest, ATapOnTheStripBeforeItBlinksIsIgnored) {
    waitForTheTray();
    engine::Vec2 nose = middle(slotRect("nosepaste2"));
    turnTo(2);
    tools::Tool* strip = tool(2, 1);
    // The stroke is done step by step because stroke() ends with a 0.6 s wait, by which time the
    // blink has begun. Here the tap follows the release at once.
    fingers->down(1, centreOf(strip->getNormalSprite()));
    fingers->move(1, fingerFor(strip, nose + engine::Vec2{3, 0}));
    fingers->move(1, fingerFor(strip, nose));
    fingers->up(1, fingerFor(strip, nose));
    fingers->tap(nose);
    EXPECT_EQ(alpha("nosepaste2"), 1.0f);
    player->wait(1.0f);
    EXPECT_EQ(alpha("freckles2"), 0.0f);
}

// Plucks lower a brow hair a tenth at a time and never below nothing; then the tweezers are done with it.
TEST_F(SpaSceneTest, TheTweezersThinABrowToNothingAndThenStop) {
    waitForTheTray();
    // From 0.25 the hair goes to 0.15, to 0.05 and then to 0 instead of -0.05, hence three plucks.
    // Ten plucks fit into the 11.5 s hold of the long test, so 5.5 s leaves room for a fourth,
    // which must not sound.
    slot("mixbrow3")->setAlpha(0.25f);
    stroke(4, 1, restAt(middle(slotRect("mixbrow3"))), 5.5f);
    EXPECT_EQ(alpha("mixbrow3"), 0.0f);
    EXPECT_EQ(timesPlayed("sound/tool/eyebrowclip_use.mp3"), 3);
}

TEST_F(SpaSceneTest, TwoTowelsAtOnceDryTheWaterToNothingAndNoFurther) {
    waitForTheTray();
    stroke(1, 4, zigzag(slotRect("washing_position2"), 10));
    ASSERT_EQ(alpha("dropwater"), 1.0f);
    turnTo(2);
    tools::Tool* towel = tool(2, 2);
    // The second use starts 0.15 s after the first is let go, without stroke()'s longer wait, so
    // that two dryings overlap. Together they must still stop at exactly 0.
    for (int use = 0; use < 2; ++use) {
        liftOut(towel);
        fingers->move(1, {300, 600});
        fingers->move(1, {320, 600});
        fingers->up(1, {320, 600});
        player->wait(0.15f);
    }
    player->wait(1.0f);
    EXPECT_EQ(alpha("dropwater"), 0.0f);
}

TEST_F(SpaSceneTest, LeavingDuringTheMaskSilencesTheClock) {
    waitForTheTray();
    winMiniGame();
    spreadMask(SpaScene::kMaskStrokesToFinish + 10);
    // An ASSERT, because finding no clock on the map means something only if it was ticking before
    // she left.
    ASSERT_THAT(player->loopingEffects(), Contains(kClock));
    player->pressBack();
    player->wait(1.2f);
    player->tap("btn_yes");
    ASSERT_TRUE(player->waitFor<scenes::MapScene>());
    EXPECT_THAT(player->loopingEffects(), Not(Contains(kClock)));
}

TEST_F(SpaSceneTest, TheMaskNeedsTwoHundredStrokesOnTheFace) {
    waitForTheTray();
    winMiniGame();
    spreadMask(150);
    // Strokes off the face do not count.
    int onTheFace = spa->getMaskStrokes();
    tools::Tool* brush = tool(SpaScene::kMaskPage, 1);
    liftOut(brush);
    // At x 100 the brush is left of the face, whose slots begin at x 200.
    for (int i = 0; i < 40; ++i) fingers->move(1, {100, 500.0f + i});
    fingers->up(1, {100, 540});
    player->wait(0.6f);
    EXPECT_EQ(spa->getMaskStrokes(), onTheFace);
    // Brings the count to one short of the goal: if all 150 counted, this makes 49 more moves and
    // ends at 199. It works because neither lifting the brush from the tray nor letting it go adds
    // a stroke.
    spreadMask(SpaScene::kMaskStrokesToFinish - 1 - onTheFace);
    ASSERT_EQ(spa->getMaskStrokes(), SpaScene::kMaskStrokesToFinish - 1);
    EXPECT_FALSE(spa->isClockRunning());
    // A single move, at (266, 498) on the face, makes the last stroke and starts the clock.
    spreadMask(1);
    EXPECT_TRUE(spa->isClockRunning());
}

}  // namespace

namespace {

// The game's own routes, from the map's first point.
class SpaFromTheMapTest : public SpaPlay {
protected:
    // Set in the constructor because SetUp reads it. SetUp then does not look for the spa, and
    // `spa` stays null until the test fills it in.
    SpaFromTheMapTest() { startsOnTheMap = true; }

    // Called while the player makes its first scene, after the search paths are set. Routes,
    // progress and flags are put in place before the map is made.
    engine::Scene* firstScene() override {
        app::GameApplication::fillRoutes();
        engine::UserDefault::getInstance()->setBoolForKey("MAP_LEVEL_1", true);
        // The game state outlives each test's engine: no rating request may stand in the way.
        state::GameData::getInstance()->setRateUsTime(0);
        // A static member that keeps its value from one test to the next in the same process, so
        // it is set to a known one here.
        scenes::MapScene::_firstIn = false;
        return scenes::MapScene::scene();
    }
};

TEST_F(SpaFromTheMapTest, TheMapsFirstPointOpensTheSpa) {
    ASSERT_TRUE(player->waitFor<scenes::MapScene>());
    player->wait(8.5f);  // the first visit of the map holds the points back a moment
    player->tap("map_point_1");
    // Must be set before waitForTheTray(), which reaches the tray through it.
    spa = player->waitFor<scenes::SpaScene>();
    ASSERT_TRUE(spa);
    waitForTheTray();
    EXPECT_EQ(player->musicPath(), "sound/bgm/spa.mp3");
}

}  // namespace

namespace {

TEST_F(SpaSceneTest, TheBackKeyAsksBeforeLeavingUnlessTheMoreGamesPageIsOpen) {
    waitForTheTray();
    state::GameData::getInstance()->setonMoreGame(true);
    player->pressBack();
    player->wait(1);
    EXPECT_FALSE(framework::PopDialog::getOpenDialog());
    // Has to be put back: the game state outlives the test, and left on it would keep the back key
    // silent in later ones.
    state::GameData::getInstance()->setonMoreGame(false);
    player->pressBack();
    player->wait(1);
    EXPECT_TRUE(framework::PopDialog::getOpenDialog());
    player->tap("btn_yes");
    EXPECT_TRUE(player->waitFor<scenes::MapScene>());
    // Leaving by the back key does not mark the level as done, unlike the next button.
    EXPECT_FALSE(engine::UserDefault::getInstance()->getBoolForKey("MAP_LEVEL_2", false));
}

// Neither a face nor a layout: the spa still comes up with its tray, which unlocks, and the child can leave.
class SpaWithoutItsFaceTest : public SpaPlay {
protected:
    SpaWithoutItsFaceTest() {
        broken.write("animation/spa/skeleton.json", "{}");
        broken.write("ui/makeup.csb", "{}");
        overrides = broken.path();
    }
    support::TempFolder broken;
};

TEST_F(SpaWithoutItsFaceTest, TheTrayStillOpensAndTheToolsDoNoHarm) {
    EXPECT_FALSE(spa->getModel());
    waitForTheTray();
    // Without a model slotRect() gives an empty rectangle, so the strokes use the area where the
    // face would be: x 200 to 500, y 400 to 800.
    stroke(1, 1, zigzag({200, 400, 300, 400}, 20));
    stroke(1, 4, zigzag({200, 400, 300, 400}, 20));
    stroke(3, 1, restAt({300, 600}));
    // With no spot to find, the squeezing tool must not open a close-up, which would leave the
    // tray locked.
    EXPECT_FALSE(tray()->isTouchLock());
    player->pressBack();
    player->wait(1);
    player->tap("btn_yes");
    EXPECT_TRUE(player->waitFor<scenes::MapScene>());
}

}  // namespace

namespace {

TEST_F(SpaSceneTest, ASpaThatIsGoneHearsNoMoreLogicEvents) {
    waitForTheTray();
    player->pressBack();
    player->wait(1);
    player->tap("btn_yes");
    ASSERT_TRUE(player->waitFor<scenes::MapScene>());
    // Gives the change of scene time to finish, so that the spa is gone before the events are
    // sent.
    player->wait(1.5f);
    tools::LogicData late{nullptr, "acne4"};
    // Taken from the director, as `spa` now points to a scene that no longer exists. The report
    // names no tool either, so a listener left behind would be found out.
    auto* events = engine::Director::getInstance()->getEventDispatcher();
    for (const char* name : {tools::kLogicBeginEvent, tools::kLogicMoveEvent, tools::kLogicDoneEvent})
        events->dispatchCustomEvent(name, &late);
    player->step();
    EXPECT_TRUE(player->waitFor<scenes::MapScene>());
}

// A fruit game whose panel cannot be drawn does not open at all, rather than shut the child in behind it.
class SpaWithoutTheFruitGameTest : public SpaPlay {
protected:
    // The spoiled picture lies in the folder searched first, so it is found even when the pack has
    // a good one.
    SpaWithoutTheFruitGameTest() {
        broken.write("content/spa/food/2.png", "not a picture");
        overrides = broken.path();
    }
    support::TempFolder broken;
};

TEST_F(SpaWithoutTheFruitGameTest, TheCoverStaysAndTheTrayPlaysOn) {
    waitForTheTray();
    EXPECT_FALSE(openMiniGame());
    EXPECT_FALSE(tool(SpaScene::kMaskPage, 1)->isEnable());
    // Swipes from page 6 back to page 3 and drags a tool, which works only if no unseen game layer
    // is left to swallow the touches.
    stroke(3, 1, restAt(middle(slotRect("acne4"))));
    EXPECT_TRUE(tray()->isTouchLock()) << "the other tools still work";
}

}  // namespace
