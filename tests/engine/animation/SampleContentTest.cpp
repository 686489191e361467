/*
 * Plays the sample flower both as a skeleton and as an armature, inside a real player that runs
 * its own scene. The skeleton is checked by a bone's angle and a slot's corners one second into
 * its animation, the armature by its picture and the events it reports. Both are added to the
 * running scene, since waiting on the player is what moves them on.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/animation/Armature.h"
#include "engine/animation/ArmatureAnimation.h"
#include "engine/animation/ArmatureBone.h"
#include "engine/animation/ArmatureDataManager.h"
#include "engine/animation/Bone.h"
#include "engine/animation/SkeletonNode.h"
#include "engine/animation/Slot.h"
#include "engine/scene/Scene.h"
#include "support/Player.h"

using namespace engine;

// What the baker makes of content/sample must play as its sources say.
TEST(SampleContentTest, TheBakedSkeletonAndArmaturePlay) {
    support::Player::Options options;
    options.firstScene = [] { return Scene::create(); };
    support::Player player(options);
    ASSERT_TRUE(player.isReady());
    Scene* scene = player.runningScene();

    SkeletonNode* flower = SkeletonNode::createWithFile("sample/flower/skeleton.json", "sample/flower/skeleton.atlas");
    ASSERT_NE(flower, nullptr);
    scene->addChild(flower);
    flower->setPosition(320, 200);
    ASSERT_NE(flower->setAnimation(0, "sway", true), nullptr);
    player.wait(1);
    EXPECT_NEAR(flower->findBone("stem")->getRotation(), 94, 0.05f) << "the sway's top, a second in";
    // The bloom sits 110 up the stem, now turned 4 degrees left, and leans 2 degrees right itself.
    Rect bloom = flower->findSlot("bloom")->getCorners().toRect();
    float lean = std::cos(degreesToRadians(2));
    // The corners give the level extent of one edge, 96 * cos 2 = 95.94. A box around the leaning
    // picture would be wider, about 99.3.
    EXPECT_NEAR(bloom.size.width, 96 * lean, 0.1f);
    EXPECT_NEAR(bloom.size.height, 96 * lean, 0.1f);
    // Corners are in the scene's space, so the node's place counts: 110 along 94 degrees from
    // (320, 200) is about (312.3, 309.7).
    EXPECT_NEAR(bloom.getMidX(), 320 + 110 * std::cos(degreesToRadians(94)), 2);
    EXPECT_NEAR(bloom.getMidY(), 200 + 110 * std::sin(degreesToRadians(94)), 2);

    ArmatureDataManager* armatures = ArmatureDataManager::getInstance();
    ASSERT_TRUE(armatures->addArmatureFileInfo("sample/flower/flower.ExportJson"));
    Armature* armature = Armature::create("flower");
    ASSERT_NE(armature, nullptr);
    scene->addChild(armature);
    EXPECT_GT(armature->getBone("bloom")->getDisplayRenderNode()->getContentSize().width, 0)
        << "pictures are found beside the file";
    std::vector<std::string> heard;
    armature->getAnimation()->setFrameEventCallFunc(
        [&](Armature*, const std::string& event, int) { heard.push_back(event); });
    armature->getAnimation()->setMovementEventCallFunc([&](Armature*, MovementEventType type, const std::string&) {
        if (type == MovementEventType::LoopComplete) heard.push_back("again");
    });
    armature->getAnimation()->play("nod");
    // Long enough for one whole round of "nod", and short enough that the second round's event has
    // not come yet.
    player.wait(1.25f);
    EXPECT_EQ(heard, (std::vector<std::string>{"nodded", "again"}));
    // The manager is shared by the whole process, and this test has no fixture to clear it away.
    ArmatureDataManager::destroyInstance();
}
