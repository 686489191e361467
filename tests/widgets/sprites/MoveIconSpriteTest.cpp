/*
 * Drives a MoveIconSprite with simulated fingers and checks where it goes and what its two
 * callbacks report. The fixture appends each touch report to `touches` and each area report to
 * `areas`, and the tests compare the whole strings, so a report that is extra, absent or out of
 * order fails. A touch layer beneath the icon counts the touches that get past it. Response areas
 * come from skeleton slots, plain rectangles or nodes; slot areas need a skeleton that has been
 * drawn once, which `model()` takes care of.
 */
#include "widgets/sprites/MoveIconSprite.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/SkeletonNode.h"
#include "engine/core/Log.h"
#include "support/LogCapture.h"
#include "widgets/TouchSpriteTest.h"
#include "widgets/touch/TouchLayer.h"

using engine::Rect;
using engine::Vec2;
using widgets::MoveIconSprite;
using Touch = MoveIconSprite::TouchEventType;
using Area = MoveIconSprite::RectEventType;

namespace {

constexpr Vec2 kInFace{180, 250};  // inside the face slot's box, 164..211 across and 234..276 up
constexpr Vec2 kAway{500, 700};

// The enumerator's value is the index, so the order of the names has to follow the enum. Value 0
// has an empty name, and no test here expects it.
std::string nameOf(Touch type) {
    static const char* const names[] = {"", "moved", "ended", "inside", "outside", "cancel"};
    return names[static_cast<int>(type)];
}

// Indexed the same way, but here value 0 has a real name.
std::string nameOf(Area type) {
    static const char* const names[] = {"enter", "in", "responded", "released", "leave"};
    return names[static_cast<int>(type)];
}

// A 40 x 40 icon and a skeleton at (160, 240) whose "face" slot shows a 32 x 32 region centred at (180, 250).
class MoveIconSpriteTest : public widgets_test::TouchSpriteTest {
protected:
    // The layer sits at z-order -1, under the icon, and adds one for each BEGAN it hears. Area
    // reports are written as name plus index, for example "enter1".
    MoveIconSpriteTest() {
        auto* below = widgets::TouchLayer::create({640, 960}, {0, 0, 0, 0});
        below->setPosition(320, 480);
        below->setTouchEventCallBack([this](widgets::TouchLayer*, widgets::TouchLayer::TouchEventType type) {
            heardBelow += type == widgets::TouchLayer::BEGAN;
        });
        scene()->addChild(below, -1);
        icon = MoveIconSprite::create(solid("icon.png", 40, 40));
        scene()->addChild(icon);
        icon->touchEventCallBack = [this](MoveIconSprite*, Touch type) { note(touches, nameOf(type)); };
        icon->rectEventCallBack = [this](MoveIconSprite*, int index, Area type) {
            note(areas, nameOf(type) + std::to_string(index));
        };
    }

    // Writes a one-page atlas and a two-bone skeleton into the test folder, then loads them. The
    // head bone's offset (20, 10) added to the node's position (160, 240) gives the face centre
    // (180, 250). The pointer returned is a plain one: the scene holds the skeleton, so it should
    // not be used once the skeleton has been removed from it.
    engine::SkeletonNode* model() {
        solid("model.png", 32, 32);
        folder.write("model.atlas", R"({"format": "atlas", "version": 1, "pages": [{"file": "model.png",
            "size": [32, 32], "regions": [{"name": "face", "xy": [0, 0], "size": [32, 32]}]}]})");
        folder.write("model.json", R"({"format": "skeleton", "version": 1,
            "bones": [{"name": "root"}, {"name": "head", "parent": "root", "x": 20, "y": 10}],
            "slots": [{"name": "face", "bone": "head", "attachment": "face"}],
            "skins": {"default": {"face": {"face": {"kind": "region", "region": "face", "size": [32, 32]}}}},
            "animations": {}})");
        engine::SkeletonNode* skeleton =
            engine::SkeletonNode::createWithFile(folder / "model.json", folder / "model.atlas");
        EXPECT_NE(skeleton, nullptr);
        skeleton->setPosition(160, 240);
        scene()->addChild(skeleton);
        player.step();  // the corners are recorded as it draws
        return skeleton;
    }

    // The space goes between entries, so an expected string has none at either end.
    static void note(std::string& into, const std::string& what) {
        if (!into.empty()) into += ' ';
        into += what;
    }

    engine::Ptr<MoveIconSprite> icon;
    std::string touches, areas;
    int heardBelow = 0;
};

// The release at (500, 100) is far from the icon, which stays around (130, 790), hence "outside".
// The touch-down moves the icon but adds no word of its own.
TEST_F(MoveIconSpriteTest, ATouchAnywhereBringsTheIconUnderTheFingerAndReachesOthersToo) {
    fingers.down(1, {100, 800});
    EXPECT_EQ(icon->getPosition(), (Vec2{100, 800}));
    fingers.move(1, {130, 790});
    EXPECT_EQ(icon->getPosition(), (Vec2{130, 790}));
    fingers.up(1, {500, 100});
    EXPECT_EQ(touches, "moved ended outside");
    EXPECT_EQ(heardBelow, 1);
}

// Switching drag off stops the icon following moves, yet the touch-down still brings it to (100,
// 800). The release at (110, 800) is 10 points from the centre of a 40-point icon, so it counts as
// inside.
TEST_F(MoveIconSpriteTest, WithoutDragOnlyTheEndIsReported) {
    icon->setDragAble(false);
    fingers.down(1, {100, 800});
    fingers.move(1, {130, 790});
    fingers.up(1, {110, 800});
    EXPECT_EQ(icon->getPosition(), (Vec2{100, 800}));
    EXPECT_EQ(touches, "ended inside");
}

// Entering, moving and releasing pass the zero-based index, 1 for the face, while leaving passes
// that index plus one. That is why the second gesture expects "leave2" for the same area.
TEST_F(MoveIconSpriteTest, ASlotAreaIsEnteredMovedInReleasedInAndLeftWithItsIndexPlusOne) {
    // The missing slot keeps its place, so the face is area 1.
    icon->addResponseRectByBone(model(), {"missing", "face"});
    ASSERT_EQ(icon->getSlotCount(), 2u);
    icon->setResponsCount(2);
    fingers.down(1, kAway);
    fingers.move(1, kInFace);
    fingers.move(1, kInFace + Vec2{1, 0});
    fingers.move(1, kInFace + Vec2{2, 0});
    fingers.up(1, kInFace + Vec2{2, 0});
    EXPECT_EQ(areas, "enter1 in1 in1 in1 responded1 released1");

    areas.clear();
    // Touching down inside the area reports neither an enter nor an in; the first report comes
    // from the move away.
    fingers.down(1, kInFace);
    fingers.move(1, kAway);
    fingers.up(1, kAway);
    EXPECT_EQ(areas, "leave2");
}

// Grab point (0, 0) is the lower left corner, so the box origin is compared instead of the
// position. After the move to (150, 150) the origin is still (100, 100), where the finger went
// down.
TEST_F(MoveIconSpriteTest, AGrabPointTrailsTheFingerByOneEvent) {
    icon->setDragPoint({0, 0});
    fingers.down(1, {100, 100});
    fingers.move(1, {150, 150});
    EXPECT_EQ(icon->getBoundingBox().origin, (Vec2{100, 100}));
    fingers.up(1, {150, 150});
}

TEST_F(MoveIconSpriteTest, AreasOfASkeletonThatHasGoneAreNeverHit) {
    engine::SkeletonNode* skeleton = model();
    icon->addResponseRectByBone(skeleton, {"face"});
    skeleton->removeFromParent();
    player.step();
    fingers.down(1, kAway);
    fingers.move(1, kInFace);
    fingers.up(1, kInFace);
    EXPECT_EQ(areas, "");
    // A null skeleton has to be accepted without a crash, and the count afterwards is one.
    icon->addResponseRectByBone(nullptr, {"face"});
    EXPECT_EQ(icon->getSlotCount(), 1u);
}

TEST_F(MoveIconSpriteTest, RegisteredRectanglesAreKeptOnceAndRenumberedOnRemoval) {
    // Verbose logging is a static setting that would carry over into later tests, so it is
    // switched off again after the check.
    engine::Log::setVerbose(true);
    support::LogCapture log;
    icon->addResponseRect({0, 0, 10, 10});
    icon->addResponseRect({0, 0, 10, 10});
    EXPECT_EQ(log.count(engine::LogLevel::Info, "This rect is already exist. Please do not add it again!"), 1);
    engine::Log::setVerbose(false);
    // Clears the first rectangle so that the nodes below get ids 0, 1 and 2.
    icon->removeAllRect();

    std::vector<engine::Node*> nodes;
    for (float x : {0.0f, 100.0f, 200.0f}) {
        engine::Node* node = engine::Node::create();
        node->setContentSize({50, 50});
        node->setPosition(x, 0);
        scene()->addChild(node);
        icon->addResponseRectByNode(node);
        nodes.push_back(node);
    }
    // Dropping id 1 moves the node at x = 200 from id 2 to id 1. Two entries are then left, so id
    // 3 is out of range and removing it changes nothing.
    icon->removeRectById(1);
    icon->removeRectById(3);
    ASSERT_EQ(icon->getResponseRects().size(), 2u);
    EXPECT_TRUE(icon->isContainRect({200, 0, 50, 50}));
    EXPECT_FALSE(icon->isContainRect({100, 0, 50, 50}));
    EXPECT_EQ(icon->getRectNodeById(0), nodes[0]);
    EXPECT_EQ(icon->getRectNodeById(1), nodes[2]);
    EXPECT_EQ(icon->getRectNodeById(2), nullptr);
}

// The final string is just "cancel", which also shows that the tap made while events were off left
// no report.
TEST_F(MoveIconSpriteTest, WithEventsOffTouchesAreNotClaimedAndACancelIsReported) {
    icon->setEventAble(false);
    fingers.tap({100, 100});
    EXPECT_EQ(icon->getPosition(), (Vec2{0, 0}));
    icon->setEventAble(true);
    fingers.down(1, {100, 100});
    fingers.cancel(1, {100, 100});
    EXPECT_EQ(touches, "cancel");
    EXPECT_EQ(MoveIconSprite::create(folder / "gone.png"), nullptr);
}

}  // namespace
