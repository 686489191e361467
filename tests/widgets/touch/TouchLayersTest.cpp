/*
 * Plays scripted finger gestures against two kinds of touch layer in a running player and checks
 * the sequence of events each one reports. A gesture is a list of steps that the fixture turns
 * into finger input, while a callback on the layer appends one letter per event to a string. The
 * test then compares that string with the expected one, so order and count matter as well as kind.
 * The layer has to be in the running scene before the touches it should hear are played.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "support/Player.h"
#include "widgets/Fingers.h"
#include "widgets/touch/TouchLayer.h"
#include "widgets/touch/TouchesLayer.h"

using engine::Vec2;
using widgets::TouchesLayer;
using widgets::TouchLayer;

namespace {

support::Player::Options emptyScene() {
    support::Player::Options options;
    options.firstScene = [] { return engine::Scene::create(); };
    return options;
}

// One thing the fingers do. A pinch lands, moves and lifts two fingers together, two moves long.
struct Step {
    // The helpers below fill this struct by position, so reordering the fields changes what they
    // set.
    enum Kind { Down, Move, Up, Cancel, Pinch } kind;
    int finger = 1;
    Vec2 point;
    float from = 0, to = 0;  // a pinch's distances, about `point`
};

Step down(int finger, Vec2 point) {
    return {Step::Down, finger, point};
}
Step move(int finger, Vec2 point) {
    return {Step::Move, finger, point};
}
Step up(int finger, Vec2 point) {
    return {Step::Up, finger, point};
}
Step cancel(int finger, Vec2 point) {
    return {Step::Cancel, finger, point};
}
Step pinch(Vec2 centre, float from, float to) {
    // Finger 0 is a filler, since play() does not read it for a pinch.
    return {Step::Pinch, 0, centre, from, to};
}

struct Gesture {
    const char* name;
    std::vector<Step> steps;
    std::string reports;  // B began, M moved, E ended, C cancelled
    // GoogleTest finds this by argument-dependent lookup and prints the gesture's name when a case
    // fails.
    friend void PrintTo(const Gesture& g, std::ostream* os) { *os << g.name; }
};

char letter(int type) {
    // The event's number is the index, so both layers' enums must run began 0, moved 1, ended 2,
    // cancelled 3. A type of 2 gives 'E'.
    return "BMEC"[type];
}

class TouchLayersTest : public ::testing::Test {
protected:
    void play(const std::vector<Step>& steps) {
        for (const Step& step : steps) {
            switch (step.kind) {
                case Step::Down:
                    fingers.down(step.finger, step.point);
                    break;
                case Step::Move:
                    fingers.move(step.finger, step.point);
                    break;
                case Step::Up:
                    fingers.up(step.finger, step.point);
                    break;
                case Step::Cancel:
                    fingers.cancel(step.finger, step.point);
                    break;
                case Step::Pinch:
                    // Two frames give the two moves that the expected strings count: a spread
                    // reads "BMM", one M per move and not one per finger. Another duration could
                    // change those strings.
                    player.pinch(step.point, step.from, step.to, 2 * support::Player::kFrame);
                    break;
            }
        }
    }

    // A 200 x 200 area centred on the screen.
    TouchLayer* addArea(std::string& reports) {
        auto* area = TouchLayer::create({200, 200}, {255, 255, 255, 0});
        // The area therefore covers x 220 to 420 and y 380 to 580, the limits the gestures below
        // are chosen around.
        area->setPosition(320, 480);
        // The callback keeps a reference to the caller's string, so no touch may be played once
        // that string is gone.
        area->setTouchEventCallBack(
            [&reports](TouchLayer*, TouchLayer::TouchEventType type) { reports += letter(type); });
        player.runningScene()->addChild(area);
        return area;
    }

    support::Player player{emptyScene()};
    // Declared after the player because it is built from it; members are constructed in
    // declaration order.
    widgets_test::Fingers fingers{player};
};

class TouchLayerGestureTest : public TouchLayersTest, public ::testing::WithParamInterface<Gesture> {};

TEST_P(TouchLayerGestureTest, ReportsTouchesThatBeginInside) {
    std::string reports;
    addArea(reports);
    play(GetParam().steps);
    EXPECT_EQ(reports, GetParam().reports);
}

// Where the touch lands decides whether anything is reported. After that, moves count even
// outside, as at x 500, but a lift out there gives no E, whereas a cancel at x 600 still gives C.
// The edge case lands on one corner and lifts on the opposite one, so both limits are inclusive.
// Names become part of the test names and must be unique.
INSTANTIATE_TEST_SUITE_P(
    Gestures, TouchLayerGestureTest,
    ::testing::Values(Gesture{"BeginsOutside", {down(1, {100, 480}), move(1, {320, 480}), up(1, {320, 480})}, ""},
                      Gesture{"StaysInside", {down(1, {320, 480}), move(1, {330, 470}), up(1, {330, 470})}, "BME"},
                      Gesture{"LeavesBeforeTheLift",
                              {down(1, {320, 480}), move(1, {400, 480}), move(1, {500, 480}), up(1, {500, 480})},
                              "BMM"},
                      Gesture{"OnTheEdge", {down(1, {420, 580}), up(1, {220, 380})}, "BE"},
                      Gesture{"Cancelled", {down(1, {320, 480}), move(1, {600, 480}), cancel(1, {600, 480})}, "BMC"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TouchLayersTest, AnAreaLeavesTheTouchToWhatLiesBelow) {
    std::string below, above;
    // Covers the whole 640 x 960 screen and is added first, so the smaller area lies over it at
    // the tapped point.
    auto* under = TouchLayer::create({640, 960}, {0, 0, 0, 0});
    under->setPosition(320, 480);
    under->setTouchEventCallBack([&below](TouchLayer*, TouchLayer::TouchEventType type) { below += letter(type); });
    player.runningScene()->addChild(under);
    addArea(above);
    fingers.tap({320, 480});
    EXPECT_EQ(above, "BE");
    EXPECT_EQ(below, "BE");
}

// A separate fixture class keeps these gestures apart from the single-finger ones, as a suite is
// instantiated by its fixture's name.
class TouchesLayerGestureTest : public TouchLayersTest, public ::testing::WithParamInterface<Gesture> {};

TEST_P(TouchesLayerGestureTest, ReportsASqueezeOfTwoFingers) {
    std::string reports;
    // Small and in a corner: where it hears is not limited to its size.
    auto* layer = TouchesLayer::create({50, 50}, {0, 0, 0, 0});
    layer->setPosition(25, 25);
    layer->setTouchEventCallBack(
        [&reports](TouchesLayer*, TouchesLayer::TouchEventType type) { reports += letter(type); });
    player.runningScene()->addChild(layer);
    play(GetParam().steps);
    EXPECT_EQ(reports, GetParam().reports);
}

constexpr Vec2 kMiddle{320, 480};

// B needs two fingers down, and E needs them to finish closer than they landed. Landing at x 200
// and 440 puts them 240 apart; lifting at 300 and 340 leaves 40, so E follows even without a move,
// in either lifting order. E comes once per squeeze, but C comes once per cancelled finger, hence
// "BCC".
INSTANTIATE_TEST_SUITE_P(
    Gestures, TouchesLayerGestureTest,
    ::testing::Values(
        Gesture{"SqueezedTogether", {pinch(kMiddle, 200, 80)}, "BMME"},
        Gesture{"SpreadApart", {pinch(kMiddle, 80, 200)}, "BMM"},
        // Fingers that stay where they landed send no moves.
        Gesture{"HeldApart", {pinch(kMiddle, 150, 150)}, "B"},
        Gesture{"LandingOneAfterTheOther",
                {down(1, {200, 480}), down(2, {440, 480}), up(1, {300, 480}), up(2, {340, 480})},
                "BE"},
        Gesture{"SecondFingerLiftsFirst",
                {down(1, {200, 480}), down(2, {440, 480}), up(2, {340, 480}), up(1, {300, 480})},
                "BE"},
        // After a squeeze a lone tap near where it ended is no squeeze of its own.
        Gesture{"LoneTapAfterASqueeze", {pinch(kMiddle, 200, 80), down(1, {290, 480}), up(1, {290, 480})}, "BMME"},
        Gesture{"LoneTaps", {down(1, {200, 480}), up(1, {200, 480}), down(1, {440, 480}), up(1, {440, 480})}, ""},
        Gesture{"ThirdFingerIsNotCounted",
                {down(1, {200, 480}), down(2, {440, 480}), down(3, {320, 200}), up(3, {320, 200}), up(1, {300, 480}),
                 up(2, {340, 480})},
                "BE"},
        // A cancel forgets the fingers: the next spread is measured from where its own fingers landed.
        Gesture{"CancelForgetsTheFingers",
                {down(1, {300, 480}), down(2, {340, 480}), cancel(1, {300, 480}), cancel(2, {340, 480}),
                 pinch(kMiddle, 80, 200)},
                "BCCBMM"},
        Gesture{"CancelThenSqueeze",
                {down(1, {100, 480}), down(2, {540, 480}), cancel(1, {100, 480}), cancel(2, {540, 480}),
                 pinch(kMiddle, 200, 80)},
                "BCCBMME"}),
    [](const auto& info) { return std::string(info.param.name); });

// A finger already down when the layer arrived is none of its business, even when it lifts next to another.
TEST_F(TouchLayersTest, AFingerThatLandedBeforeTheLayerCountsForNothing) {
    fingers.down(1, {200, 480});
    std::string reports;
    auto* layer = TouchesLayer::create({640, 960}, {0, 0, 0, 0});
    layer->setPosition(320, 480);
    layer->setTouchEventCallBack(
        [&reports](TouchesLayer*, TouchesLayer::TouchEventType type) { reports += letter(type); });
    player.runningScene()->addChild(layer);
    // Only this finger lands while the layer listens, so there is no pair and no B. The lifts
    // close from 240 to 40 apart, which would read "BE" had both landed after the layer was added.
    fingers.down(2, {440, 480});
    fingers.up(1, {300, 480});
    fingers.up(2, {340, 480});
    EXPECT_EQ(reports, "");
}

}  // namespace
