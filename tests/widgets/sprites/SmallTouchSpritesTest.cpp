/*
 * Covers three small touch widgets, each with its own fixture. ScrollViewEx is measured by how far
 * its content moves for a given drag. ButtonSprite2 has to tell a tap, a sideways drag, an upright
 * drag and a long press apart and call the matching method on a target object. FindPosSprite is
 * dragged within the screen and reports through plain callbacks, recorded as single letters.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/graphics/SpriteFrame.h"
#include "support/LogCapture.h"
#include "widgets/TouchSpriteTest.h"
#include "widgets/sprites/ButtonSprite2.h"
#include "widgets/sprites/FindPosSprite.h"
#include "widgets/sprites/ScrollViewEx.h"
#include "widgets/touch/TouchLayer.h"

using engine::Vec2;
using widgets::ButtonSprite2;
using widgets::FindPosSprite;
using widgets::ScrollViewEx;

namespace {

// --- ScrollViewEx ------------------------------------------------------------------------------------

class ScrollViewExTest : public widgets_test::TouchSpriteTest {
protected:
    // Content 600 wide in a view 200 wide can scroll from x = -400 to 0. Inertia is off so that
    // the content moves with the finger alone.
    ScrollViewExTest() {
        view = ScrollViewEx::create();
        view->setDirection(engine::ui::ScrollDirection::Horizontal);
        view->setContentSize({200, 200});
        view->setInnerContainerSize({600, 200});
        view->setBounceEnabled(true);
        view->setInertiaScrollEnabled(false);
        scene()->addChild(view);
    }

    Vec2 middle() const { return view->getBoundingBox().center(); }

    // The content is read before the finger lifts, because a release past the bound can start a
    // bounce that would change the result. The value returned is the signed distance travelled.
    float contentAfterDrag(float dx) {
        float before = view->getInnerContainerPosition().x;
        fingers.down(1, middle());
        fingers.move(1, middle() + Vec2{dx, 0});
        float after = view->getInnerContainerPosition().x;
        fingers.up(1, middle() + Vec2{dx, 0});
        return after - before;
    }

    engine::Ptr<ScrollViewEx> view;
};

// From -200, a drag of -40 moves the content -20. Starting at 20 it is already past the bound at
// 0, so a drag of 40 gives 5.
TEST_F(ScrollViewExTest, TheContentFollowsAtHalfSpeedAndAtAnEighthPastItsBound) {
    view->setInnerContainerPosition({-200, 0});
    EXPECT_FLOAT_EQ(contentAfterDrag(-40), -20);
    // Ends whatever the release set going before the content is placed by hand.
    view->stopScroll();
    view->setInnerContainerPosition({20, 0});
    EXPECT_FLOAT_EQ(contentAfterDrag(40), 5);
}

// The view reaches 100 points to either side of its middle, so a move of 300 ends outside it.
TEST_F(ScrollViewExTest, AMoveThatLeavesTheViewMovesNothing) {
    view->setInnerContainerPosition({-200, 0});
    fingers.down(1, middle());
    fingers.move(1, middle() + Vec2{300, 0});
    EXPECT_FLOAT_EQ(view->getInnerContainerPosition().x, -200);
    fingers.up(1, middle() + Vec2{300, 0});
}

// --- ButtonSprite2 -----------------------------------------------------------------------------------

class Target : public engine::Ref {
public:
    void began(ButtonSprite2* button) { note("began", button); }
    void moved(ButtonSprite2* button) { note("moved", button); }
    void ended(ButtonSprite2* button) { note("ended", button); }
    void click(ButtonSprite2* button) { note("click", button); }

    // The method names in call order, separated by spaces.
    std::string calls;
    // Turns false at the first call made without a user object on the button and stays false.
    bool eachCallSawItsTouch = true;

private:
    void note(const char* what, ButtonSprite2* button) {
        if (!calls.empty()) calls += ' ';
        calls += what;
        eachCallSawItsTouch = eachCallSawItsTouch && button->getUserObject() != nullptr;
    }
};

constexpr Vec2 kButtonAt{320, 480};  // 80 x 80

class ButtonSprite2Test : public widgets_test::TouchSpriteTest {
protected:
    ButtonSprite2Test() {
        auto* below = widgets::TouchLayer::create({640, 960}, {0, 0, 0, 0});
        below->setPosition(320, 480);
        below->setTouchEventCallBack([this](widgets::TouchLayer*, widgets::TouchLayer::TouchEventType type) {
            heardBelow += type == widgets::TouchLayer::BEGAN;
        });
        scene()->addChild(below, -1);
        button = ButtonSprite2::create(solid("button.png", 80, 80));
        button->setPosition(kButtonAt);
        scene()->addChild(button);
        // A new object starts with a reference of its own; releasing it leaves `target` as the
        // sole owner, so that clearing the pointer later really destroys the object.
        target = new Target();
        target->release();
        button->callTarget = target.get();
        // The four calls hold just the method; the object they run on comes from `callTarget`,
        // which can be changed separately.
        button->dragBeganCall = ButtonSprite2::call(&Target::began);
        button->dragMovedCall = ButtonSprite2::call(&Target::moved);
        button->dragEndedCall = ButtonSprite2::call(&Target::ended);
        button->clickCall = ButtonSprite2::call(&Target::click);
    }

    engine::Ptr<ButtonSprite2> button;
    engine::Ptr<Target> target;
    int heardBelow = 0;
};

// A move of (5, 5) is too small to start a drag, so the release is still a click. The second
// gesture starts dragging at (10, 10), and its release ends the drag without a click.
TEST_F(ButtonSprite2Test, ATapClicksAndASidewaysDragBeginsMovesAndEnds) {
    fingers.down(1, kButtonAt);
    fingers.move(1, kButtonAt + Vec2{5, 5});
    fingers.up(1, kButtonAt + Vec2{5, 5});
    EXPECT_EQ(target->calls, "click");

    target->calls.clear();
    fingers.down(1, kButtonAt);
    fingers.move(1, kButtonAt + Vec2{10, 10});  // a tie counts as sideways
    fingers.move(1, kButtonAt + Vec2{15, 10});  // under 10 since the last step: nothing
    fingers.move(1, kButtonAt + Vec2{30, 10});
    fingers.up(1, kButtonAt + Vec2{30, 10});
    EXPECT_EQ(target->calls, "began moved ended");
    EXPECT_TRUE(target->eachCallSawItsTouch);
    EXPECT_EQ(button->getBeganTouch(), nullptr);
}

// The long press reports the same "began" as a drag, without any movement, and the release then
// ends it instead of clicking.
TEST_F(ButtonSprite2Test, AFingerHeldStillIsALongPress) {
    fingers.down(1, kButtonAt);
    player.wait(ButtonSprite2::kLongPressSeconds + 0.05f);
    EXPECT_EQ(target->calls, "began");
    EXPECT_NE(button->getUserObject(), nullptr);
    fingers.up(1, kButtonAt);
    EXPECT_EQ(target->calls, "began ended");
}

// With 12 points up against 3 across the gesture is upright, which rules out the click, the drag
// and a late long press. The layer's count of 1 comes from the second tap alone; the first touch
// was swallowed.
TEST_F(ButtonSprite2Test, AnUprightDragIsLeftToTheViewsBelowAndMakesNoCall) {
    fingers.down(1, kButtonAt);
    fingers.move(1, kButtonAt + Vec2{3, 12});
    player.wait(1);
    fingers.up(1, kButtonAt + Vec2{3, 12});
    EXPECT_EQ(target->calls, "");
    fingers.tap(kButtonAt);
    EXPECT_EQ(heardBelow, 1) << "after its first release it no longer swallows";
}

// The touch is tracked even when there is nobody to call, so `getBeganTouch` is set while the
// finger is down.
TEST_F(ButtonSprite2Test, WithoutATargetItTracksTouchesAndCallsNothing) {
    button->callTarget = nullptr;
    fingers.down(1, kButtonAt);
    EXPECT_NE(button->getBeganTouch(), nullptr);
    fingers.up(1, kButtonAt);
    EXPECT_EQ(target->calls, "");
    EXPECT_EQ(heardBelow, 0) << "its first touch is swallowed";

    button->callTarget = target.get();
    // The button's own `callTarget` does not keep the object alive, so clearing this pointer
    // destroys it, and the tap has to pass without a crash.
    target = nullptr;  // gone: the calls find no target
    fingers.tap(kButtonAt);
    EXPECT_EQ(heardBelow, 1);
}

// Neither an unreadable picture nor a null texture makes creation return null.
TEST_F(ButtonSprite2Test, AMissingPictureStillMakesAButton) {
    EXPECT_NE(ButtonSprite2::create(folder / "gone.png"), nullptr);
    EXPECT_NE(ButtonSprite2::createTexture(nullptr), nullptr);
}

// --- FindPosSprite -----------------------------------------------------------------------------------

class FindPosSpriteTest : public widgets_test::TouchSpriteTest {
protected:
    // The marker starts 40 points from the screen's right edge. Its callbacks add 'm' for a move
    // and 'e' for the end.
    FindPosSpriteTest() {
        sprite = FindPosSprite::create(solid("marker.png", 40, 40));
        sprite->setPosition(600, 480);
        scene()->addChild(sprite);
        sprite->setMoveCallback([this] { calls += 'm'; });
        sprite->setEndCallback([this] { calls += 'e'; });
    }

    engine::Ptr<FindPosSprite> sprite;
    std::string calls;
};

// The finger's 40 points take the sprite from 600 to 640, which is allowed. The two moves after
// that would put it beyond 640, so both are refused and logged, and neither adds an 'm'.
TEST_F(FindPosSpriteTest, DraggedTowardTheEdgeItStopsWhereItWouldLeaveTheScreen) {
    engine::Log::setVerbose(true);
    support::LogCapture log;
    fingers.down(1, {590, 480});
    fingers.move(1, {630, 480});  // onto the screen's edge, which still counts
    fingers.move(1, {638, 480});
    fingers.move(1, {639, 480});
    fingers.up(1, {639, 480});
    engine::Log::setVerbose(false);
    EXPECT_EQ(sprite->getPosition(), (Vec2{640, 480}));
    EXPECT_EQ(log.count(engine::LogLevel::Info, "==== out of range ===="), 2);
    EXPECT_EQ(log.count(engine::LogLevel::Info, "Vec2(640, 480)"), 1);
    EXPECT_EQ(calls, "me");
}

// Once a click callback is set, it replaces both other callbacks and the dragging, and the release
// clicks even though the finger has moved 20 points.
TEST_F(FindPosSpriteTest, WithAClickCallbackItStaysAndTheReleaseClicks) {
    sprite->setClickCallback([this] { calls += 'c'; });
    fingers.down(1, {600, 480});
    fingers.move(1, {580, 480});
    fingers.up(1, {580, 480});
    EXPECT_EQ(sprite->getPosition(), (Vec2{600, 480}));
    EXPECT_EQ(calls, "c");
}

// Creating from a sprite frame does not set up touch, so `initTouchEvent` has to be called before
// the same drag moves the sprite by 20 points.
TEST_F(FindPosSpriteTest, AFrameMadeSpriteIsDeafUntilItsTouchIsSetUp) {
    engine::SpriteFrame* frame = engine::SpriteFrame::create(solid("frame.png", 40, 40), {0, 0, 40, 40});
    engine::Ptr<FindPosSprite> framed = FindPosSprite::createWithSpriteFrame(frame);
    ASSERT_TRUE(framed);
    framed->setPosition(100, 100);
    scene()->addChild(framed);
    fingers.down(1, {100, 100});
    fingers.move(1, {120, 100});
    fingers.up(1, {120, 100});
    EXPECT_EQ(framed->getPosition(), (Vec2{100, 100}));
    framed->initTouchEvent();
    fingers.down(1, {100, 100});
    fingers.move(1, {120, 100});
    fingers.up(1, {120, 100});
    EXPECT_EQ(framed->getPosition(), (Vec2{120, 100}));
    EXPECT_EQ(FindPosSprite::createWithSpriteFrame(nullptr), nullptr);
    EXPECT_EQ(FindPosSprite::create(folder / "gone.png"), nullptr);
}

TEST_F(FindPosSpriteTest, SwitchedOffOrHiddenItTakesNoTouch) {
    sprite->setEnable(false);
    fingers.down(1, {600, 480});
    fingers.move(1, {580, 480});
    fingers.up(1, {580, 480});
    // Enabled again before hiding, so that being hidden is the sole reason the second gesture is
    // ignored.
    sprite->setEnable(true);
    sprite->setVisible(false);
    fingers.down(1, {600, 480});
    fingers.move(1, {580, 480});
    fingers.up(1, {580, 480});
    EXPECT_EQ(sprite->getPosition(), (Vec2{600, 480}));
    EXPECT_EQ(calls, "");
}

}  // namespace
