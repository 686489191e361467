/*
 * Tests MoveSprite, which follows a finger, reports to a listener and glides back to a saved
 * position after the release. The fixture runs on a screen taller than the design area, places the
 * sprite in design points and saves that place as home. A Recorder turns the listener calls into a
 * string such as "B7 M7 E7", and a counter tracks the bounce-back listener. The tests then change
 * one switch at a time (limit, enable, moves, return, touch) and compare the string, the position
 * and the counter.
 */
#include "widgets/sprites/MoveSprite.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "engine/scene/Scene.h"
#include "framework/helpers/CMVisibleRect.h"
#include "support/LogCapture.h"
#include "support/Player.h"
#include "widgets/Fingers.h"
#include "widgets/sprites/onTouchListener.h"
#include "widgets/touch/TouchLayer.h"

using engine::Rect;
using engine::Vec2;
using framework::BorderType;
using framework::CMVisibleRect;
using widgets::MoveSprite;

namespace {

constexpr const char* kPicture = "content/ui/dizuo.png";  // 120 x 120
constexpr int kTag = 7;

// A tall screen, so that design points and scene points differ by the design area's offset (0, 88).
support::Player::Options tallScreen() {
    support::Player::Options options;
    // The design area is 960 high, so (1136 - 960) / 2 = 88 points lie below it.
    options.frameSize = {640, 1136};
    options.firstScene = [] { return engine::Scene::create(); };
    return options;
}

// Writes what it hears as "B7 M7 E7": the report and the tag it came with.
class Recorder : public widgets::onTouchListener {
public:
    // The report is written before the hook runs, so a tag or touch setting changed by the hook
    // can show up in later reports but not in this one.
    void touchBegan(MoveSprite* sprite, int tag) override {
        note('B', tag);
        if (onBegan) onBegan(sprite);
    }
    void touchMoved(MoveSprite* sprite, int tag) override {
        note('M', tag);
        if (onMoved) onMoved(sprite);
    }
    // Position and enabled state are copied during the call, because the glide home changes both
    // afterwards.
    void touchEnded(MoveSprite* sprite, int tag) override {
        note('E', tag);
        endedAt = sprite->getPosition();
        enabledAtEnd = sprite->isEnable();
    }

    std::string reports;
    Vec2 endedAt;
    bool enabledAtEnd = true;
    // Optional hooks that let a test act on the sprite from inside a report; left empty, they are
    // skipped.
    std::function<void(MoveSprite*)> onBegan, onMoved;

private:
    void note(char report, int tag) {
        if (!reports.empty()) reports += ' ';
        reports += report + std::to_string(tag);
    }
};

class MoveSpriteTest : public ::testing::Test {
protected:
    // The order matters: the visible rectangle has to be set up before design points can be
    // converted, and the position has to be set before it is saved as home.
    MoveSpriteTest() {
        CMVisibleRect::setupVisibleRect(640, 960);
        sprite = MoveSprite::create(kPicture);
        sprite->setTag(kTag);
        sprite->setTouchListener(&recorder);
        sprite->setBounceBackListener([this](MoveSprite*) { ++bouncedBack; });
        CMVisibleRect::setPosition(sprite, 320, 400, BorderType::Design, BorderType::Design);
        sprite->savePosition();
        player.runningScene()->addChild(sprite);
    }

    // The visible rectangle is static state, so it is reset for the tests that follow.
    ~MoveSpriteTest() override { CMVisibleRect::setupVisibleRect(0, 0); }

    // Presses at the first point, moves through the others and lifts at the last. The path must
    // not be empty; with a single point it is a tap without moves.
    void drag(std::initializer_list<Vec2> path) {
        auto point = path.begin();
        fingers.down(1, *point);
        while (++point != path.end()) fingers.move(1, *point);
        fingers.up(1, *(path.end() - 1));
    }

    static constexpr Vec2 kHome{320, 488};  // design (320, 400) on this screen

    // The player has to be declared before the fingers, which are built from it, and before the
    // sprite, which is then released while the player still exists.
    support::Player player{tallScreen()};
    widgets_test::Fingers fingers{player};
    engine::Ptr<MoveSprite> sprite;
    Recorder recorder;
    int bouncedBack = 0;
};

// The sprite is already disabled when the end is reported, and the glide's finish enables it again
// before one call to the bounce-back listener is counted.
TEST_F(MoveSpriteTest, FollowsTheFingerAndGlidesHomeAfterTheRelease) {
    drag({kHome, {340, 500}, {360, 520}});
    EXPECT_EQ(recorder.reports, "B7 M7 M7 E7");
    EXPECT_EQ(recorder.endedAt, (Vec2{360, 520}));
    EXPECT_FALSE(recorder.enabledAtEnd);
    EXPECT_TRUE(sprite->isInUse());

    // Deaf while it glides: a touch on it now is not claimed.
    fingers.tap(sprite->getPosition());
    EXPECT_EQ(recorder.reports, "B7 M7 M7 E7");

    player.wait(MoveSprite::kReturnSeconds);
    EXPECT_EQ(sprite->getPosition(), kHome);
    EXPECT_TRUE(sprite->isEnable());
    EXPECT_EQ(bouncedBack, 1);
    EXPECT_FALSE(sprite->isInUse());
}

// One touch point and whether the sprite should claim it. PrintTo makes a failing case show its
// name.
struct EdgeCase {
    const char* name;
    Vec2 point;
    bool claimed;
    friend void PrintTo(const EdgeCase& c, std::ostream* os) { *os << c.name; }
};

class MoveSpriteEdgeTest : public MoveSpriteTest, public ::testing::WithParamInterface<EdgeCase> {};

// A claimed touch is also swallowed, so exactly one of the two, sprite or layer, hears each tap.
// Touches on the picture's border count as on it.
TEST_P(MoveSpriteEdgeTest, ClaimsTouchesOnItsPictureAndLeavesTheRestBelow) {
    int heardBelow = 0;
    // The layer is as tall as the screen, not the design area, so that it lies under every point
    // in the table.
    auto* below = widgets::TouchLayer::create({640, 1136}, {0, 0, 0, 0});
    below->setPosition(320, 568);
    below->setTouchEventCallBack([&](widgets::TouchLayer*, widgets::TouchLayer::TouchEventType type) {
        heardBelow += type == widgets::TouchLayer::BEGAN;
    });
    player.runningScene()->addChild(below, -1);
    fingers.tap(GetParam().point);
    EXPECT_EQ(recorder.reports, GetParam().claimed ? "B7 E7" : "");
    EXPECT_EQ(heardBelow, GetParam().claimed ? 0 : 1);
}

// The picture covers 260 to 380 across and 428 to 548 up.
INSTANTIATE_TEST_SUITE_P(Touches, MoveSpriteEdgeTest,
                         ::testing::Values(EdgeCase{"Middle", {320, 488}, true},
                                           EdgeCase{"LowerLeftCorner", {260, 428}, true},
                                           EdgeCase{"UpperRightCorner", {380, 548}, true},
                                           EdgeCase{"JustLeft", {259, 488}, false},
                                           EdgeCase{"JustAbove", {320, 549}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The limit applies to the sprite's position, 200 to 400 across, with the edge allowed. A dropped
// move still updates the finger's last point: the next step is 500 - 420 = 80, which takes the
// sprite from 320 to 400. Measured from the touch-down it would have been 180 and dropped as well.
TEST_F(MoveSpriteTest, AMoveThatWouldLeaveTheLimitIsDropped) {
    sprite->setRect(Rect{{200, 400}, {200, 200}});
    sprite->setDoEnded(false);
    fingers.down(1, kHome);
    fingers.move(1, {420, 488});  // to 420: outside
    EXPECT_EQ(sprite->getPosition(), kHome);
    EXPECT_EQ(recorder.reports, "B7");
    fingers.move(1, {500, 488});  // its own 80 points: onto the edge at 400
    EXPECT_EQ(sprite->getPosition(), (Vec2{400, 488}));
    fingers.up(1, {500, 488});
    EXPECT_EQ(recorder.reports, "B7 M7 E7");
}

// The limit spans 300 to 340 across, so the step to 360 is dropped. The fixture's own sprite also
// covers the touch point, but the one added later takes the touch.
TEST_F(MoveSpriteTest, ALimitGivenAtCreationHoldsFromTheStart) {
    engine::Ptr<MoveSprite> limited = MoveSprite::create(kPicture, Rect{{300, 480}, {40, 40}});
    ASSERT_TRUE(limited);
    limited->setPosition(320, 500);
    limited->setDoEnded(false);
    player.runningScene()->addChild(limited);
    drag({{320, 500}, {330, 510}, {360, 510}});
    EXPECT_EQ(limited->getPosition(), (Vec2{330, 510}));
}

// Disabling blocks new touches and moves, but a gesture that is under way still gets its release,
// and the return at its end switches the sprite on again.
TEST_F(MoveSpriteTest, SwitchedOffMidDragItIgnoresMovesButStillEndsAndComesBack) {
    fingers.down(1, kHome);
    fingers.move(1, {330, 488});
    sprite->setEnable(false);
    fingers.move(1, {400, 488});
    EXPECT_EQ(sprite->getPosition(), (Vec2{330, 488}));
    fingers.up(1, {400, 488});
    EXPECT_EQ(recorder.reports, "B7 M7 E7");
    player.wait(MoveSprite::kReturnSeconds);
    EXPECT_EQ(sprite->getPosition(), kHome);
    EXPECT_TRUE(sprite->isEnable());
}

// The sprite has not left home, yet the release still starts the timed return and leaves it
// disabled until that is over.
TEST_F(MoveSpriteTest, WithoutMovesItReportsTheTouchAndStillReturns) {
    sprite->setDoMoved(false);
    drag({kHome, {400, 488}});
    EXPECT_EQ(recorder.reports, "B7 E7");
    EXPECT_EQ(sprite->getPosition(), kHome);
    EXPECT_FALSE(sprite->isEnable());
    player.wait(MoveSprite::kReturnSeconds);
    EXPECT_TRUE(sprite->isEnable());
}

// Covers a null listener as well: the drag has to work with nobody to report to. With the return
// switched off, the bounce-back listener is not called either.
TEST_F(MoveSpriteTest, AStickerStaysWhereItIsDropped) {
    sprite->setDoEnded(false);
    sprite->setTouchListener(nullptr);
    drag({kHome, {300, 600}});
    player.wait(1);
    EXPECT_EQ(sprite->getPosition(), (Vec2{300, 600}));
    EXPECT_TRUE(sprite->isEnable());
    EXPECT_EQ(bouncedBack, 0);
}

// The move that triggers the hook is already applied, so the sprite is at 330. The later move and
// the release are not delivered, so there is no end report and no glide home.
TEST_F(MoveSpriteTest, TouchOffInsideAReportEndsTheGestureThere) {
    recorder.onMoved = [](MoveSprite* moved) { moved->setTouchEnabled(false); };
    drag({kHome, {330, 488}, {360, 488}});
    player.wait(1);
    EXPECT_EQ(recorder.reports, "B7 M7");
    EXPECT_EQ(sprite->getPosition(), (Vec2{330, 488}));

    // Without clearing the hook, the next drag would switch touch off again at its first move.
    recorder.onMoved = nullptr;
    sprite->setTouchEnabled(true);
    drag({{330, 488}, {340, 488}});
    EXPECT_EQ(recorder.reports, "B7 M7 B7 M7 E7");
}

// Touch already works from creation, so enabling it again must not make each report appear twice.
TEST_F(MoveSpriteTest, AnExtraListenerStillGivesOneReportATouch) {
    sprite->setTouchEnabled(true);
    drag({kHome, {330, 488}});
    EXPECT_EQ(recorder.reports, "B7 M7 E7");
}

// The tag is read anew for every report instead of being stored at touch-down.
TEST_F(MoveSpriteTest, ATagChangedOnTheFirstReportIsTheOneReportedAfter) {
    recorder.onBegan = [](MoveSprite* touched) { touched->setTag(9); };
    drag({kHome, {330, 488}});
    EXPECT_EQ(recorder.reports, "B7 M9 E9");
}

// Merely standing away from the saved place makes the sprite count as in use, without any touch.
// The callback given to `bounceBack` runs in place of the bounce-back listener, whose count stays
// at 0.
TEST_F(MoveSpriteTest, BounceBackReturnsExactlyToTheSavedPlaceAndCanBeInterrupted) {
    sprite->setPosition(500, 900);
    EXPECT_TRUE(sprite->isInUse());
    int done = 0;
    sprite->bounceBack([&] { ++done; });
    player.wait(MoveSprite::kReturnSeconds);
    EXPECT_EQ(sprite->getPosition(), kHome);
    EXPECT_FALSE(sprite->isInUse());
    EXPECT_EQ(done, 1);
    EXPECT_EQ(bouncedBack, 0);

    // It stays grabbable while it glides.
    sprite->setPosition(500, 900);
    // An empty callback has to be accepted. Unlike the glide after a release, this one leaves the
    // sprite enabled, so a touch partway is reported.
    sprite->bounceBack({});
    player.step(9);
    fingers.down(1, sprite->getPosition());
    EXPECT_EQ(recorder.reports, "B7");
}

// Each way of creating a sprite returns null on failure; the sprite frame version also logs
// exactly one assertion message.
TEST_F(MoveSpriteTest, MissingPicturesMakeNoSprite) {
    support::LogCapture log;
    EXPECT_EQ(MoveSprite::create("content/ui/none.png"), nullptr);
    EXPECT_EQ(MoveSprite::create("content/ui/none.png", Rect{{0, 0}, {10, 10}}), nullptr);
    EXPECT_EQ(MoveSprite::createWithSpriteFrameName("lipstick_7.png"), nullptr);
    EXPECT_EQ(log.count(engine::LogLevel::Error, "Assert failed: Invalid spriteFrameName: lipstick_7.png"), 1);
}

}  // namespace
