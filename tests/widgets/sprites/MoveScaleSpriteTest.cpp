/*
 * Exercises MoveScaleSprite, a picture that one finger drags and two fingers scale and turn. The
 * first finger has to land on the picture and becomes its anchor point, and later movement works
 * around that pivot. On release the sprite compares itself with its active rectangle and shrinks
 * away when it lies wholly outside. The layer underneath shows which touches were not claimed.
 */
#include "widgets/sprites/MoveScaleSprite.h"

#include <gtest/gtest.h>

#include <cmath>

#include "widgets/TouchSpriteTest.h"
#include "widgets/touch/TouchLayer.h"

using engine::Rect;
using engine::Vec2;
using widgets::MoveScaleSprite;

namespace {

constexpr Vec2 kAt{320, 480};  // the picture covers 270..370 across and 430..530 up

class MoveScaleSpriteTest : public widgets_test::TouchSpriteTest {
protected:
    // The active rectangle is set to 640 x 960 here, so a release in most tests does not start the
    // shrinking; the test about that sets a smaller one.
    MoveScaleSpriteTest() {
        auto* below = widgets::TouchLayer::create({640, 960}, {0, 0, 0, 0});
        below->setPosition(320, 480);
        below->setTouchEventCallBack([this](widgets::TouchLayer*, widgets::TouchLayer::TouchEventType type) {
            heardBelow += type == widgets::TouchLayer::BEGAN;
        });
        scene()->addChild(below, -1);
        sprite = MoveScaleSprite::create(solid("garment.png", 100, 100));
        sprite->setPosition(kAt);
        sprite->setActiveRect({0, 0, 640, 960});
        scene()->addChild(sprite);
    }

    engine::Ptr<MoveScaleSprite> sprite;
    int heardBelow = 0;
};

// The anchor is the finger's place within the box: (300 - 270) / 100 = 0.3, and likewise upward.
// The position has to change along with it, or the picture would jump.
TEST_F(MoveScaleSpriteTest, TheFirstFingerBecomesThePivotWithoutMovingThePicture) {
    fingers.down(1, {300, 460});
    EXPECT_NEAR(sprite->getAnchorPoint().x, 0.3f, 1e-5f);
    EXPECT_NEAR(sprite->getAnchorPoint().y, 0.3f, 1e-5f);
    EXPECT_EQ(sprite->getBoundingBox(), (Rect{270, 430, 100, 100}));
    EXPECT_EQ(heardBelow, 0);
    fingers.up(1, {300, 460});

    fingers.down(1, {200, 460});
    fingers.up(1, {200, 460});
    EXPECT_EQ(heardBelow, 1) << "a first finger off the picture is not claimed";
    EXPECT_EQ(sprite->getBoundingBox(), (Rect{270, 430, 100, 100}));
}

// The first move takes the position from 300 to 305. The second is dropped and its 5 points are
// lost, so the third adds 6 and ends at 311, not at the finger's 316.
TEST_F(MoveScaleSpriteTest, OneFingerDragsOnceItHasTravelledTenPointsByItsOwnLastStep) {
    fingers.down(1, {300, 460});
    fingers.move(1, {305, 460});  // far from the last acted-on point, which starts at the origin
    fingers.move(1, {310, 460});  // 5 from it: nothing
    fingers.move(1, {316, 460});  // 11 from it: its own 6 points
    fingers.up(1, {316, 460});
    EXPECT_EQ(sprite->getPosition(), (Vec2{311, 460}));
}

// The fingers start 100 points apart. At 400 apart the ratio 4 is held to 1.2, and at 10 apart the
// ratio 0.1 is held to 0.3. Rotation is positive clockwise, hence -90.
TEST_F(MoveScaleSpriteTest, TwoFingersScaleWithinTheLimitsAndTurnTheSprite) {
    fingers.down(1, {300, 460});
    fingers.down(2, {400, 460});  // off the picture: a second finger may land anywhere
    EXPECT_EQ(heardBelow, 0);
    fingers.move(2, {700, 460});  // four times as far apart
    EXPECT_FLOAT_EQ(sprite->getScale(), 1.2f);
    fingers.move(2, {310, 460});  // a tenth
    EXPECT_FLOAT_EQ(sprite->getScale(), 0.3f);
    fingers.move(2, {300, 560});  // straight above the first: a quarter turn counter-clockwise
    EXPECT_NEAR(sprite->getRotation(), -90, 0.01f);
}

// The starting distance is zero here, so a ratio taken from it would be infinite or not a number.
TEST_F(MoveScaleSpriteTest, TwoFingersLandingOnOnePointLeaveTheScaleAlone) {
    fingers.down(1, {300, 460});
    fingers.down(2, {300, 460});
    fingers.move(2, {400, 460});
    fingers.move(2, {420, 520});
    EXPECT_EQ(sprite->getScale(), 1);
    EXPECT_FALSE(std::isnan(sprite->getRotation()));
}

// Released at x = 290, the picture spans 240 to 340 and has no overlap with a rectangle that ends
// at 200. The second sprite spans 100 to 200, within its rectangle, and stays visible.
TEST_F(MoveScaleSpriteTest, ReleasedWhollyOutsideItsActiveRectangleItShrinksAwayAndHides) {
    sprite->setActiveRect({0, 0, 200, 200});
    fingers.down(1, kAt);
    fingers.move(1, kAt - Vec2{30, 0});
    fingers.up(1, kAt - Vec2{30, 0});
    player.wait(MoveScaleSprite::kShrinkSeconds + 0.05f);
    EXPECT_FALSE(sprite->isVisible());
    EXPECT_NEAR(sprite->getScale(), 0.01f, 1e-4f);

    engine::Ptr<MoveScaleSprite> inside = MoveScaleSprite::create(solid("garment.png", 100, 100));
    inside->setPosition(150, 150);
    inside->setActiveRect({0, 0, 200, 200});
    scene()->addChild(inside);
    fingers.tap({150, 150});
    player.wait(0.5f);
    EXPECT_TRUE(inside->isVisible());
}

TEST_F(MoveScaleSpriteTest, SwitchedOffItLetsTouchesThrough) {
    sprite->setIsAllowTouch(false);
    fingers.tap(kAt);
    EXPECT_EQ(heardBelow, 1);
    EXPECT_EQ(sprite->getAnchorPoint(), (Vec2{0.5f, 0.5f}));
}

// The picture still covers 270 to 370, so 0.7 is (340 - 270) / 100. Had finger 1 been remembered,
// finger 2 would count as the second one and the anchor would stay at 0.3.
TEST_F(MoveScaleSpriteTest, LeavingTheStageMidTouchForgetsTheFingers) {
    fingers.down(1, {300, 460});
    sprite->removeFromParent();
    fingers.up(1, {300, 460});
    scene()->addChild(sprite);
    fingers.down(2, {340, 500});  // a first finger again, so it becomes the pivot
    EXPECT_NEAR(sprite->getAnchorPoint().x, 0.7f, 1e-5f);
    fingers.up(2, {340, 500});
}

}  // namespace
