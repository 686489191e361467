/*
 * Checks that UtilSet's delayed calls run once, after their own delay, and end with their owner if
 * they have one. Calls without an owner are registered on the scheduler under numbered keys, which
 * the fixture rebuilds to look them up. Time passes only through the fixture's steps and waits.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/EngineFixture.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scheduler.h"
#include "framework/helpers/UtilSet.h"

using framework::UtilSet;

namespace {

class UtilSetDelayTest : public EngineFixture {
protected:
    // Spells out the key as the utility set builds it, so a changed prefix or target there has to
    // be followed here.
    static bool scheduled(int number) {
        return engine::Director::getInstance()->getScheduler()->isScheduled("di_key" + std::to_string(number),
                                                                            UtilSet::getInstance());
    }
    // The counter lives for the whole program, so the first key of a test is wherever earlier tests left it.
    static int firstScheduledKey() {
        // Returns the lowest number still scheduled, or -1 if none of the first 10000 is. A call
        // left pending by an earlier test would be found first, so tests should let theirs run
        // out.
        for (int number = 0; number < 10000; ++number) {
            if (scheduled(number)) return number;
        }
        return -1;
    }
};

TEST_F(UtilSetDelayTest, EachCallHasItsOwnNumberedKeyAndRunsOnceAfterItsDelay) {
    int calls[3] = {0, 0, 0};
    // The delays are 0.5, 1.0 and 1.5, and the index is copied into each callback.
    for (int i = 0; i < 3; ++i)
        UtilSet::getInstance()->delayInvoked(0.5f * (i + 1), [&calls, i](float) { ++calls[i]; });
    int first = firstScheduledKey();
    ASSERT_GE(first, 0);
    EXPECT_TRUE(scheduled(first + 1));
    EXPECT_TRUE(scheduled(first + 2));

    // After 0.4 nothing has run, after 0.6 only the first call, and after 2.6 all three, each
    // still counted once. Their keys are gone by then.
    wait(0.4f);
    EXPECT_EQ(calls[0], 0);
    wait(0.2f);
    EXPECT_EQ(calls[0], 1);
    EXPECT_EQ(calls[1], 0);
    wait(2.0f);
    EXPECT_EQ(calls[0], 1);
    EXPECT_EQ(calls[1], 1);
    EXPECT_EQ(calls[2], 1);
    EXPECT_FALSE(scheduled(first));
    EXPECT_FALSE(scheduled(first + 2));
}

TEST_F(UtilSetDelayTest, PlainCallOutlivesTheSceneThatAskedForIt) {
    int calls = 0;
    UtilSet::getInstance()->delayInvoked(0.5f, [&calls](float) { ++calls; });
    // The call is registered with the utility set and not with the scene, so replacing the scene
    // does not cancel it.
    director()->replaceScene(engine::Scene::create());
    wait(1.0f);
    EXPECT_EQ(calls, 1);
}

TEST_F(UtilSetDelayTest, OwnerBoundCallRunsOnlyWhileItsOwnerLives) {
    int kept = 0, dropped = 0;
    auto* stays = engine::Layer::create();
    auto* goes = engine::Layer::create();
    scene->addChild(stays);
    scene->addChild(goes);
    UtilSet::getInstance()->delayInvoked(0.5f, stays, [&kept](float) { ++kept; });
    UtilSet::getInstance()->delayInvoked(0.5f, goes, [&dropped](float) { ++dropped; });
    // Lets a frame pass with both owners in the scene, so the removal hits a call that is already
    // waiting.
    step();
    goes->removeFromParent();
    wait(1.0f);
    EXPECT_EQ(kept, 1);
    EXPECT_EQ(dropped, 0);
}

}  // namespace
