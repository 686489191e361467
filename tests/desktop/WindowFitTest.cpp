/*
 * Checks the arithmetic that fits a window into the screen area, both for the default 2:3 shape
 * and for a size the user asked for.
 */
#include "WindowFit.h"

#include <gtest/gtest.h>

using desktop::WindowFit;
using engine::Size;

namespace {

TEST(WindowFitTest, TheDefaultIsTheLargestTwoByThreeWindowThatFits) {
    struct Case {
        Size bounds, expected;
    };
    // Sizes stay whole multiples of 2x3: a height of 976 allows 325 units, giving 650x975.
    for (const Case& c : {Case{{1920, 1032}, {688, 1032}}, Case{{1280, 976}, {650, 975}}, Case{{600, 2000}, {600, 900}},
                          Case{{1081, 1921}, {1080, 1620}}}) {
        EXPECT_EQ(WindowFit::largestDefault(c.bounds), c.expected) << c.bounds.width << "x" << c.bounds.height;
    }
}

TEST(WindowFitTest, ARequestedSizeKeepsItsShapeWhenShrunkToFit) {
    EXPECT_EQ(WindowFit::fitted({540, 960}, {1920, 1032}), (Size{540, 960}));
    // The height limits: 1080 * 1032 / 1920 = 580.5, cut to 580.
    EXPECT_EQ(WindowFit::fitted({1080, 1920}, {1920, 1032}), (Size{580, 1032}));
    EXPECT_EQ(WindowFit::fitted({900, 1200}, {600, 2000}), (Size{600, 800}));
}

}  // namespace
