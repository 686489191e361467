/*
 * Plays presses, moves, releases and cancels on tools in a layer and compares the notes that
 * effects, logics and callbacks leave, in order. A press runs the before phase; use then begins
 * when the hold ends or when the finger travels more than ten points, and a release before either
 * is a tap. Adding a tool leaves notes too, so most tests wipe them before the gesture. The
 * manager is a singleton, so tests that loop over cases clear it and register it again for each
 * one.
 */
#include "tools/core/ToolManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/graphics/Sprite.h"
#include "engine/input/Event.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerCustom.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "tools/core/LogicData.h"
#include "tools/core/OperateLogic.h"
#include "tools/core/Tool.h"
#include "tools/core/ToolsTest.h"

namespace tools::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr engine::Vec2 kA{200, 300};
constexpr engine::Vec2 kB{400, 300};
// Lies on no tool, for presses that must miss.
constexpr engine::Vec2 kAway{320, 700};

class ToolManagerTest : public ToolsTest {
protected:
    void SetUp() override {
        ToolsTest::SetUp();
        // Makes the manager's callbacks leave notes such as "begin callback a". A test that sets
        // its own callback loses the note of the one it replaces.
        noteCallbacks();
    }

    // Presses on the tool and holds still until use has begun.
    void holdUntilUse(engine::Vec2 at) {
        press(at);
        // Longer than the hold: the first test finds no use after 0.25 seconds and use after 0.35.
        player->wait(0.35f);
    }

    bool looping() const { return !player->loopingEffects().empty(); }
};

TEST_F(ToolManagerTest, AFingerHeldStillBeginsUseWhenTheHoldEnds) {
    Tool* a = addTool("a", kA);
    notes().calls.clear();
    press(kA);
    player->wait(0.25f);
    EXPECT_THAT(calls(), ElementsAre("before a"));
    // While held, the tool is drawn above the highest z order the manager knows; the end of the
    // gesture puts it back to 1.
    EXPECT_EQ(a->getLocalZOrder(), manager()->getMaxZ() + 1);
    player->wait(0.1f);
    // When the hold starts the use, the using effect comes before the begin callback. When travel
    // starts it, the two are the other way round, as the next test shows.
    EXPECT_THAT(calls(), ElementsAre("before a", "logic down a", "using a", "begin callback a"));
    EXPECT_TRUE(looping());
    release(kA);
    EXPECT_THAT(calls(), ElementsAre("before a", "logic down a", "using a", "begin callback a", "logic up a", "after a",
                                     "end callback a"));
    EXPECT_EQ(a->getLocalZOrder(), 1);
    EXPECT_EQ(manager()->getCurrentTool(), nullptr);
    EXPECT_FALSE(looping());
}

TEST_F(ToolManagerTest, UseBeginsOnTheMoveThatTravelsMoreThanTenPoints) {
    struct Case {
        float travel;
        int steps;
        bool begins;
    };
    // The limit is exclusive: 10.5 points in three moves of 3.5 cross it on the third, while two
    // moves of 5 stop at exactly 10 and begin nothing.
    for (Case c : {Case{10.5f, 3, true}, Case{10, 2, false}}) {
        SCOPED_TRACE(c.travel);
        Tool* a = addTool("a", kA);
        notes().calls.clear();
        engine::Vec2 restingUse = a->getUseSprite()->getPosition();
        press(kA);
        moveBy(kA, {c.travel, 0}, c.steps);
        if (c.begins) {
            EXPECT_THAT(calls(), ElementsAre("before a", "logic down a", "begin callback a", "using a"));
            EXPECT_EQ(a->getUseSprite()->getPosition(), restingUse);  // the crossing move does not move it
            moveTo(kA + engine::Vec2{20, 0});
            EXPECT_EQ(a->getUseSprite()->getPosition(), a->convertToNodeSpace(kA + engine::Vec2{20, 0}));
            // Waits past the end of the hold. Use began by travel, so the hold must not start it
            // again, and the count stays at 1.
            player->wait(0.5f);
            EXPECT_EQ(std::count(notes().calls.begin(), notes().calls.end(), "logic down a"), 1);
        } else {
            EXPECT_THAT(calls(), ElementsAre("before a"));
        }
        release(kA + engine::Vec2{20, 0});
        player->step();
        // The next case adds another tool "a" at the same spot, so the manager has to forget this
        // one and be registered afresh first.
        manager()->clear(true);
        manager()->registerManager(content(), 0);
        a->removeFromParent();
    }
}

TEST_F(ToolManagerTest, AQuickPressWithoutTravelIsATap) {
    addTool("a", kA);
    notes().calls.clear();
    press(kA);
    // Must stay shorter than the hold, or the press would turn into use.
    player->step(3);
    // An offset of {3, 4} is 5 points of travel, half the limit, so the gesture remains a tap.
    moveTo(kA + engine::Vec2{3, 4});
    release(kA + engine::Vec2{3, 4});
    // Outlasts the hold, to show that no use begins after the finger has gone.
    player->wait(0.5f);
    EXPECT_THAT(calls(), ElementsAre("before a", "logic click a", "click callback a", "click a"));
    ASSERT_FALSE(player->soundsPlayed().empty());
    EXPECT_NE(player->soundsPlayed().back().find("click.wav"), std::string::npos);
}

TEST_F(ToolManagerTest, OverlappingToolsGiveTheTouchToTheFirstRegistered) {
    addTool("a", kA);
    addTool("b", kA + engine::Vec2{20, 0});
    notes().calls.clear();
    // The point is 15 from a's position and only 5 from b's, yet a takes the touch: order of
    // registration counts, not distance.
    press(kA + engine::Vec2{15, 0});
    EXPECT_THAT(calls(), ElementsAre("before a"));
}

TEST_F(ToolManagerTest, ARefusedToolIsSentBackAtOnceAndCancelledAtTheNextDown) {
    addTool("a", kA);
    // Returning false refuses the tool. The before effect is then never run, and the after effect
    // follows the refusal directly.
    manager()->setTouchToolCallback([](Tool*) { return false; });
    std::vector<Tool*> cancelled;
    auto* listener = engine::Director::getInstance()->getEventDispatcher()->addCustomEventListener(
        kCancelCurrentToolEvent,
        [&](engine::EventCustom* event) { cancelled.push_back(static_cast<Tool*>(event->getUserData())); });
    notes().calls.clear();
    press(kA);
    EXPECT_THAT(calls(), ElementsAre("not use callback a", "after a"));
    // Lifting the finger and waiting add no notes, so a refused press leaves neither a tap nor a
    // pending hold.
    release(kA);
    player->wait(0.5f);
    EXPECT_THAT(calls(), ElementsAre("not use callback a", "after a"));
    notes().calls.clear();
    // The first "after a" belongs to the cancelling of the tool refused earlier. The other two
    // notes come from this press, which is refused in its turn.
    press(kA);
    ASSERT_EQ(cancelled.size(), 1u);
    EXPECT_EQ(cancelled[0]->getToolTag(), "a");
    EXPECT_THAT(calls(), ElementsAre("after a", "not use callback a", "after a"));
    // The lambda writes to the local vector, so it must not stay in the shared dispatcher.
    engine::Director::getInstance()->getEventDispatcher()->removeEventListener(listener);
}

TEST_F(ToolManagerTest, EffectsNamedNoneOrUnknownAreReportedEachTimeAndChangeNothing) {
    Phases phases;
    // The two cases differ in level: "none" is logged as information, an unknown name as a
    // warning. Both rounds must log, which gives a count of 2 for each.
    phases.before = "none";
    phases.click = "NoSuchEffect";
    addTool("a", kA, phases);
    for (int i = 0; i < 2; ++i) {
        press(kA);
        release(kA);
        player->step();
    }
    EXPECT_EQ(log.count(engine::LogLevel::Info, "无效果"), 2);
    EXPECT_EQ(log.count(engine::LogLevel::Warning, "没有找到名为NoSuchEffect的效果"), 2);
    // The notes were not wiped here, so the list starts with "default a" from adding the tool.
    EXPECT_THAT(calls(),
                ElementsAre("default a", "logic click a", "click callback a", "logic click a", "click callback a"));
}

TEST_F(ToolManagerTest, NamesKeepTheirIndicesAcrossAClear) {
    int using_ = manager()->addUsingEffect("NoteUsing");
    int logic = manager()->addLogic("NoteLogic");
    // The indices handed out before must stay valid, so the clear may drop tools but not the name
    // lists.
    manager()->clear(true);
    EXPECT_EQ(manager()->addUsingEffect("NoteUsing"), using_);
    EXPECT_EQ(manager()->addLogic("NoteLogic"), logic);
    int brandNew = manager()->addUsingEffect("BrandNew");
    // A new name goes to the end of the list, which leaves the earlier indices alone.
    EXPECT_EQ(brandNew, static_cast<int>(manager()->getUsingNames().size()) - 1);
    // An index of -1 gives null and one warning. The index obtained for "none" gives null as well.
    EXPECT_EQ(manager()->getLogic(-1), nullptr);
    EXPECT_EQ(manager()->getLogic(manager()->addLogic("none")), nullptr);
    EXPECT_EQ(log.count(engine::LogLevel::Warning, "无效的逻辑处理下标:-1"), 1);
}

TEST_F(ToolManagerTest, AnActiveToolIsResumedByATouchOnNothingAndEndedByAnotherTool) {
    Phases phases;
    // With this using effect the tool stays active after the finger lifts, where the default one
    // would let it end.
    phases.using_ = "StayActive";
    Tool* a = addTool("a", kA, phases);
    addTool("b", kB);
    holdUntilUse(kA);
    release(kA);
    EXPECT_TRUE(manager()->isActive(a));
    notes().calls.clear();
    // A touch that hits no tool goes to the active one. Its effects run as resumed, and the tool
    // stays active after this release too.
    holdUntilUse(kAway);
    release(kAway);
    EXPECT_THAT(calls(), ElementsAre("before a resumed", "logic down a", "using a resumed", "begin callback a",
                                     "logic up a", "after a resumed", "end callback a"));
    notes().calls.clear();
    // The active tool is ended completely before the before effect of b runs.
    press(kB);
    EXPECT_THAT(calls(), ElementsAre("logic up a", "after a", "before b"));
    EXPECT_FALSE(manager()->isActive(a));
}

TEST_F(ToolManagerTest, ACancelledTouchEndsTheToolEvenBeforeUse) {
    addTool("a", kA);
    notes().calls.clear();
    press(kA);
    // The cancel comes before the hold ends, so "logic up a" is noted without a "logic down a".
    // The wait below shows that the hold is dropped as well.
    cancel(kA);
    player->wait(0.5f);
    EXPECT_THAT(calls(), ElementsAre("before a", "logic up a", "after a", "end callback a"));
}

// However the gesture is dropped while the logic is in use, its sound, particle and timers stop, and nobody
// hears of an end.
TEST_F(ToolManagerTest, ADroppedGestureLeavesNoSoundParticleOrTimerBehind) {
    // Each drop interrupts a use that is already running, by a different route.
    struct Case {
        const char* how;
        std::function<void()> drop;
    };
    const Case cases[] = {
        {"the tool gives up its use", [] { ToolManager::getInstance()->toolExitUse(); }},
        {"a second finger", [this] { press(kAway, 2); }},
        {"the manager is cleared", [] { ToolManager::getInstance()->clear(false); }},
        {"the scene leaves", [] { engine::Director::getInstance()->replaceScene(engine::Scene::create()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        player->step();
        // The case that replaces the scene has to come last: without a content layer there is
        // nothing to register the manager in.
        if (!content()) break;
        manager()->clear(true);
        manager()->registerManager(content(), 0);
        Tool* a = addTool("a", kA);
        // Keeps the logic alive after a drop that frees the tool, so that its particle can still
        // be examined.
        engine::Ptr<OperateLogic> logic = a->getLogic();
        holdUntilUse(kA);
        ASSERT_TRUE(looping());
        ASSERT_TRUE(logic->getParticle() && logic->getParticle()->isVisible());
        notes().calls.clear();
        c.drop();
        player->step(3);
        // Sampled a few steps after the drop. From here on the count must not change, although the
        // finger goes on moving.
        int ticks = notes().ticks;
        // Forty points is well past the travel limit, so a gesture that was still alive would
        // begin use again.
        moveBy(kA, {0, 40}, 4);
        release(kA + engine::Vec2{0, 40});
        player->wait(0.5f);
        EXPECT_FALSE(looping());
        EXPECT_EQ(notes().ticks, ticks);
        // A particle that is gone altogether counts as stopped too.
        EXPECT_TRUE(!logic->getParticle() || !logic->getParticle()->isVisible());
        for (const std::string& call : calls()) {
            EXPECT_NE(call, "logic up a");
            EXPECT_NE(call, "end callback a");
        }
        // Lifts the second finger that one of the cases put down, so that it cannot reach into
        // later gestures.
        release(kAway, 2);
    }
}

// A callback that clears the manager and drops the tool in mid-step ends that step; the tool lives to its end.
TEST_F(ToolManagerTest, ACallbackThatClearsTheManagerEndsTheStep) {
    // Takes the tool from its parent and from the manager while the manager is still working on
    // that tool.
    auto dropEverything = [](Tool* tool) {
        tool->removeFromParent();
        ToolManager::getInstance()->clear(true);
    };
    struct Case {
        const char* path;
        bool drag;
        const char* lastCall;
    };
    // lastCall is the note just before the callback. Normally "click a" would follow the tap and
    // "using a" the drag, so either of them showing up means the step went on.
    for (Case c : {Case{"tap", false, "logic click a"}, Case{"move past ten points", true, "logic down a"}}) {
        SCOPED_TRACE(c.path);
        manager()->clear(true);
        manager()->registerManager(content(), 0);
        addTool("a", kA);
        // Replaces the noting callbacks, so the callback itself leaves no note in these cases.
        manager()->setToolClickCallback(dropEverything);
        manager()->setToolBeginCallback(dropEverything);
        notes().calls.clear();
        press(kA);
        // Two moves of 6 points; the second reaches 12 and begins use.
        if (c.drag) moveBy(kA, {0, 12}, 2);
        release(kA);
        player->wait(0.5f);
        ASSERT_FALSE(calls().empty());
        EXPECT_EQ(calls().back(), c.lastCall);
        EXPECT_EQ(manager()->getCurrentTool(), nullptr);
    }
}

TEST_F(ToolManagerTest, AListenerThatClearsTheManagerAtTheCancelEndsTheTouchDown) {
    addTool("a", kA);
    // Captured by reference: the first press is refused, which leaves a cancel due at the next
    // touch down, and later presses are allowed.
    bool allowed = false;
    manager()->setTouchToolCallback([&](Tool*) { return allowed; });
    press(kA);
    release(kA);
    allowed = true;
    auto* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    auto* listener = dispatcher->addCustomEventListener(
        kCancelCurrentToolEvent, [](engine::EventCustom*) { ToolManager::getInstance()->clear(false); });
    notes().calls.clear();
    // The cancel event fires inside this touch down and its listener clears the manager. Only the
    // old tool's "after a" is noted; there is no "before a", although the tool would now be
    // allowed.
    press(kA);
    player->wait(0.5f);
    EXPECT_THAT(calls(), ElementsAre("after a"));
    EXPECT_EQ(manager()->getCurrentTool(), nullptr);
    EXPECT_FALSE(looping());
    dispatcher->removeEventListener(listener);
}

TEST_F(ToolManagerTest, AToolRefusedAtTheTenPointMoveNeverBeginsUse) {
    addTool("a", kA);
    bool allowed = true;
    manager()->setTouchToolCallback([&](Tool*) { return allowed; });
    notes().calls.clear();
    press(kA);
    // Changed while the finger is down: the callback is asked again when the travel passes ten
    // points, and a refusal there sends the tool back.
    allowed = false;
    moveBy(kA, {0, 11}, 2);
    player->wait(0.5f);
    EXPECT_THAT(calls(), ElementsAre("before a", "not use callback a", "after a"));
    EXPECT_FALSE(looping());
}

TEST_F(ToolManagerTest, AClearForgetsTheScrollFlagOfATrayThatWentAwayMidGesture) {
    // Imitates a tray that raised the flag and never lowered it. After the clear a press must be
    // refused with the same notes as in a manager that was never scrolled.
    manager()->setToolInScroll(true);
    manager()->clear(true);
    manager()->registerManager(content(), 0);
    addTool("a", kA);
    manager()->setTouchToolCallback([](Tool*) { return false; });
    notes().calls.clear();
    press(kA);
    EXPECT_THAT(calls(), ElementsAre("not use callback a", "after a"));
}

TEST_F(ToolManagerTest, RegisteringAgainWithoutClearMovesTheManagerAndKeepsOneListener) {
    addTool("a", kA);
    auto* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    // Counted while the manager is registered once, so an equal count afterwards means that no
    // second listener was added.
    std::size_t listeners = dispatcher->listenerCount();
    // The error is logged, but the call still goes through: the manager moves to the new parent
    // and keeps its tools, so a can be pressed below.
    manager()->registerManager(ui(), 5);
    EXPECT_EQ(log.count(engine::LogLevel::Error, "Assert failed: ToolManager 已注册,要重新注册请先调用clear()"), 1);
    EXPECT_EQ(manager()->getParent(), ui());
    EXPECT_EQ(dispatcher->listenerCount(), listeners);
    notes().calls.clear();
    press(kA);
    EXPECT_THAT(calls(), ElementsAre("before a"));
}

TEST_F(ToolManagerTest, WithoutALayerTheManagerTakesNoToolAndNoTouch) {
    manager()->clear(true);
    Tool* a = makeTool("a", Phases{});
    manager()->registerTool(a);
    EXPECT_TRUE(manager()->getTools().empty());
    // The null arguments show that the check for a layer comes before any use of the touch. This
    // call and registerTool log one warning each.
    EXPECT_FALSE(manager()->toolTouchBegin(nullptr, nullptr));
    EXPECT_EQ(log.count(engine::LogLevel::Warning, "ToolManager 未注册..."), 2);
}

}  // namespace
}  // namespace tools::testing
