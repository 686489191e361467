/*
 * Checks that a canvas shown as a bone's display takes paint at the spot where the user sees it. A
 * world point is first divided out of the armature's transform, then out of the bone's place and
 * turn, to reach a canvas pixel. The fixture builds a one-picture doll from files and hangs a
 * canvas on its bone; the tests compare both the canvas and the rendered screen. Transforms that
 * cannot be inverted, and a hidden canvas, are the edge cases.
 */
#include "scribble/ScribbleArmatureNode.h"

#include <gtest/gtest.h>

#include "engine/animation/Armature.h"
#include "engine/animation/ArmatureBone.h"
#include "engine/animation/ArmatureDataManager.h"
#include "engine/graphics/RenderTexture.h"
#include "scribble/CanvasTest.h"

using engine::Vec2;
using scribble::Scribble;
using scribble::ScribbleArmatureNode;

namespace {

// The centre of the 320 x 480 screen area read back below.
constexpr Vec2 kArmatureAt{160, 240};

class ScribbleArmatureNodeTest : public scribble::testing::CanvasTest {
protected:
    // The manager is a singleton; destroying it keeps the doll loaded by one test out of the next.
    void TearDown() override { engine::ArmatureDataManager::destroyInstance(); }

    // A "body" bone at (30, 20) turned a quarter counter-clockwise, on an armature at (160, 240).
    engine::Armature* armature() {
        solidPicture("body.png", 10, kBlue);
        text("doll.ExportJson", R"({"format": "armature", "version": 1, "armatures": [{"name": "doll",
            "bones": [{"name": "root"}, {"name": "body", "parent": "root", "x": 30, "y": 20, "rotation": 90,
                       "displays": [{"image": "body.png"}]}], "movements": []}]})");
        EXPECT_TRUE(engine::ArmatureDataManager::getInstance()->addArmatureFileInfo("doll.ExportJson"));
        engine::Armature* doll = engine::Armature::create("doll");
        doll->setPosition(kArmatureAt);
        scene()->addChild(doll);
        return doll;
    }

    // Set up as the armature logics do: the bone's display 0, painting red with a 4 x 4 brush.
    ScribbleArmatureNode* boneCanvas(engine::Armature* doll) {
        ScribbleArmatureNode* node = ScribbleArmatureNode::create({32, 32});
        node->useBrush(solidPicture("dot.png", 4, kRed), Scribble::Paint);
        node->useTarget(solidPicture("red.png", 32, kRed));
        // The transform is handed over as a value of this moment, so the doll must already be
        // placed and in the scene, as armature() leaves it.
        node->setArmatureTransform(doll->getNodeToWorldTransform());
        engine::ArmatureBone* bone = doll->getBone("body");
        bone->addDisplay(node, 0);
        bone->changeDisplayWithIndex(0);
        node->setBone(bone);
        return node;
    }
};

TEST_F(ScribbleArmatureNodeTest, WorldPointsAreDividedOutOfTheArmaturesPlaceAndScale) {
    ScribbleArmatureNode* node = ScribbleArmatureNode::create({32, 32});
    // Scale 2 at (100, 50): (140 - 100) / 2 = 20 and (70 - 50) / 2 = 10.
    node->setArmatureTransform({2, 0, 0, 2, 100, 50});
    EXPECT_EQ(node->positionInArmature({140, 70}), (Vec2{20, 10}));
    // With an x scale of 0 there is nothing to divide by, so the result is empty.
    node->setArmatureTransform({0, 0, 0, 2, 100, 50});
    EXPECT_FALSE(node->positionInArmature({140, 70}).has_value());
}

TEST_F(ScribbleArmatureNodeTest, PaintLandsWhereTheBoneShowsTheCanvas) {
    engine::Armature* doll = armature();
    ScribbleArmatureNode* node = boneCanvas(doll);
    // Canvas point (24, 20) is (8, 4) from its centre, turned a quarter: (-4, 8) from the bone.
    Vec2 world = kArmatureAt + Vec2{30, 20} + Vec2{-4, 8};
    // The world point works out at (186, 268). The 4 x 4 dab around canvas point (24, 20) covers x
    // 22..26 and y 18..22.
    node->paint(world);
    auto canvas = pixels(node->getCanvas());
    EXPECT_COLOUR(at(canvas, {23.5f, 19.5f}), kRed);
    // The same point with x and y swapped must stay clear.
    EXPECT_COLOUR(at(canvas, {19.5f, 23.5f}), kClear);

    auto screen = player().readPixels({0, 0, 320, 480});
    ASSERT_TRUE(screen);
    EXPECT_COLOUR(at(screen, world), kRed);
    // Turning (8, 4) a quarter gives (-4, 8); red at (4, 8) would mean the canvas was mirrored
    // instead.
    EXPECT_NE(at(screen, kArmatureAt + Vec2{30, 20} + Vec2{4, 8}), kRed);
}

TEST_F(ScribbleArmatureNodeTest, ATransformWithoutScalePaintsNothing) {
    engine::Armature* doll = armature();
    ScribbleArmatureNode* node = boneCanvas(doll);
    // The y scale is 0, so neither the dab nor the stroke can be mapped back to the canvas.
    node->setArmatureTransform({1, 0, 0, 0, 0, 0});
    node->paint(kArmatureAt + Vec2{30, 20});
    node->paint(kArmatureAt, kArmatureAt + Vec2{30, 20});
    EXPECT_COLOUR(at(pixels(node->getCanvas()), {16, 16}), kClear);
}

TEST_F(ScribbleArmatureNodeTest, AHiddenBoneCanvasGetsScaleNothingAtItsNextUpdate) {
    ScribbleArmatureNode* node = ScribbleArmatureNode::create({32, 32});
    node->setVisible(false);
    node->updateTransform();
    EXPECT_EQ(node->getScaleX(), 0);
    EXPECT_EQ(node->getScaleY(), 0);
}

}  // namespace
