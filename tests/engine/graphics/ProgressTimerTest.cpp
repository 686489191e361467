/*
 * Checks how a ProgressTimer cuts its picture as a bar or as a sweep, and how the progress actions
 * move its percentage. A red square fills a canvas of its own size, and one probe inside each
 * quadrant tells which parts are drawn. The actions are stepped by hand, with no scene running.
 */
#include <gtest/gtest.h>

#include "engine/graphics/GraphicsTest.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/ProgressActions.h"
#include "engine/graphics/ProgressTimer.h"
#include "engine/graphics/Sprite.h"

using namespace engine;
using engine::testing::GraphicsTest;

namespace {
constexpr Color4B kRed{255, 0, 0, 255}, kTransparent{0, 0, 0, 0};

class ProgressTimerTest : public GraphicsTest {
protected:
    ProgressTimer* timer() {
        ProgressTimer* timer = ProgressTimer::create(Sprite::create(writeSolidPicture("red.png", 16, 16, kRed)));
        // Centred at (8, 8), the 16 x 16 picture covers the canvas exactly.
        timer->setPosition(8, 8);
        return timer;
    }
    // The colours of the four quadrants: top-left, top-right, bottom-left, bottom-right.
    std::vector<Color4B> quadrants(ProgressTimer* timer) {
        Image* image = drawCanvas(timer, 16, 16);
        return {image->getPixel(4, 4), image->getPixel(12, 4), image->getPixel(4, 12), image->getPixel(12, 12)};
    }
};
}  // namespace

TEST_F(ProgressTimerTest, BarGrowsFromTheMidpointAlongTheChangeRate) {
    ProgressTimer* bar = timer();
    bar->setType(ProgressTimer::Type::BAR);
    bar->setMidpoint({0, 0});
    bar->setBarChangeRate({1, 0});
    bar->setPercentage(50);
    EXPECT_EQ(quadrants(bar), (std::vector<Color4B>{kRed, kTransparent, kRed, kTransparent}));
    // Midpoint y runs upwards, so 1 is the top edge. The change rate now lets only the height
    // vary, and the 50 percent set above still holds.
    bar->setMidpoint({0, 1});
    bar->setBarChangeRate({0, 1});
    EXPECT_EQ(quadrants(bar), (std::vector<Color4B>{kRed, kRed, kTransparent, kTransparent})) << "down from the top";
}

TEST_F(ProgressTimerTest, RadialSweepsClockwiseFromTwelveUnlessReversed) {
    ProgressTimer* radial = timer();
    // No type is set, so this also relies on radial being the default. 25 percent is 90 degrees,
    // twelve to three o'clock: the top right quadrant. 75 percent leaves out only the top left.
    radial->setPercentage(25);
    EXPECT_EQ(quadrants(radial), (std::vector<Color4B>{kTransparent, kRed, kTransparent, kTransparent}));
    radial->setReverseDirection(true);
    EXPECT_EQ(quadrants(radial), (std::vector<Color4B>{kRed, kTransparent, kTransparent, kTransparent}));
    radial->setReverseDirection(false);
    radial->setPercentage(75);
    EXPECT_EQ(quadrants(radial), (std::vector<Color4B>{kTransparent, kRed, kRed, kRed}));
    radial->setPercentage(0);
    EXPECT_EQ(quadrants(radial), (std::vector<Color4B>(4, kTransparent)));
}

TEST_F(ProgressTimerTest, ProgressActionsRunThePercentage) {
    ProgressTimer* target = timer();
    target->setPercentage(20);
    Ptr<ProgressTo> to = ProgressTo::create(1, 60);
    to->startWithTarget(target);
    to->step(0.5f);
    // Halfway from 20 to 60; the first step already counts its time.
    EXPECT_FLOAT_EQ(target->getPercentage(), 40);
    to->step(0.5f);
    EXPECT_TRUE(to->isDone());
    EXPECT_FLOAT_EQ(target->getPercentage(), 60);

    Ptr<ProgressFromTo> back = ProgressFromTo::create(2, 100, 0)->reverse();
    back->startWithTarget(target);
    // Reversed, it runs from 0 to 100 in 2 seconds, so 0.5 seconds give 25. The 60 left by the
    // first action plays no part.
    back->step(0.5f);
    EXPECT_FLOAT_EQ(target->getPercentage(), 25);
}
