/*
 * Pins down the frame on which actions start, fire and end. Each test puts actions on the
 * fixture's node, advances whole frames of 1/60 second and checks positions, call counts or the
 * number of running actions. The common rule is that runAction only registers an action, and its
 * first step comes with a later frame.
 */
#include <cmath>
#include <functional>

#include "engine/actions/ActionFixture.h"
#include "engine/actions/Actions.h"

using namespace engine;

namespace {

class ActionTimingTest : public ActionFixture {};

struct StartCase {
    const char* name;
    // Builds the action around a given callback, so one test can count calls for each shape.
    std::function<Action*(std::function<void()>)> make;
};

// Each entry takes no time in total, yet wraps the call differently, so each wrapper has to pass
// on an instant action exactly once.
const StartCase kStartCases[] = {
    {"call", [](auto f) { return CallFunc::create(f); }},
    {"zero delay then call", [](auto f) { return Sequence::create(DelayTime::create(0), CallFunc::create(f)); }},
    {"spawn of a call", [](auto f) { return Spawn::create(CallFunc::create(f), nullptr); }},
    {"single repeat of a call", [](auto f) { return Repeat::create(CallFunc::create(f), 1); }},
    {"eased zero-length sequence", [](auto f) { return EaseSineIn::create(Sequence::create(CallFunc::create(f))); }},
};

}  // namespace

TEST_F(ActionTimingTest, NothingRunsInsideTheCallThatStartsItAndAZeroDelayFiresNextFrame) {
    for (const StartCase& c : kStartCases) {
        SCOPED_TRACE(c.name);
        int calls = 0;
        node->runAction(c.make([&] { ++calls; }));
        EXPECT_EQ(calls, 0);
        frames(1);
        EXPECT_EQ(calls, 1);
        frames(3);
        EXPECT_EQ(calls, 1);
        // The cases share one node, so each must leave it with no action before the next begins.
        EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    }
}

TEST_F(ActionTimingTest, AnActionRunFromACallbackStartsTheFrameAfter) {
    int inner = 0;
    // The outer call runs in the first frame and adds the inner one during it, which then waits
    // for the second.
    node->runAction(CallFunc::create([&] { node->runAction(CallFunc::create([&] { ++inner; })); }));
    frames(1);
    EXPECT_EQ(inner, 0);
    frames(1);
    EXPECT_EQ(inner, 1);
}

TEST_F(ActionTimingTest, ActionsOnANodeOffStageWaitForItsEntry) {
    // The Ptr keeps the node alive while it has no parent.
    Ptr<Node> offStage = Node::create();
    int calls = 0;
    offStage->runAction(CallFunc::create([&] { ++calls; }));
    frames(5);
    EXPECT_EQ(calls, 0);
    scene->addChild(offStage);
    EXPECT_EQ(calls, 0);
    frames(1);
    EXPECT_EQ(calls, 1);
}

TEST_F(ActionTimingTest, AMoveEndsOnTheFrameThatReachesItsDuration) {
    node->runAction(MoveTo::create(0.5f, {60, 0}));
    // Half a second is 30 frames, so after 29 the move is still short of its end.
    frames(29);
    EXPECT_LT(node->getPositionX(), 60);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    frames(1);
    EXPECT_EQ(node->getPosition(), Vec2(60, 0));
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTimingTest, AFirstStepOfNoTimeLeavesTheNodeWhereItWasAndZeroLengthMovesLand) {
    node->runAction(MoveBy::create(0.5f, {60, 0}));
    // A move of zero length has no duration to divide by; it must still land on its full offset of
    // 7 and not give NaN.
    node->runAction(Sequence::create(DelayTime::create(0.25f), MoveBy::create(0, {0, 7})));
    // Makes the coming frame pass no time, so the 30 frames after it cover the full half second.
    director()->setNextDeltaTimeZero(true);
    frames(1);
    EXPECT_EQ(node->getPosition(), Vec2(0, 0));
    frames(30);
    EXPECT_FLOAT_EQ(node->getPositionX(), 60);
    EXPECT_FLOAT_EQ(node->getPositionY(), 7);
    EXPECT_FALSE(std::isnan(node->getPositionX()));
}

TEST_F(ActionTimingTest, ATaggedActionIsFoundUntilItEnds) {
    Action* wait = node->runAction(DelayTime::create(0.1f));
    wait->setTag(1000);
    // 0.1 seconds is 6 frames: the action is still there after 3 and gone after 7.
    frames(3);
    EXPECT_EQ(node->getActionByTag(1000), wait);
    frames(4);
    EXPECT_EQ(node->getActionByTag(1000), nullptr);
}

TEST_F(ActionTimingTest, SpeedScalesTheTimeOfTheActionItRuns) {
    // At double speed the one-second move takes 30 frames, so 15 frames bring it halfway, to 30.
    node->runAction(Speed::create(MoveBy::create(1.0f, {60, 0}), 2));
    frames(15);
    EXPECT_NEAR(node->getPositionX(), 30, 1e-3);
    frames(15);
    EXPECT_FLOAT_EQ(node->getPositionX(), 60);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}
