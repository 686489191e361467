/*
 * Drives the touch input with fingers, mouse and wheel and compares the touch events that reach a
 * recording sink. Downs and lifts are delivered at once, while moves are held until endFrame, so
 * the tests call it to stand for the end of a frame. Mouse drags with Ctrl and wheel clicks must
 * come out as two-finger gestures.
 */
#include "TouchInput.h"

#include <gtest/gtest.h>

#include <cmath>

using desktop::TouchInput;
using desktop::TouchPhase;
using desktop::TouchPoint;
using engine::Vec2;

namespace {

struct Delivery {
    TouchPhase phase;
    std::vector<TouchPoint> points;
};

// Keeps a copy of each delivery in order, so a test can look back at earlier events after the
// input has moved on.
class Recorder : public desktop::TouchSink {
public:
    void touches(TouchPhase phase, const std::vector<TouchPoint>& points) override {
        deliveries.push_back({phase, points});
    }
    std::vector<Delivery> deliveries;
};

class TouchInputTest : public ::testing::Test {
protected:
    static constexpr float kFrameWidth = 400;
    // Must be declared before input, which is constructed with it.
    Recorder sink;
    TouchInput input{sink, kFrameWidth};

    std::vector<TouchPhase> phases() const {
        std::vector<TouchPhase> result;
        for (const auto& d : sink.deliveries) result.push_back(d.phase);
        return result;
    }
    // Needs at least one delivery, since back() on an empty vector is undefined.
    const Delivery& last() const { return sink.deliveries.back(); }
    // Distance between the first two fingers; at() throws if the delivery holds fewer than two.
    static float spread(const Delivery& d) { return d.points.at(0).position.distance(d.points.at(1).position); }
};

TEST_F(TouchInputTest, AFingerMovesAtMostOnceAFrameToWhereItWasLast) {
    input.fingerDown(7, {10, 10});
    input.fingerMove(7, {20, 10});
    input.fingerMove(7, {30, 10});
    // Neither move has been sent yet. The first endFrame sends only the latest position, {30, 10},
    // and the second has nothing left to send.
    ASSERT_EQ(phases(), (std::vector{TouchPhase::Began}));
    input.endFrame();
    input.endFrame();
    ASSERT_EQ(phases(), (std::vector{TouchPhase::Began, TouchPhase::Moved}));
    EXPECT_EQ(last().points.at(0).position, (Vec2{30, 10}));
}

TEST_F(TouchInputTest, ALiftSendsTheHeldMoveFirst) {
    input.fingerDown(1, {10, 10});
    input.fingerMove(1, {50, 60});
    input.fingerUp(1, {55, 60});
    ASSERT_EQ(phases(), (std::vector{TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended}));
    // The held position goes out as its own move before the lift. Otherwise the receiver would
    // never see the finger at {50, 60}.
    EXPECT_EQ(sink.deliveries[1].points.at(0).position, (Vec2{50, 60}));
    input.endFrame();
    EXPECT_EQ(sink.deliveries.size(), 3u);
}

TEST_F(TouchInputTest, FingersThatAreNotDownAreIgnored) {
    input.fingerMove(3, {1, 1});
    input.fingerUp(3, {1, 1});
    input.mouseMove({5, 5});
    input.fingerDown(4, {1, 1});
    // A second down for a finger already down is dropped, so only one Began is recorded.
    input.fingerDown(4, {2, 2});
    input.endFrame();
    EXPECT_EQ(phases(), (std::vector{TouchPhase::Began}));
}

TEST_F(TouchInputTest, CtrlDragMirrorsASecondFingerAboutWhereTheDragBegan) {
    input.mouseDown({100, 100}, true);
    ASSERT_EQ(last().points.size(), 2u);
    input.mouseMove({130, 90});
    input.endFrame();
    ASSERT_EQ(last().phase, TouchPhase::Moved);
    for (const TouchPoint& p : last().points) {
        // The mirrored finger is the start point reflected: 100 - 30 = 70 across and 100 + 10 =
        // 110 down.
        Vec2 expected = p.id == TouchInput::kMouseId ? Vec2{130, 90} : Vec2{70, 110};
        EXPECT_EQ(p.position, expected) << p.id;
    }
    input.mouseUp({140, 100});
    ASSERT_EQ(last().phase, TouchPhase::Ended);
    EXPECT_EQ(last().points.size(), 2u);

    input.mouseDown({10, 10}, false);
    EXPECT_EQ(last().points.size(), 1u);
}

TEST_F(TouchInputTest, TheWheelPinchesAboutThePointerOverAFewFramesThenLifts) {
    struct Case {
        int steps;
        float endSpread;
    };
    float start = kFrameWidth * TouchInput::kPinchStartGap;
    // Each click multiplies or divides the gap by one factor. Two clicks back divide by 1.25
    // twice, which is 1.5625.
    for (const Case& c : {Case{1, start * TouchInput::kPinchStepFactor}, Case{-2, start / 1.5625f}}) {
        sink.deliveries.clear();
        input.wheel({200, 300}, c.steps);
        for (int i = 0; i <= TouchInput::kPinchFrames; ++i) input.endFrame();
        EXPECT_FALSE(input.isPinching());

        // One Began, one Moved for each of the kPinchFrames and one Ended, hence the 2.
        ASSERT_EQ(sink.deliveries.size(), TouchInput::kPinchFrames + 2u) << c.steps;
        const Delivery& began = sink.deliveries.front();
        ASSERT_EQ(began.phase, TouchPhase::Began);
        EXPECT_FLOAT_EQ(spread(began), start);
        Vec2 centre = (began.points[0].position + began.points[1].position) / 2;
        EXPECT_EQ(centre, (Vec2{200, 300}));
        float previous = start;
        for (std::size_t i = 1; i + 1 < sink.deliveries.size(); ++i) {
            const Delivery& move = sink.deliveries[i];
            ASSERT_EQ(move.phase, TouchPhase::Moved);
            // One comparison serves both directions: the gap must grow in each frame for positive
            // steps and must not grow for negative ones.
            EXPECT_EQ(c.steps > 0, spread(move) > previous) << "frame " << i;
            previous = spread(move);
        }
        EXPECT_EQ(last().phase, TouchPhase::Ended);
        EXPECT_NEAR(spread(last()), c.endSpread, 0.01f);
    }
}

TEST_F(TouchInputTest, MoreWheelClicksDuringAPinchSpreadItFurther) {
    input.wheel({200, 300}, 1);
    input.endFrame();
    input.endFrame();
    // A click during a pinch extends the running gesture instead of starting another, so the final
    // gap carries the factor twice.
    input.wheel({0, 0}, 1);
    while (input.isPinching()) input.endFrame();
    float start = kFrameWidth * TouchInput::kPinchStartGap;
    EXPECT_NEAR(spread(last()), start * TouchInput::kPinchStepFactor * TouchInput::kPinchStepFactor, 0.01f);
}

TEST_F(TouchInputTest, ForgettingDropsEveryFingerAndThePinch) {
    input.mouseDown({10, 10}, false);
    input.fingerDown(2, {20, 20});
    input.wheel({50, 50}, 1);
    input.mouseMove({15, 15});
    input.forgetAll();
    // Counted after forgetAll, so the test asks only that nothing follows it: no held move to {15,
    // 15}, no pinch frame and no lift for the forgotten fingers.
    std::size_t before = sink.deliveries.size();
    input.endFrame();
    input.mouseUp({15, 15});
    input.fingerUp(2, {20, 20});
    EXPECT_EQ(sink.deliveries.size(), before);
    EXPECT_FALSE(input.isPinching());
}

}  // namespace
