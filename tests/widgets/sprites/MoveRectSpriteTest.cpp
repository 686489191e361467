/*
 * Checks that a MoveRectSprite, dragged by a touch that starts anywhere, reports on release
 * whether the finger was inside a target rectangle. The fixture collects those reports in
 * `results`, 1 for inside and -1 for outside, and counts in `heardBelow` the touches that also
 * reach a layer underneath.
 */
#include "widgets/sprites/MoveRectSprite.h"

#include <gtest/gtest.h>

#include <vector>

#include "widgets/TouchSpriteTest.h"
#include "widgets/touch/TouchLayer.h"

using engine::Rect;
using engine::Vec2;
using widgets::MoveRectSprite;

namespace {

class MoveRectSpriteTest : public widgets_test::TouchSpriteTest {
protected:
    // The sprite starts at (100, 100), well away from its target rectangle, which spans 400 to 500
    // both ways.
    MoveRectSpriteTest() {
        auto* below = widgets::TouchLayer::create({640, 960}, {0, 0, 0, 0});
        below->setPosition(320, 480);
        below->setTouchEventCallBack([this](widgets::TouchLayer*, widgets::TouchLayer::TouchEventType type) {
            heardBelow += type == widgets::TouchLayer::BEGAN;
        });
        scene()->addChild(below, -1);
        sprite = MoveRectSprite::create(solid("note.png", 40, 40));
        sprite->setPosition(100, 100);
        scene()->addChild(sprite);
        sprite->setRect({400, 400, 100, 100});
        sprite->setTouchEndCallfunc([this](int inside) { results.push_back(inside); });
    }

    engine::Ptr<MoveRectSprite> sprite;
    std::vector<int> results;
    int heardBelow = 0;
};

// Each move puts the sprite at the finger's previous point, so at the release it stands at (350,
// 350), outside the rectangle, while the finger at (400, 400) is on its corner and gives 1. The
// upper edge counts too: 500 is inside and 500.5 is not.
TEST_F(MoveRectSpriteTest, TheReleaseIsJudgedByTheFingerEdgesInsideWhileTheSpriteTrailsOneMoveBehind) {
    fingers.down(1, {300, 300});
    fingers.move(1, {350, 350});
    EXPECT_EQ(sprite->getPosition(), (Vec2{300, 300})) << "it jumps to where the finger was";
    fingers.move(1, {400, 400});
    EXPECT_EQ(sprite->getPosition(), (Vec2{350, 350}));
    fingers.up(1, {400, 400});
    EXPECT_EQ(sprite->getPosition(), (Vec2{350, 350}));
    fingers.tap({500, 500});
    fingers.tap({500.5f, 500});
    EXPECT_EQ(results, (std::vector<int>{1, 1, -1}));
    EXPECT_EQ(heardBelow, 3) << "it claims without swallowing";
}

TEST_F(MoveRectSpriteTest, ATapAnywhereReportsWithoutMovingItHiddenOrNot) {
    // An empty rectangle at the origin makes the release at (600, 900) an outside one.
    sprite->setRect({});
    fingers.tap({600, 900});
    EXPECT_EQ(results, std::vector<int>{-1});
    EXPECT_EQ(sprite->getPosition(), (Vec2{100, 100}));
    sprite->setVisible(false);  // the owner keeps it hidden until a note is picked
    sprite->setRect({590, 890, 20, 20});
    fingers.tap({600, 900});
    EXPECT_EQ(results, (std::vector<int>{-1, 1}));
}

// The second gesture makes two moves because the first of them would only bring the sprite to
// where the finger went down.
TEST_F(MoveRectSpriteTest, ACancelReportsNothingAndSwitchedOffItNeitherFollowsNorReports) {
    fingers.down(1, {450, 450});
    fingers.cancel(1, {450, 450});
    EXPECT_TRUE(results.empty());
    sprite->setEnable(false);
    fingers.down(1, {450, 450});
    fingers.move(1, {460, 460});
    fingers.move(1, {470, 470});
    fingers.up(1, {470, 470});
    EXPECT_TRUE(results.empty());
    EXPECT_EQ(sprite->getPosition(), (Vec2{100, 100}));
}

// Creation does not fail on an unreadable picture; the sprite simply has no size.
TEST_F(MoveRectSpriteTest, AMissingPictureStillMakesASprite) {
    engine::Ptr<MoveRectSprite> bare = MoveRectSprite::create(folder / "gone.png");
    ASSERT_TRUE(bare);
    EXPECT_EQ(bare->getContentSize(), (engine::Size{0, 0}));
}

}  // namespace
