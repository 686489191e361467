#include "widgets/sprites/CGSprite.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/animation/Armature.h"
#include "engine/animation/ArmatureBone.h"
#include "engine/core/Log.h"
#include "support/LogCapture.h"
#include "widgets/TouchSpriteTest.h"

using engine::Rect;
using engine::Vec2;
using widgets::CGSprite;
using Touch = CGSprite::TouchEventType;
using RectEvent = CGSprite::RectEventType;

namespace {

constexpr Vec2 kAt{320, 480};  // the sprite's box is 270..370 across and 430..530 up

std::string nameOf(Touch type) {
    static const char* const names[] = {"began", "click", "long", "moved", "ended", "inside", "outside", "cancel"};
    return names[static_cast<int>(type)];
}

std::string nameOf(RectEvent type) {
    static const char* const names[] = {"enter", "in", "responded", "released", "leave", "close", "far"};
    return names[static_cast<int>(type)];
}

// A 100 x 100 picture whose left half has alpha 15 and right half alpha 16.
class CGSpriteTest : public widgets_test::TouchSpriteTest {
protected:
    CGSpriteTest() {
        std::string path = picture("shape.png", 100, 100, [](int x, int) {
            return engine::Color4B{90, 90, 90, static_cast<uint8_t>(x < 50 ? 15 : 16)};
        });
        sprite = CGSprite::create(path);
        sprite->setPosition(kAt);
        scene()->addChild(sprite);
        sprite->touchEventCallback = [this](CGSprite*, Touch type, engine::Touch*) { note(touches, nameOf(type)); };
        sprite->rectEventCallback = [this](CGSprite*, int index, RectEvent type) {
            note(rects, nameOf(type) + std::to_string(index));
        };
    }

    static void note(std::string& into, const std::string& what) {
        if (!into.empty()) into += ' ';
        into += what;
    }

    engine::Ptr<CGSprite> sprite;
    std::string touches, rects;
};

struct PixelCase {
    const char* name;
    Vec2 point;
    bool claimed;
    friend void PrintTo(const PixelCase& c, std::ostream* os) { *os << c.name; }
};

class CGSpritePixelTest : public CGSpriteTest, public ::testing::WithParamInterface<PixelCase> {};

TEST_P(CGSpritePixelTest, InPixelModeOnlyPixelsAboveAlpha15AreClaimedAndATapIsNoClick) {
    sprite->setPixelAble(true);
    fingers.tap(GetParam().point);
    player.wait(0.5f);
    EXPECT_EQ(touches, GetParam().claimed ? "began ended inside" : "");
}

INSTANTIATE_TEST_SUITE_P(Points, CGSpritePixelTest,
                         ::testing::Values(PixelCase{"Alpha15", {310, 480}, false},
                                           PixelCase{"Alpha16", {330, 480}, true},
                                           PixelCase{"BottomEdge", {330, 430}, false},
                                           PixelCase{"RightEdge", {370, 480}, false},
                                           PixelCase{"OutsideTheBox", {380, 480}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CGSpriteTest, APictureThatIsNotThereAnyMoreMakesEveryPointAMiss) {
    sprite->setPixelAble(true);
    sprite->initImageData(folder / "gone.png");
    fingers.tap({330, 480});
    EXPECT_EQ(touches, "");
    EXPECT_EQ(CGSprite::create(folder / "gone.png"), nullptr);
}

TEST_F(CGSpriteTest, APictureWithoutAlphaIsOpaqueEverywhere) {
    engine::Ptr<engine::Image> flat = engine::Image::create();
    std::vector<uint8_t> rgba(100 * 100 * 4, 0);
    ASSERT_TRUE(flat->initWithRawData(rgba.data(), rgba.size(), 100, 100));
    ASSERT_TRUE(flat->saveToFile(folder / "flat.jpg"));
    sprite->setPixelAble(true);
    sprite->initImageData(folder / "flat.jpg");
    fingers.tap({280, 480});
    EXPECT_EQ(touches, "began ended inside");
}

struct Gesture {
    const char* name;
    float heldSeconds;
    bool cancelled;
    const char* reports;
    friend void PrintTo(const Gesture& g, std::ostream* os) { *os << g.name; }
};

class CGSpriteGestureTest : public CGSpriteTest, public ::testing::WithParamInterface<Gesture> {};

TEST_P(CGSpriteGestureTest, ClickAndLongTouchGoByTheTimeTheFingerStaysDown) {
    fingers.down(1, kAt);
    player.wait(GetParam().heldSeconds);
    if (GetParam().cancelled) {
        fingers.cancel(1, kAt);
    } else {
        fingers.up(1, kAt);
    }
    player.wait(0.5f);
    EXPECT_EQ(touches, GetParam().reports);
}

INSTANTIATE_TEST_SUITE_P(Holds, CGSpriteGestureTest,
                         ::testing::Values(Gesture{"QuickTap", 0.05f, false, "began ended inside click"},
                                           Gesture{"QuickCancel", 0.05f, true, "began cancel click"},
                                           Gesture{"ReleasedAtAFifth", 0.2f, false, "began ended inside"},
                                           Gesture{"HeldPastTheLongTouch", 0.45f, false, "began long ended inside"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CGSpriteTest, AnEndWhileEventsAreOffStillCountsForTheClick) {
    fingers.down(1, kAt);
    sprite->setEventAble(false);
    fingers.up(1, kAt);
    player.wait(0.3f);
    EXPECT_EQ(touches, "began click");
}

TEST_F(CGSpriteTest, ADragThatTravelsIsNoClickAndAGrabPointJumpsUnderTheFinger) {
    fingers.down(1, kAt);
    fingers.move(1, kAt + Vec2{20, 0});
    fingers.up(1, kAt + Vec2{20, 0});
    player.wait(0.3f);
    EXPECT_EQ(touches, "began moved ended inside");
    EXPECT_EQ(sprite->getPosition(), (kAt + Vec2{20, 0}));

    sprite->setDragPoint({0.5f, 0.5f});
    fingers.down(1, {300, 450});
    EXPECT_EQ(sprite->getPosition(), (Vec2{300, 450}));
    fingers.move(1, {320, 460});
    EXPECT_EQ(sprite->getPosition(), (Vec2{300, 450})) << "the grab point trails one event behind";
    fingers.up(1, {320, 460});
}

TEST_F(CGSpriteTest, TheResponsePointEntersMovesInIsReleasedInAndLeavesRectangles) {
    sprite->setCloseDistance(0);
    sprite->addResponseRect({400, 400, 100, 100});
    fingers.down(1, kAt);
    fingers.move(1, {420, 480});  // into rectangle 0
    fingers.move(1, {440, 480});
    fingers.up(1, {440, 480});
    EXPECT_EQ(rects, "enter0 in0 responded0 in0 responded0 released0");
    rects.clear();
    fingers.down(1, {440, 480});
    fingers.move(1, {300, 480});
    fingers.up(1, {300, 480});
    EXPECT_EQ(rects, "leave0");
}

TEST_F(CGSpriteTest, WithAResponseCountOfTwoTheThirdMoveInsideResponds) {
    sprite->setResponsCount(2);
    sprite->setCloseDistance(0);
    sprite->addResponseRect({0, 0, 640, 960});
    fingers.down(1, kAt);
    for (float x : {330.0f, 340.0f, 350.0f, 360.0f}) fingers.move(1, {x, 480});
    EXPECT_EQ(rects, "enter0 in0 in0 in0 responded0 in0");
}

TEST_F(CGSpriteTest, ARectangleWhoseCentreComesCloseIsToldAndSoIsItsGoingFar) {
    sprite->addResponseRect({500, 600, 20, 20});  // centre (510, 610), far from any point of the sprite
    fingers.down(1, kAt);
    fingers.move(1, {480, 580});  // the box's centre comes to (480, 580): 42 from the rectangle's
    fingers.move(1, {400, 500});
    fingers.up(1, {400, 500});
    EXPECT_EQ(rects, "close0 far0");
}

TEST_F(CGSpriteTest, RectanglesAreKeptOnceAndIdsFollowRemovals) {
    engine::Log::setVerbose(true);
    support::LogCapture log;
    sprite->addResponseRect({0, 0, 10, 10});
    sprite->addResponseRect({0, 0, 10, 10});
    EXPECT_EQ(log.count(engine::LogLevel::Info, "This rect is already exist. Please do not add it again!"), 1);
    EXPECT_EQ(sprite->getResponseRects().size(), 1u);
    engine::Log::setVerbose(false);

    sprite->removeAllRect();
    std::vector<engine::Node*> nodes;
    for (float x : {0.0f, 100.0f, 200.0f}) {
        engine::Node* node = engine::Node::create();
        node->setContentSize({50, 50});
        node->setPosition(x, 0);
        scene()->addChild(node);
        sprite->addResponseRectByNode(node);
        nodes.push_back(node);
    }
    sprite->addResponseRectByNode(nodes[0]);
    ASSERT_EQ(sprite->getResponseRects().size(), 3u);
    EXPECT_EQ(sprite->getResponseRects()[2], (Rect{200, 0, 50, 50}));
    sprite->removeRectById(0);
    sprite->removeRectById(7);
    sprite->removeRectById(-1);
    ASSERT_EQ(sprite->getResponseRects().size(), 2u);
    EXPECT_EQ(sprite->getRectNodeById(0), nodes[1]);
    EXPECT_EQ(sprite->getRectNodeById(1), nodes[2]);
    EXPECT_EQ(sprite->getRectNodeById(2), nullptr);
    sprite->removeRectNodeById(0);
    EXPECT_EQ(sprite->getRectNodeById(0), nullptr);
    EXPECT_EQ(sprite->getResponseRects().size(), 2u);
}

TEST_F(CGSpriteTest, ABoneGivesTheRectangleOfItsDisplayAtItsSetUpScale) {
    addDollArmature();
    engine::Armature* doll = engine::Armature::create("doll");
    doll->setPosition(100, 200);
    scene()->addChild(doll);
    sprite->addResponseRectByBone(doll->getBone("bare"));
    sprite->addResponseRectByBone(nullptr);
    EXPECT_TRUE(sprite->getResponseRects().empty());

    sprite->addResponseRectByBone(doll->getBone("body"));
    ASSERT_EQ(sprite->getResponseRects().size(), 1u);
    const Rect& rect = sprite->getResponseRects()[0];
    // The display's lower-left corner: 5 x 5 of its own points left of and below the bone at scale (2, 3).
    EXPECT_NEAR(rect.origin.x, 100 + 30 - 10, 0.01f);
    EXPECT_NEAR(rect.origin.y, 200 + 20 - 15, 0.01f);
    EXPECT_EQ(rect.size, (engine::Size{20, 30}));
}

TEST_F(CGSpriteTest, KeptInTheAreaAReleaseOffTheLeftEdgeComesBackOnIt) {
    sprite->setNeedAdjustPostion(true);
    fingers.down(1, kAt);
    fingers.move(1, {30, 480});  // the box now starts at 30 - 50 = -20
    fingers.up(1, {30, 480});
    EXPECT_EQ(sprite->getBoundingBox().getMinX(), 0);
    EXPECT_EQ(sprite->getPositionY(), 480);

    fingers.down(1, {50, 480});
    fingers.move(1, {250, 480});
    fingers.up(1, {250, 480});
    EXPECT_EQ(sprite->getPositionX(), 250) << "a box inside the area stays";
}

TEST_F(CGSpriteTest, AHiddenSpriteOrOneWithEventsOffTakesNoTouch) {
    sprite->setVisible(false);
    fingers.tap(kAt);
    sprite->setVisible(true);
    sprite->setEventAble(false);
    fingers.tap(kAt);
    player.wait(0.5f);
    EXPECT_EQ(touches, "");
}

}  // namespace
