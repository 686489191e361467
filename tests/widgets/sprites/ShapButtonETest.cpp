/*
 * Tests ShapButtonE, a button that takes a touch by the alpha of the pixel under the finger
 * instead of by its box. The fixture builds a picture whose two halves lie on either side of the
 * alpha limit and collects the callback's reports as words in `reports`. A layer underneath counts
 * the touches the button lets through. One table of points covers hit testing, and one table of
 * holds covers the long touch and how a gesture ends.
 */
#include "widgets/sprites/ShapButtonE.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "widgets/TouchSpriteTest.h"
#include "widgets/touch/TouchLayer.h"

using engine::Vec2;
using widgets::ShapButtonE;
using Touch = ShapButtonE::TouchEventType;

namespace {

constexpr Vec2 kAt{320, 480};  // the button's box is 270..370 across and 430..530 up

// The names are looked up by enumerator value, so they have to stay in the enum's order.
std::string nameOf(Touch type) {
    static const char* const names[] = {"began", "long", "moved", "ended", "outside", "inside", "cancel"};
    return names[static_cast<int>(type)];
}

// A 100 x 100 button whose left half has alpha 25 and right half alpha 26, over a layer that counts the
// touches that reach it.
class ShapButtonETest : public widgets_test::TouchSpriteTest {
protected:
    ShapButtonETest() {
        auto* below = widgets::TouchLayer::create({640, 960}, {0, 0, 0, 0});
        below->setPosition(320, 480);
        below->setTouchEventCallBack([this](widgets::TouchLayer*, widgets::TouchLayer::TouchEventType type) {
            heardBelow += type == widgets::TouchLayer::BEGAN;
        });
        scene()->addChild(below, -1);
        // Columns 0 to 49 get alpha 25 and columns 50 to 99 get 26, so the boundary on screen is
        // at x = 320.
        button = ShapButtonE::create(picture("shape.png", 100, 100, [](int x, int) {
            return engine::Color4B{90, 90, 90, static_cast<uint8_t>(x < 50 ? 25 : 26)};
        }));
        button->setPosition(kAt);
        scene()->addChild(button);
        button->touchEventCallback = [this](ShapButtonE*, Touch type) {
            if (!reports.empty()) reports += ' ';
            reports += nameOf(type);
        };
    }

    engine::Ptr<ShapButtonE> button;
    std::string reports;
    int heardBelow = 0;
};

// A point to tap and whether the button should take it.
struct HitCase {
    const char* name;
    Vec2 point;
    bool claimed;
    friend void PrintTo(const HitCase& c, std::ostream* os) { *os << c.name; }
};

class ShapButtonEHitTest : public ShapButtonETest, public ::testing::WithParamInterface<HitCase> {};

// A tap reports "began ended inside" when taken, and nothing at all when its pixel is too faint;
// the layer then hears it instead.
TEST_P(ShapButtonEHitTest, OnlyPixelsAboveAlpha25TakeTheTouchTheRestReachesWhatIsBelow) {
    fingers.tap(GetParam().point);
    EXPECT_EQ(reports, GetParam().claimed ? "began ended inside" : "");
    EXPECT_EQ(heardBelow, GetParam().claimed ? 0 : 1);
}

// x = 310 is column 40 (alpha 25) and x = 330 is column 60 (alpha 26). The bottom and right edges
// miss because they fall on row or column 100 of a picture numbered 0 to 99, while half a point
// inside the top right corner still hits.
INSTANTIATE_TEST_SUITE_P(Points, ShapButtonEHitTest,
                         ::testing::Values(HitCase{"Alpha25", {310, 480}, false}, HitCase{"Alpha26", {330, 480}, true},
                                           HitCase{"BottomEdge", {330, 430}, false},
                                           HitCase{"RightEdge", {370, 480}, false},
                                           HitCase{"TopRightPixel", {369.5f, 529.5f}, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Hit testing uses the replacement picture without stretching it to the button. The tap at (300,
// 500) falls on the half that was too faint before, so its success shows the new pixels are in
// use.
TEST_F(ShapButtonETest, AHitImageSmallerThanTheButtonMissesBeyondItsPixels) {
    button->initImageData(picture("small.png", 60, 60, [](int, int) { return engine::Color4B{0, 0, 0, 255}; }));
    fingers.tap({360, 520});  // column 90 of a 60-pixel picture
    fingers.tap({300, 500});  // column 30, row 30
    EXPECT_EQ(reports, "began ended inside");
    // After a failed load the same string is expected, so this tap was not taken.
    button->initImageData(folder / "gone.png");
    fingers.tap({330, 480});
    EXPECT_EQ(reports, "began ended inside");
}

// How long the finger rests before anything else happens, where it then goes, and the full report
// string expected by the end.
struct Hold {
    const char* name;
    float seconds;
    Vec2 liftAt;
    bool cancelled;
    const char* reports;
    friend void PrintTo(const Hold& h, std::ostream* os) { *os << h.name; }
};

class ShapButtonEHoldTest : public ShapButtonETest, public ::testing::WithParamInterface<Hold> {};

TEST_P(ShapButtonEHoldTest, ALongTouchComesAfterItsTimeUnlessTheTouchIsOver) {
    fingers.down(1, {330, 480});
    player.wait(GetParam().seconds);
    if (GetParam().cancelled) {
        fingers.cancel(1, GetParam().liftAt);
    } else {
        fingers.move(1, GetParam().liftAt);
        fingers.up(1, GetParam().liftAt);
    }
    // Waiting on after the gesture gives a long-touch timer that was not stopped time to fire and
    // spoil the string.
    player.wait(0.5f);
    EXPECT_EQ(reports, GetParam().reports);
}

// 0.1 and 0.35 seconds lie on either side of the default long-touch time. (500, 480) is well
// beyond the button's right edge at 370, so that release is reported as outside.
INSTANTIATE_TEST_SUITE_P(Holds, ShapButtonEHoldTest,
                         ::testing::Values(Hold{"Quick", 0.1f, {331, 480}, false, "began moved ended inside"},
                                           Hold{"Held", 0.35f, {331, 480}, false, "began long moved ended inside"},
                                           Hold{"DraggedOut", 0.1f, {500, 480}, false, "began moved ended outside"},
                                           Hold{"Cancelled", 0.1f, {331, 480}, true, "began cancel"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The long-touch time of 0.05 runs out during the 0.1 second hold, so the timer, too, has to cope
// with an empty callback.
TEST_F(ShapButtonETest, WithoutACallbackOpaquePixelsStillSwallowTheTouch) {
    button->touchEventCallback = nullptr;
    button->setLongTouchTime(0.05f);
    fingers.down(1, {330, 480});
    player.wait(0.1f);
    fingers.up(1, {330, 480});
    EXPECT_EQ(heardBelow, 0);
}

TEST_F(ShapButtonETest, AMissingPictureMakesNoButton) {
    EXPECT_EQ(ShapButtonE::create(folder / "gone.png"), nullptr);
}

}  // namespace
