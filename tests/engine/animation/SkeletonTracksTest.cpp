/*
 * Plays short animations on the tracks of one skeleton node and reads the arm and the eye after
 * set amounts of time. The fixture puts the node on the stage, the tests set or queue animations
 * on it, and play() or step() moves time on before anything is checked. A track holds one current
 * entry, and higher tracks are applied after lower ones. Time adds up over the calls within a
 * test, so the expected values depend on all the steps before them.
 */
#include <gtest/gtest.h>

#include "engine/animation/AnimationTest.h"
#include "engine/animation/Bone.h"
#include "engine/animation/RegionAttachment.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/animation/SkeletonNode.h"
#include "engine/animation/SkeletonTracks.h"
#include "engine/animation/Slot.h"
#include "engine/animation/TrackEntry.h"

using namespace engine;

namespace {
// An arm that "move" slides 100 to the right in a second and "turn" turns a quarter in half a second;
// "ease" turns it by 100 with quadIn; "blink" fades the eye out; "swap" shows the blue eye, then none.
class SkeletonTracksTest : public engine::testing::AnimationTest {
protected:
    void SetUp() override {
        AnimationTest::SetUp();
        std::string file = writeSkeleton(
            R"({"name": "root"}, {"name": "arm", "parent": "root", "x": 10})",
            R"({"name": "eye", "bone": "root", "attachment": "red"})",
            R"("default": {"eye": {"red": {"kind": "region", "size": [4, 4]},
                                   "blue": {"kind": "region", "size": [4, 4]}}})",
            R"("move": {"bones": {"arm": {"translate": [{"time": 0, "value": [0, 0]}, {"time": 1, "value": [100, 0]}]}}},
               "turn": {"bones": {"arm": {"rotate": [{"time": 0, "value": 0}, {"time": 0.5, "value": 90}]}}},
               "ease": {"bones": {"arm": {"rotate": [{"time": 0, "value": 0, "ease": "quadIn"},
                                                     {"time": 1, "value": 100}]}}},
               "blink": {"slots": {"eye": {"color": [{"time": 0, "value": "#ffffffff"},
                                                     {"time": 0.5, "value": "#ffffff00"}]}}},
               "swap": {"slots": {"eye": {"attachment": [{"time": 0, "value": "blue"}, {"time": 0.5, "value": null}]}}})");
        node = SkeletonNode::createWithFile(file, writeStandardAtlas());
        // A fatal failure in SetUp keeps the test body from running, so the tests use arm and eye
        // without checking them.
        ASSERT_NE(node, nullptr);
        stage()->addChild(node);
        arm = node->findBone("arm");
        eye = node->findSlot("eye");
    }

    // An empty track gives an empty name and not a failure.
    std::string playing(int track) const {
        TrackEntry* entry = node->getCurrent(track);
        return entry ? entry->animation->getName() : "";
    }

    SkeletonNode* node = nullptr;
    Bone* arm = nullptr;
    Slot* eye = nullptr;
};

// At 100 a second the arm moves 0.05 in half a millisecond, so a single frame too many or too few
// would show.
constexpr float kSlack = 0.05f;
}  // namespace

TEST_F(SkeletonTracksTest, AQueuedAnimationTakesOverWhenTheOneBeforeEnds) {
    ASSERT_NE(node->setAnimation(0, "move", false), nullptr);
    ASSERT_NE(node->addAnimation(0, "turn", false, 0), nullptr);
    EXPECT_FLOAT_EQ(arm->getX(), 10) << "nothing moves inside the call";

    play(0.5f);
    EXPECT_EQ(playing(0), "move");
    // Translate keys add to the setup position: 10 + 0.5 * 100 = 60.
    EXPECT_NEAR(arm->getX(), 60, kSlack);
    // Now 1.25 seconds in. The move ended at 1, so the turn has had 0.25 of its 0.5 seconds and
    // stands at 45. A delay of 0 means waiting for that end.
    play(0.75f);
    EXPECT_EQ(playing(0), "turn");
    EXPECT_NEAR(arm->getRotation(), 45, kSlack) << "a quarter second into the turn";
    EXPECT_NEAR(arm->getX(), 110, kSlack) << "what the turn does not key stays where the move left it";
    play(1);
    EXPECT_NEAR(arm->getRotation(), 90, kSlack) << "a finished animation holds its end";
    EXPECT_TRUE(node->getCurrent(0)->isComplete());
}

TEST_F(SkeletonTracksTest, LoopsWrapAndWhatIsQueuedWaitsForTheEndOfThePass) {
    node->setAnimation(0, "move", true);
    play(1.5f);
    EXPECT_NEAR(arm->getX(), 60, kSlack) << "half way through the second pass";

    // Queued at 1.5 seconds, in the middle of the second pass. At 1.75 the move still runs, the
    // pass ends at 2, and at 2.25 the turn is a quarter second in.
    node->addAnimation(0, "turn", false, 0);
    play(0.25f);
    EXPECT_EQ(playing(0), "move");
    EXPECT_NEAR(arm->getX(), 85, kSlack);
    play(0.5f);
    EXPECT_EQ(playing(0), "turn");
    EXPECT_NEAR(arm->getRotation(), 45, kSlack);
}

TEST_F(SkeletonTracksTest, DelaysCountFromTheStartOfTheEntryBeforeOrOnAnEmptyTrackFromNow) {
    node->setAnimation(0, "move", true);
    // A delay above 0 cuts into the loop at 0.25 seconds, without waiting for its pass to end.
    node->addAnimation(0, "turn", false, 0.25f);
    play(0.5f);
    EXPECT_EQ(playing(0), "turn");
    EXPECT_NEAR(arm->getRotation(), 45, kSlack);

    node->clearTrack(0);
    EXPECT_EQ(node->getCurrent(0), nullptr);
    node->addAnimation(1, "turn", false, 0.5f);
    // Clearing a track leaves the pose as it was, so the old 45 degrees are wiped here or the last
    // check could pass without the new turn.
    arm->setRotation(0);
    play(0.25f);
    EXPECT_FLOAT_EQ(arm->getRotation(), 0) << "still waiting";
    play(0.5f);
    EXPECT_NEAR(arm->getRotation(), 45, kSlack);
}

TEST_F(SkeletonTracksTest, HigherTracksSetLastAndKeysEase) {
    node->setAnimation(0, "turn", true);
    node->setAnimation(1, "ease", false);
    play(0.5f);
    // The turn is just at its wrap here, near 0 or 90, so 25 can only come from the ease: 0.5 *
    // 0.5 * 100.
    EXPECT_NEAR(arm->getRotation(), 25, 0.5f) << "track 1 wins; quadIn is a quarter of the way at half time";

    node->clearTrack(1);
    // Track 0 kept running beneath: 0.75 seconds is a quarter second into its second pass.
    play(0.25f);
    EXPECT_NEAR(arm->getRotation(), 45, 1) << "track 0 shows again";

    EXPECT_EQ(node->setAnimation(0, "dance", true), nullptr);
    EXPECT_TRUE(warned({"dance"}));
    EXPECT_EQ(playing(0), "turn");
    // Tracks count from 0, so kMaxTracks is the first number past the end.
    EXPECT_EQ(node->setAnimation(SkeletonTracks::kMaxTracks, "turn", true), nullptr);
}

TEST_F(SkeletonTracksTest, SlotAlphaFromCodeStaysUntilAColourKeyOrTheSetupPose) {
    eye->setAlpha(0);
    node->setAnimation(0, "move", true);
    play(0.5f);
    EXPECT_FLOAT_EQ(eye->getAlpha(), 0) << "an animation that keys no colour leaves it";

    node->setAnimation(1, "blink", false);
    play(0.25f);
    EXPECT_NEAR(eye->getAlpha(), 0.5f, 0.02f) << "the colour key replaces it";
    play(0.5f);
    // The blink ended at 0.5 seconds but stays on its track, so the next step writes its last
    // alpha over this value.
    eye->setAlpha(0.7f);
    step();
    EXPECT_FLOAT_EQ(eye->getAlpha(), 0) << "a finished animation still holds its last key";

    node->clearTrack(1);
    eye->setAlpha(0.7f);
    play(0.5f);
    EXPECT_FLOAT_EQ(eye->getAlpha(), 0.7f);
    node->setToSetupPose();
    EXPECT_FLOAT_EQ(eye->getAlpha(), 1);
}

TEST_F(SkeletonTracksTest, AttachmentKeysHoldUntilTheNextKeyAndNullShowsNothing) {
    node->setAnimation(0, "swap", false);
    play(0.25f);
    ASSERT_NE(eye->getAttachment(), nullptr);
    EXPECT_EQ(eye->getAttachment()->getName(), "blue");
    play(0.5f);
    EXPECT_EQ(eye->getAttachment(), nullptr);
    // The swap is still on its track, so the setup attachment is read before another step can key
    // it away.
    node->setSlotsToSetupPose();
    ASSERT_NE(eye->getAttachment(), nullptr);
    EXPECT_EQ(eye->getAttachment()->getName(), "red");
}
