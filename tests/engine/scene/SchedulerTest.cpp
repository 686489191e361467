/*
 * Drives a Scheduler by hand in frames of 0.25 s and checks when its callbacks run. The tests
 * build their own scheduler, so no timer leaks from one to the next, and they share only the
 * address of target. Callbacks count or record their runs, and the counts are compared after
 * chosen updates. Later tests change the schedule from within a callback, while the scheduler is
 * still walking its timers.
 */
#include "engine/scene/Scheduler.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using engine::Scheduler;

namespace {
// A quarter is exact in binary, so two frames add up to exactly 0.5 with no rounding to blur a due
// time.
constexpr float kFrame = 0.25f;
int target;  // any address can own timers
}  // namespace

TEST(SchedulerTest, FirstTickComesAfterOneIntervalAndRepeatCountsTheRest) {
    Scheduler scheduler;
    int calls = 0;
    // Repeat 2 means two calls after the first, three in all. The 21 updates cover 5.25 s, room
    // for ten ticks, so stopping at 3 is the count's doing.
    scheduler.schedule([&](float) { ++calls; }, &target, 0.5f, 2, 0.0f, false, "tick");
    scheduler.update(kFrame);
    EXPECT_EQ(calls, 0);
    for (int i = 0; i < 20; ++i) scheduler.update(kFrame);
    EXPECT_EQ(calls, 3);
    EXPECT_FALSE(scheduler.isScheduled("tick", &target));
}

TEST(SchedulerTest, ZeroDelayOnceFiresOnTheNextUpdateNotInsideTheCall) {
    Scheduler scheduler;
    int calls = 0;
    scheduler.schedule([&](float) { ++calls; }, &target, 0.0f, 0, 0.0f, false, "once");
    EXPECT_EQ(calls, 0);
    scheduler.update(kFrame);
    scheduler.update(kFrame);
    EXPECT_EQ(calls, 1);
}

TEST(SchedulerTest, SchedulingAKeyAgainLeavesOneTimer) {
    Scheduler scheduler;
    int first = 0, second = 0;
    scheduler.schedule([&](float) { ++first; }, &target, 0.0f, false, "key");
    scheduler.schedule([&](float) { ++second; }, &target, 0.0f, false, "key");
    scheduler.update(kFrame);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST(SchedulerTest, CallbacksMayUnscheduleOrRescheduleThemselves) {
    Scheduler scheduler;
    int calls = 0;
    scheduler.schedule(
        [&](float) {
            ++calls;
            scheduler.unschedule("self", &target);
            // Unscheduling a key that was not set must be harmless, even in the middle of a pass.
            scheduler.unschedule("absent", &target);
            // The inner lambda refers to calls in the test body, not to the outer callback, so it
            // may outlive it. The second update then adds 10 to 1; a surviving "self" would make
            // it 12.
            scheduler.schedule([&](float) { calls += 10; }, &target, 0.0f, 0, 0.0f, false, "later");
        },
        &target, 0.0f, false, "self");
    scheduler.update(kFrame);
    EXPECT_EQ(calls, 1);  // the timer added inside the pass waits for the next one
    scheduler.update(kFrame);
    EXPECT_EQ(calls, 11);
}

TEST(SchedulerTest, ACallbackMayDestroyWhatItCaptures) {
    Scheduler scheduler;
    auto owned = std::make_shared<int>(7);
    int seen = 0;
    scheduler.schedule(
        [&, owned](float) {
            seen = *owned;
            scheduler.unscheduleAllForTarget(&target);  // destroys this very callback's stored copy
        },
        &target, 0.0f, false, "k");
    // The callback's copy is now the sole owner of the int, which is why the callback reads it
    // before unscheduling.
    owned.reset();
    scheduler.update(kFrame);
    EXPECT_EQ(seen, 7);
}

TEST(SchedulerTest, PausedTargetsWaitAndUpdatesRunByPriority) {
    Scheduler scheduler;
    std::vector<int> order;
    int other;
    // Added in the reverse of priority order, so a scheduler that ran by insertion would give 2
    // before 1.
    scheduler.scheduleUpdate([&](float) { order.push_back(2); }, &other, 5, false);
    scheduler.scheduleUpdate([&](float) { order.push_back(1); }, &target, -5, false);
    scheduler.schedule([&](float) { order.push_back(3); }, &target, 0.0f, false, "t");
    // Holds back both the update and the timer of target, while the other target's update still
    // runs.
    scheduler.pauseTarget(&target);
    scheduler.update(kFrame);
    EXPECT_EQ(order, std::vector<int>({2}));
    scheduler.resumeTarget(&target);
    order.clear();
    scheduler.update(kFrame);
    EXPECT_EQ(order, std::vector<int>({1, 2, 3}));
}
