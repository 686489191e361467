// The voting show's people in the baked pack: the compere's two looped animations start and end in her setup
// pose (the show sets that pose before each of them, so any difference would jump), talking shows her mouth
// moving, and the five contestants are pictures of one size, so that the one centre line the show gives them
// stands them all on one floor.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Bone.h"
#include "engine/animation/Skeleton.h"
#include "engine/animation/SkeletonAnimation.h"
#include "engine/animation/SkeletonData.h"
#include "engine/animation/SkeletonNode.h"
#include "engine/animation/Slot.h"
#include "engine/core/Ptr.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Scene.h"
#include "support/Player.h"

namespace {

constexpr const char* kSkeleton = "animation/compere/skeleton.json";
constexpr const char* kAtlas = "animation/compere/skeleton.atlas";
// The talking test looks at an animation once per 1/60 s, so a picture swap shorter than that can
// fall between two looks.
constexpr float kSample = 1.0f / 60;

// Every bone's world transform and what every slot shows: all that a pose puts on screen but colours.
struct Pose {
    std::vector<engine::AffineTransform> bones;
    // Borrowed pointers, compared by address and not by content, so the two poses compared must
    // come from the same skeleton data.
    std::vector<const engine::Attachment*> shown;
};

// Applying an animation sets the bones' local values; the world transforms are brought up to date
// here before they are read. Without that call a pose would hold the transforms of an earlier one.
Pose poseOf(engine::Skeleton& skeleton) {
    skeleton.updateWorldTransform();
    Pose pose;
    for (const auto& bone : skeleton.getBones()) pose.bones.push_back(bone->getWorldTransform());
    for (const auto& slot : skeleton.getSlots()) pose.shown.push_back(slot->getAttachment());
    return pose;
}

// On a mismatch the count check leaves this function, not the calling test; it also keeps the loop
// from indexing past the end of b.
void expectSamePose(const Pose& a, const Pose& b, const std::string& when) {
    ASSERT_EQ(a.bones.size(), b.bones.size());
    for (size_t i = 0; i < a.bones.size(); ++i) {
        const engine::AffineTransform& m = a.bones[i];
        const engine::AffineTransform& n = b.bones[i];
        for (auto [x, y] : {std::pair{m.a, n.a}, {m.b, n.b}, {m.c, n.c}, {m.d, n.d}, {m.tx, n.tx}, {m.ty, n.ty}}) {
            // A difference of 0.0005 passes and one of 0.002 fails, for the scale and rotation
            // terms as for the positions.
            EXPECT_NEAR(x, y, 1e-3) << "bone " << i << " " << when;
        }
    }
    EXPECT_EQ(a.shown, b.shown) << when;
}

class PackVoteCastTest : public ::testing::Test {
protected:
    // A fatal failure here makes gtest skip the test body, so the tests use compere without
    // checking it again.
    void SetUp() override {
        support::Player::Options options;
        options.firstScene = [] { return engine::Scene::create(); };
        player = std::make_unique<support::Player>(options);
        ASSERT_TRUE(player->isReady());
        compere = engine::Ptr<engine::SkeletonNode>{engine::SkeletonNode::createWithFile(kSkeleton, kAtlas)};
        ASSERT_TRUE(compere) << kSkeleton << ": is the pack baked?";
    }

    engine::Skeleton& skeleton() { return *compere->getSkeleton(); }

    // Declared before compere and so destroyed after it: the node is released while the player
    // still exists.
    std::unique_ptr<support::Player> player;
    engine::Ptr<engine::SkeletonNode> compere;
};

class PackVoteCompereLoopTest : public PackVoteCastTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(PackVoteCompereLoopTest, LoopsFromHerSetupPoseBackToIt) {
    const engine::SkeletonAnimation* animation = compere->getSkeletonData()->findAnimation(GetParam());
    ASSERT_NE(animation, nullptr) << GetParam();
    ASSERT_GT(animation->getDuration(), 0);
    skeleton().setToSetupPose();
    Pose setup = poseOf(skeleton());
    for (float time : {0.0f, animation->getDuration()}) {
        // An animation writes just what it has keys for. Without this reset, what the pass at time
        // 0 left behind would still be there at the end time and be blamed on it.
        skeleton().setToSetupPose();
        animation->apply(skeleton(), time);
        expectSamePose(setup, poseOf(skeleton()), GetParam() + " at " + std::to_string(time) + " s");
    }
}

INSTANTIATE_TEST_SUITE_P(CompereAnimations, PackVoteCompereLoopTest, ::testing::Values("daiji", "2"));

TEST_F(PackVoteCastTest, TalkingOpensHerMouthWhileAtRestItStaysShut) {
    skeleton().setToSetupPose();
    const std::vector<const engine::Attachment*> setup = poseOf(skeleton()).shown;
    auto slotsChangedBy = [&](const std::string& name) {
        const engine::SkeletonAnimation* animation = compere->getSkeletonData()->findAnimation(name);
        std::vector<bool> changed(setup.size(), false);
        // An animation that is not found counts as changing nothing, so a missing "2" fails the
        // expectation below.
        if (!animation) return changed;
        for (float time = 0; time <= animation->getDuration(); time += kSample) {
            skeleton().setToSetupPose();
            animation->apply(skeleton(), time);
            const auto& slots = skeleton().getSlots();
            // Once a slot has differed it stays marked, even if later samples match the setup pose
            // again.
            for (size_t i = 0; i < slots.size(); ++i) changed[i] = changed[i] || slots[i]->getAttachment() != setup[i];
        }
        return changed;
    };
    std::vector<bool> talking = slotsChangedBy("2");
    std::vector<bool> resting = slotsChangedBy("daiji");
    bool talks = false;
    // A slot that changes in both animations proves nothing about talking: true in both gives
    // false here, while true for "2" and false for "daiji" gives true.
    for (size_t i = 0; i < setup.size(); ++i) talks = talks || (talking[i] && !resting[i]);
    EXPECT_TRUE(talks) << "\"2\" shows nothing that \"daiji\" does not: no mouth moves";
}

TEST_F(PackVoteCastTest, TheFiveContestantsArePicturesOfOneSize) {
    engine::Size first;
    for (int i = 1; i <= 5; ++i) {
        std::string picture = "content/vote/p" + std::to_string(i) + ".png";
        engine::Ptr<engine::Sprite> contestant{engine::Sprite::create(picture)};
        ASSERT_TRUE(contestant) << picture;
        // The first picture sets the measure, so its own two checks hold by themselves; p2 to p5
        // are what is really tested.
        if (i == 1) first = contestant->getContentSize();
        EXPECT_EQ(contestant->getContentSize().width, first.width) << picture;
        EXPECT_EQ(contestant->getContentSize().height, first.height) << picture;
    }
}

}  // namespace
