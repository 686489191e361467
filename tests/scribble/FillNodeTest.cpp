/*
 * Checks that brush dabs and area fills share one canvas, each new one covering what lies there,
 * by reading the pixels back after every step.
 */
#include "scribble/FillNode.h"

#include <gtest/gtest.h>

#include <vector>

#include "scribble/CanvasTest.h"
#include "scribble/ColoringLineFrameNode.h"
#include "scribble/Pattern.h"

using engine::Color4B;
using engine::Vec2;
using scribble::FillNode;

namespace {

struct Recorder : scribble::PatternLoadDelegate {
    int ended = 0;
    void loadPercent(scribble::Pattern*, float) override {}
    void loadEnded(scribble::Pattern*) override { ++ended; }
};

class FillNodeTest : public scribble::testing::CanvasTest {};

TEST_F(FillNodeTest, FillsAndBrushPaintLandInOneCanvasInTheOrderTheyAreMade) {
    auto* node = canvasOf<FillNode>(32);
    Recorder recorder;
    node->setDelegate(&recorder);
    // The black column at x 16 splits the drawing into a left area, x 0..15, and a right one, x
    // 17..31.
    std::string drawing = picture("drawing.png", 32, 32, [](int x, int) {
        return x == 16 ? Color4B{0, 0, 0, 255} : kClear;
    });
    ASSERT_TRUE(node->setPattern(drawing, true, 0));
    // Labelling runs on a worker, so the test waits for its end before it touches the canvas.
    ASSERT_TRUE(waitForWorker([&] { return recorder.ended == 1; }));
    ASSERT_TRUE(node->useBrush(solidPicture("square.png", 8, kGreen), scribble::Scribble::Paint));
    node->useTarget(engine::Color4F{0, 0, 1, 1});
    node->paint(Vec2{8, 16});
    EXPECT_COLOUR(at(pixels(node->getCanvas()), {8, 16}), kBlue);
    // The fill does not take the brush's blue target: the left area turns red, while (24, 16)
    // beyond the line stays clear.
    EXPECT_TRUE(node->getColoringNode()->coloring({4, 4}));
    auto filled = pixels(node->getCanvas());
    EXPECT_COLOUR(at(filled, {8, 16}), kRed) << "the fill over the paint";
    EXPECT_COLOUR(at(filled, {1, 30}), kRed);
    EXPECT_COLOUR(at(filled, {24, 16}), kClear);
    node->useTarget(engine::Color4F{0, 1, 0, 1});
    node->paint(Vec2{8, 16});
    EXPECT_COLOUR(at(pixels(node->getCanvas()), {8, 16}), kGreen) << "the paint over the fill";
}

}  // namespace
