/*
 * Exercises TipHand on a small armature written to the test's own files: how its data comes and
 * goes, what a tap plays, and where a slide has taken it after a given time. The fixture writes
 * picture and data first, hand() then puts a hand at (500, 500) in the scene, and the tests move
 * the clock with the player and read back position, visibility and movement. Several expected
 * positions are reckoned from that starting point.
 */
#include "framework/hand/TipHand.h"

#include <gmock/gmock.h>

#include "engine/animation/ArmatureAnimation.h"
#include "engine/animation/ArmatureDataManager.h"
#include "framework/FrameworkTest.h"

using engine::ArmatureDataManager;
using engine::Vec2;
using framework::TipHand;

namespace {

constexpr engine::Color4B kSkin{250, 210, 180, 255};

// A hand of one bone, with the three movements the game's hand has.
class TipHandTest : public FrameworkTest {
protected:
    // Picture and data have to be in place before a test calls TipHand::create. Movement "1" is
    // the one the tap test expects, and its loop flag keeps it playing there.
    void SetUp() override {
        FrameworkTest::SetUp();
        picture("animation/hand_motion/hand.png", 60, 80, kSkin);
        file(TipHand::kDataFile, R"({"format": "armature", "version": 1, "armatures": [{"name": "hand_motion",
            "bones": [{"name": "root"}, {"name": "hand", "parent": "root", "displays": [{"image": "hand.png"}]}],
            "movements": [{"name": "0", "frames": 10}, {"name": "1", "frames": 20, "loop": true},
                          {"name": "zoom", "frames": 10}]}]})");
    }

    // The data manager is a singleton, so it is destroyed here to keep one test's armatures from
    // reaching the next.
    void TearDown() override {
        FrameworkTest::TearDown();
        ArmatureDataManager::destroyInstance();
    }

    TipHand* hand(bool hidden = true) {
        TipHand* made = TipHand::create("hand_motion");
        made->setVisible(!hidden);
        made->setPosition(500, 500);
        scene()->addChild(made);
        return made;
    }

    static void expectNear(Vec2 actual, Vec2 expected, const char* when) {
        EXPECT_NEAR(actual.x, expected.x, 1) << when;
        EXPECT_NEAR(actual.y, expected.y, 1) << when;
    }
};

// Nothing retains the new hand, so one step frees it and the weak pointer turns null. Its data has
// to go with it, and a create that fails must leave none behind either.
TEST_F(TipHandTest, EachHandBringsItsArmatureDataAndTakesItAway) {
    engine::WeakPtr<TipHand> made(TipHand::create("hand_motion"));
    ASSERT_TRUE(made);
    EXPECT_TRUE(ArmatureDataManager::getInstance()->isFileAdded(TipHand::kDataFile));
    player->step();
    EXPECT_FALSE(made);
    EXPECT_FALSE(ArmatureDataManager::getInstance()->isFileAdded(TipHand::kDataFile));
    EXPECT_EQ(TipHand::create("no such hand"), nullptr);
    EXPECT_FALSE(ArmatureDataManager::getInstance()->isFileAdded(TipHand::kDataFile));
}

TEST_F(TipHandTest, ATapShowsTheHandAndPlaysItsTapMovement) {
    TipHand* tip = hand();
    tip->doTouchAnimation();
    EXPECT_TRUE(tip->isVisible());
    EXPECT_EQ(tip->getAnimation()->getCurrentMovementID(), "1");
    player->wait(1);
    EXPECT_TRUE(tip->getAnimation()->isPlaying()) << "looped as its data says";
}

TEST_F(TipHandTest, AHiddenHandStartsFromTheFirstPointAVisibleOneFromWhereItStands) {
    struct Case {
        bool hidden;
        Vec2 start;
    };
    for (const Case& c : {Case{true, {100, 100}}, Case{false, {500, 500}}}) {
        TipHand* tip = hand(c.hidden);
        tip->doMoveAnimation({100, 100}, {300, 100}, false);
        EXPECT_TRUE(tip->isVisible());
        EXPECT_EQ(tip->getPosition(), c.start);
        tip->removeFromParent();
    }
}

// One way takes 0.8 s over 200 points. At 0.9 s the jumping hand is 0.1 s into its second run, 100
// + 200 * 0.1 / 0.8 = 125, while the sliding one has come back by the same 25, to 275.
TEST_F(TipHandTest, OneCycleSlidesThereAndJumpsOrSlidesBack) {
    TipHand* jumping = hand();
    jumping->doMoveAnimation({100, 100}, {300, 100}, true);
    TipHand* sliding = hand();
    sliding->doMoveAnimation({100, 500}, {300, 500}, false);

    player->wait(0.4f);
    expectNear(jumping->getPosition(), {200, 100}, "half way there");
    expectNear(sliding->getPosition(), {200, 500}, "half way there");
    player->wait(0.5f);
    expectNear(jumping->getPosition(), {125, 100}, "jumped back and going again");
    expectNear(sliding->getPosition(), {275, 500}, "on its way back");
    player->wait(0.7f);
    expectNear(sliding->getPosition(), {100, 500}, "back after 1.6 s");
}

TEST_F(TipHandTest, ASecondMoveReplacesTheFirstAndStopsTheTap) {
    TipHand* tip = hand();
    tip->doTouchAnimation();
    tip->doMoveAnimation({100, 100}, {300, 100}, true);
    EXPECT_FALSE(tip->getAnimation()->isPlaying());
    tip->doMoveAnimation({100, 100}, {100, 700}, true);
    EXPECT_EQ(tip->getNumberOfRunningActions(), 1u);
    player->wait(0.4f);
    // The tap made the hand visible, so the slide begins at (500, 500). Half of 0.8 s on the way
    // to (100, 700) gives (300, 600); a first loop still running would pull it elsewhere.
    expectNear(tip->getPosition(), {300, 600}, "shown by the tap at (500, 500), only the second loop moves it");
}

}  // namespace
