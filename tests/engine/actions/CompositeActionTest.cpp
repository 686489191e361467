/*
 * Checks how actions built from other actions share out time, order their members and react to
 * being stopped. The tests put an action on the fixture's node, step a known number of frames and
 * then look at positions or at counters that callbacks raise. Durations are chosen against frames
 * of 1/60 s, so 0.25 s is 15 frames and 0.5 s is 30. The later tests stop, replace or destroy
 * things from inside a running callback, where the steps that follow must not run.
 */
#include <functional>

#include "engine/actions/ActionFixture.h"
#include "engine/actions/Actions.h"

using namespace engine;

namespace {

class CompositeActionTest : public ActionFixture {
protected:
    // The callback keeps a reference, so the counter must outlive the action and its clones.
    CallFunc* count(int& calls) {
        return CallFunc::create([&calls] { ++calls; });
    }
};

}  // namespace

TEST_F(CompositeActionTest, ASpawnLastsAsLongAsItsLongestMemberAndRunsInstantMembersAtItsStart) {
    int atStart = 0, afterSpawn = 0;
    // The 0.5 s delay is the longest member, so the spawn ends on frame 30: the move is done at
    // 15, the call after the spawn is still waiting at 29 and comes at 30.
    node->runAction(Sequence::create(
        Spawn::create(count(atStart), MoveBy::create(0.25f, {10, 0}), DelayTime::create(0.5f)), count(afterSpawn)));
    frames(1);
    EXPECT_EQ(atStart, 1);
    frames(14);
    EXPECT_FLOAT_EQ(node->getPositionX(), 10);
    frames(14);
    EXPECT_EQ(afterSpawn, 0);
    frames(1);
    EXPECT_EQ(afterSpawn, 1);
    EXPECT_EQ(atStart, 1);
}

TEST_F(CompositeActionTest, ASequenceStartsEachMemberWhereTheLastLeftTheNode) {
    // Frame 45 is halfway through the move-to. It starts from (100, 0), so its middle is (50, 50);
    // had it taken its start when the sequence began, x would be 0 there.
    node->runAction(Sequence::create(MoveBy::create(0.5f, {100, 0}), MoveTo::create(0.5f, {0, 100})));
    frames(45);
    EXPECT_NEAR(node->getPositionX(), 50, 1e-3);
    EXPECT_NEAR(node->getPositionY(), 50, 1e-3);
    frames(15);
    EXPECT_EQ(node->getPosition(), Vec2(0, 100));
}

TEST_F(CompositeActionTest, InstantMembersOfASequenceRunInOrderInOneStep) {
    std::string order;
    auto note = [&](char c) { return CallFunc::create([&order, c] { order += c; }); };
    node->runAction(Sequence::create({note('a'), note('b'), DelayTime::create(0.1f), note('c'), note('d')}));
    frames(1);
    EXPECT_EQ(order, "ab");
    frames(6);
    EXPECT_EQ(order, "abcd");
}

namespace {
struct RepeatCase {
    const char* name;
    std::function<FiniteTimeAction*(CallFunc*)> make;
    unsigned times;
    int framesToRun;
};

// The two rows with waits last 0.5 s in all, 10 × 0.05 and 5 × 0.1, which is 30 frames and one to
// spare. The rows without a wait must get through all their runs in a single frame.
const RepeatCase kRepeatCases[] = {
    {"a call", [](CallFunc* c) { return c; }, 3, 1},
    {"a sequence of one call", [](CallFunc* c) { return Sequence::create(c); }, 3, 1},
    {"a call and a zero delay", [](CallFunc* c) { return Sequence::create(c, DelayTime::create(0)); }, 4, 1},
    {"a short wait, then a call", [](CallFunc* c) { return Sequence::create(DelayTime::create(0.05f), c); }, 10, 31},
    {"a call, then a wait", [](CallFunc* c) { return Sequence::create(c, DelayTime::create(0.1f)); }, 5, 31},
    {"no runs at all", [](CallFunc* c) { return c; }, 0, 1},
};
}  // namespace

TEST_F(CompositeActionTest, ARepeatRunsItsActionExactlyNTimes) {
    for (const RepeatCase& c : kRepeatCases) {
        SCOPED_TRACE(c.name);
        int calls = 0;
        node->runAction(Repeat::create(c.make(count(calls)), c.times));
        frames(c.framesToRun);
        EXPECT_EQ(calls, static_cast<int>(c.times));
        // Further frames must add no calls once the count is reached.
        frames(10);
        EXPECT_EQ(calls, static_cast<int>(c.times));
        EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    }
}

TEST_F(CompositeActionTest, ARepeatedMoveCoversEveryRunEvenWhenOneFrameSpansSeveral) {
    node->runAction(Repeat::create(MoveBy::create(0.1f, {10, 0}), 3));
    // 0.25 s holds two whole runs of 0.1 s and half of the third: 10 + 10 + 5 = 25.
    frames(1, 0.25f);
    EXPECT_FLOAT_EQ(node->getPositionX(), 25);
    frames(1, 0.25f);
    EXPECT_FLOAT_EQ(node->getPositionX(), 30);
}

TEST_F(CompositeActionTest, ARepeatedThereAndBackEndsWhereItBegan) {
    node->setPosition(5, 5);
    MoveBy* there = MoveBy::create(0.25f, {30, -20});
    node->runAction(Repeat::create(Sequence::create(there, there->reverse()), 5));
    seconds(2.5f);
    EXPECT_NEAR(node->getPositionX(), 5, 1e-4);
    EXPECT_NEAR(node->getPositionY(), 5, 1e-4);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(CompositeActionTest, RepeatForeverCarriesLeftoverTimeIntoTheNextRun) {
    int calls = 0;
    // 0.105 s is 6.3 frames: dropping the leftover would make every run 7 frames long, 8 runs a second.
    node->runAction(RepeatForever::create(Sequence::create(DelayTime::create(0.105f), count(calls))));
    // One second holds nine runs, the ninth ending at 0.945 s; the tenth would end at 1.05 s.
    frames(60);
    EXPECT_EQ(calls, 9);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
}

TEST_F(CompositeActionTest, RepeatForeverOfAZeroLengthActionRunsItOnceAFrame) {
    int calls = 0;
    // A run of no length uses up no time, so carrying leftover time onward could go round without
    // end; one run a frame is the limit.
    node->runAction(RepeatForever::create(Sequence::create(count(calls))));
    frames(5);
    EXPECT_EQ(calls, 5);
}

namespace {
struct StopCase {
    const char* name;
    std::function<void(Node&, Action*)> stop;
};

const StopCase kStopCases[] = {
    {"stopAction", [](Node& n, Action* a) { n.stopAction(a); }},
    {"stopActionByTag", [](Node& n, Action*) { n.stopActionByTag(7); }},
    {"stopAllActions", [](Node& n, Action*) { n.stopAllActions(); }},
    {"removal with clean-up", [](Node& n, Action*) { n.removeFromParentAndCleanup(true); }},
};
}  // namespace

TEST_F(CompositeActionTest, StoppingAnActionDropsItsPendingCallbacks) {
    for (const StopCase& c : kStopCases) {
        SCOPED_TRACE(c.name);
        // A row that removes the node leaves it without a parent, and this puts it back, so rows
        // may stand in any order.
        if (!node->getParent()) scene->addChild(node);
        int calls = 0;
        Action* action =
            node->runAction(Spawn::create(Sequence::create(DelayTime::create(0.1f), count(calls)),
                                          Repeat::create(Sequence::create(DelayTime::create(0.05f), count(calls)), 3)));
        action->setTag(7);
        // Two frames are 0.033 s, before the first callback falls due at 0.05 s, so a call counted
        // later got past the stop.
        frames(2);
        c.stop(*node, action);
        frames(30);
        EXPECT_EQ(calls, 0);
    }
}

TEST_F(CompositeActionTest, AnActionNotYetStartedThatIsStoppedNeverRuns) {
    int calls = 0;
    Action* action = node->runAction(count(calls));
    node->stopAction(action);
    frames(3);
    EXPECT_EQ(calls, 0);
}

TEST_F(CompositeActionTest, ACallbackThatStopsItsOwnSequenceEndsItThere) {
    int calls = 0;
    auto stopAll = CallFunc::create([&] {
        ++calls;
        node->stopAllActions();
    });
    // Neither the next member of the same step nor the other two repeats may run after the stop.
    node->runAction(Repeat::create(Sequence::create(stopAll, count(calls), DelayTime::create(0.1f)), 3));
    frames(30);
    EXPECT_EQ(calls, 1);
}

TEST_F(CompositeActionTest, ACallbackMayRemoveAndDestroyItsOwnNode) {
    int after = 0;
    // Watches the node without keeping it alive; once the callback has cleared the fixture's hold,
    // node must not be used again.
    WeakPtr<Node> weak(node.get());
    node->runAction(Sequence::create(CallFuncN::create([&](Node* self) {
                                         self->removeFromParent();
                                         node = nullptr;  // the last hold but the running step's
                                     }),
                                     count(after)));
    frames(2);
    EXPECT_FALSE(weak);
    EXPECT_EQ(after, 0);
}

TEST_F(CompositeActionTest, ACallbackMayReplaceItsOwnActionWithANewOne) {
    int second = 0;
    node->runAction(Sequence::create(CallFunc::create([&] {
                                         // Stops the sequence whose step is running; the action
                                         // added next must survive that stop and the move must
                                         // never start.
                                         node->stopAllActions();
                                         node->runAction(count(second));
                                     }),
                                     MoveBy::create(1, {50, 0})));
    frames(3);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(node->getPositionX(), 0);
}

TEST_F(CompositeActionTest, RemoveSelfStopsWhatFollowsOnlyWithCleanUp) {
    for (bool cleanup : {true, false}) {
        SCOPED_TRACE(cleanup);
        if (!node->getParent()) scene->addChild(node);
        int after = 0;
        node->runAction(Sequence::create(RemoveSelf::create(cleanup), count(after)));
        frames(1);
        EXPECT_EQ(node->getParent(), nullptr);
        // Without clean-up the sequence goes on in the same frame, though the node has already
        // left its parent.
        EXPECT_EQ(after, cleanup ? 0 : 1);
    }
}

TEST_F(CompositeActionTest, ATargetedActionMovesAnotherNodeInStep) {
    Ptr<Node> other = Node::create();
    scene->addChild(other);
    int done = 0;
    node->runAction(Sequence::create(TargetedAction::create(other, MoveBy::create(0.25f, {10, 0})), count(done)));
    frames(15);
    EXPECT_FLOAT_EQ(other->getPositionX(), 10);
    EXPECT_EQ(node->getPositionX(), 0);
    EXPECT_EQ(done, 1);
}

TEST_F(CompositeActionTest, AClonedSequenceRunsApartFromItsOriginal) {
    Ptr<Node> other = Node::create();
    scene->addChild(other);
    int calls = 0;
    Sequence* original = Sequence::create(MoveBy::create(0.25f, {10, 0}), count(calls), MoveBy::create(0.25f, {0, 5}));
    node->runAction(original);
    frames(5);
    // Cloned five frames into the original's run, the copy must still start from the beginning to
    // reach (10, 5). Its callback raises the same counter, which makes two calls.
    other->runAction(original->clone());
    frames(40);
    EXPECT_EQ(node->getPosition(), other->getPosition());
    EXPECT_FLOAT_EQ(node->getPositionX(), 10);
    EXPECT_FLOAT_EQ(node->getPositionY(), 5);
    EXPECT_EQ(calls, 2);
}
