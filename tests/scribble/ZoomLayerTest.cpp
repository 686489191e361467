/*
 * Drives a ZoomLayer with simulated taps, drags and pinches and checks the scale, position and
 * touch marker of the node it zooms. The fixture puts a 200 x 200 target in a layer at (100, 100),
 * so gestures around kCentre meet the middle of the target.
 */
#include "scribble/ZoomLayer.h"

#include <gtest/gtest.h>

#include <cmath>

#include "scribble/CanvasTest.h"

using engine::Vec2;
using scribble::ZoomLayer;

namespace {

class ZoomLayerTest : public scribble::testing::CanvasTest {
protected:
    ZoomLayerTest() {
        target = engine::Node::create();
        target->setContentSize({200, 200});
        layer = ZoomLayer::create(target);
        scene()->addChild(layer);
        layer->setPosition(100, 100);
    }
    // The layer leaves its touch marker in the target's user data: 1 after a tap, null after a
    // drag.
    void* marker() const { return target->getUserData(); }

    engine::Node* target = nullptr;
    ZoomLayer* layer = nullptr;
    static constexpr Vec2 kCentre{200, 200};
};

TEST_F(ZoomLayerTest, AtScaleOneADragMovesNothingAndClearsTheTouchMarkerThatATapLeaves) {
    player().tap(kCentre);
    EXPECT_EQ(marker(), reinterpret_cast<void*>(1));
    player().drag(kCentre, {260, 150});
    EXPECT_EQ(marker(), nullptr);
    EXPECT_EQ(target->getPosition(), (Vec2{0, 0}));
    EXPECT_EQ(layer->getOffset(), (Vec2{0, 0}));
}

TEST_F(ZoomLayerTest, APinchZoomsBetweenOneAndFourTimesAndAZoomedDragStaysOverTheLayer) {
    // The fingers end 9 times as far apart, so the scale has to stop at the maximum; the reverse
    // pinch below asks for a ninth and stops at the minimum.
    player().pinch(kCentre, 20, 180);
    EXPECT_FLOAT_EQ(target->getScale(), ZoomLayer::kMaxScale);
    player().drag(kCentre, {kCentre.x + 150, kCentre.y});
    engine::Rect box = target->getBoundingBox();
    // However far the drag goes, the zoomed target must still cover 0 to 200, with a hundredth
    // allowed for rounding.
    EXPECT_LE(box.getMinX(), 0.01f);
    EXPECT_GE(box.getMaxX(), 199.99f);
    player().pinch(kCentre, 180, 20);
    EXPECT_FLOAT_EQ(target->getScale(), ZoomLayer::kMinScale);
}

TEST_F(ZoomLayerTest, TwoFingersThatLandedOnOnePointKeepTheScaleUntilTheyHaveMoved) {
    // Three moves: apart from nothing, then twice and one and a half times as far apart.
    player().pinch(kCentre, 0, 30, 3 * support::Player::kFrame);
    EXPECT_TRUE(std::isfinite(target->getScale()));
    // The distances are 10, 20 and 30. The first has no earlier distance to be divided by and is
    // skipped, which leaves 2 x 1.5 = 3.
    EXPECT_NEAR(target->getScale(), 3, 0.01);
    EXPECT_EQ(ZoomLayer::create(nullptr), nullptr);
}

TEST_F(ZoomLayerTest, APinchOverANodeOfNoSizeOrOneTakenAwayLeavesItAsItWas) {
    target->removeFromParent();
    player().pinch(kCentre, 20, 180);
    EXPECT_EQ(target->getScale(), 1);
    layer->removeFromParent();
    // A new node has no size, so a pinch must leave its anchor and position alone too.
    engine::Node* empty = engine::Node::create();
    scene()->addChild(ZoomLayer::create(empty));
    player().pinch(kCentre, 20, 180);
    EXPECT_EQ(empty->getScale(), 1);
    EXPECT_EQ(empty->getAnchorPoint(), (Vec2{0, 0}));
    EXPECT_EQ(empty->getPosition(), (Vec2{0, 0}));
}

}  // namespace
