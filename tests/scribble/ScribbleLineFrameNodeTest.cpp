/*
 * Checks that paint on a line drawing keeps to the area where the stroke began. The canvas picks
 * the pattern's colour under the first point, and the brush then marks just those pixels whose
 * pattern colour matches. Labelling gives each closed area a colour of its own, so tests that rely
 * on it wait for the worker first; without it the raw drawing's colours are picked. The last test
 * uses the wireframe canvas, where the colour is picked by a separate call before painting.
 */
#include "scribble/ScribbleLineFrameNode.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/graphics/Image.h"
#include "engine/graphics/Sprite.h"
#include "scribble/CanvasTest.h"
#include "scribble/Pattern.h"
#include "scribble/ScribbleWireframeNode.h"
#include "support/LogCapture.h"

using engine::Color4B;
using engine::Vec2;
using scribble::Pattern;
using scribble::Scribble;
using scribble::ScribbleLineFrameNode;

namespace {

constexpr Color4B kLine{0, 0, 0, 255};

struct Recorder : scribble::PatternLoadDelegate {
    std::vector<Pattern*> ended;
    void loadPercent(Pattern*, float) override {}
    void loadEnded(Pattern* pattern) override { ended.push_back(pattern); }
};

class ScribbleLineFrameNodeTest : public scribble::testing::CanvasTest {
protected:
    // A 32 x 32 canvas over a drawing split by a black line at x 15..16, painting red with an 8 x 8 brush.
    ScribbleLineFrameNode* canvas(bool async) {
        auto* node = canvasOf<ScribbleLineFrameNode>(32);
        // The delegate goes in before the pattern, because without labelling the end is reported
        // at once and would otherwise be missed.
        node->setDelegate(&recorder);
        EXPECT_TRUE(node->setPattern(halves(), async, 0));
        EXPECT_TRUE(node->useBrush(solidPicture("square.png", 8, kGreen), Scribble::Paint));
        node->useTarget(engine::Color4F{1, 0, 0, 1});
        // A pick made before the labels are in would paint nothing, so the asynchronous case waits
        // here.
        if (async) {
            EXPECT_TRUE(waitForWorker([&] { return !recorder.ended.empty(); }));
        }
        return node;
    }
    std::string halves() {
        // The line is two pixels wide and runs the full height, leaving x 0..14 and x 17..31 as
        // separate areas.
        return picture("halves.png", 32, 32, [](int x, int) { return x == 15 || x == 16 ? kLine : kClear; });
    }

    // Belongs to the fixture because canvas() gives its address to a node that outlives the call.
    Recorder recorder;
};

TEST_F(ScribbleLineFrameNodeTest, AStrokeStaysInTheAreaOfItsFirstPoint) {
    ScribbleLineFrameNode* node = canvas(true);
    ASSERT_EQ(recorder.ended, std::vector<Pattern*>{node->getPatternNode()});
    node->paint(Vec2{8, 16});
    // The stroke crosses the line and ends in the right area. The 8 x 8 brush passes over (20, 16)
    // and (24, 16) too, yet these stay clear, as their label differs from the one picked at (8,
    // 16).
    node->paint(Vec2{8, 16}, Vec2{26, 16});
    auto image = pixels(node->getCanvas());
    EXPECT_COLOUR(at(image, {6, 16}), kRed);
    EXPECT_COLOUR(at(image, {13, 16}), kRed);
    EXPECT_COLOUR(at(image, {20, 16}), kClear);
    EXPECT_COLOUR(at(image, {24, 16}), kClear);
}

TEST_F(ScribbleLineFrameNodeTest, WithoutLabellingThePickIsTheRawDrawingsColourAndTheEndIsToldAtOnce) {
    support::LogCapture log;
    ScribbleLineFrameNode* node = canvas(false);
    EXPECT_EQ(recorder.ended, std::vector<Pattern*>{node->getPatternNode()});
    EXPECT_FALSE(node->getPatternNode()->isLabelling());
    // The raw drawing is transparent off the line, and a transparent pattern pixel never takes paint.
    node->paint(Vec2{8, 16});
    EXPECT_EQ(log.count(engine::LogLevel::Info, "lTouchedColor 0 0 0 0"), 1);
    // The dab on the line covers x 12..20, but the picked colour is the line's black, so paint
    // lands on x 15..16 and (14, 16) stays clear.
    node->paint(Vec2{16, 16});
    EXPECT_EQ(log.count(engine::LogLevel::Info, "lTouchedColor 0 0 0 255"), 1);
    auto image = pixels(node->getCanvas());
    EXPECT_COLOUR(at(image, {15.5f, 16}), kRed);
    EXPECT_COLOUR(at(image, {14, 16}), kClear);
}

TEST_F(ScribbleLineFrameNodeTest, APickOutsideTheDrawingWithoutOneOrDuringLabellingPaintsNothing) {
    auto* bare = canvasOf<ScribbleLineFrameNode>(32);
    bare->useBrush(solidPicture("square.png", 8, kGreen), Scribble::Paint);
    bare->paint(Vec2{8, 16});
    EXPECT_COLOUR(at(pixels(bare->getCanvas()), {8, 16}), kClear);

    ScribbleLineFrameNode* node = canvas(true);
    // One point beyond each side of the canvas. A dab at (-1, 16) would reach x 3 if it were let
    // through, which is why (1, 16) is read.
    for (Vec2 outside : {Vec2{-1, 16}, Vec2{33, 16}, Vec2{8, 33}, Vec2{8, -2}}) node->paint(outside);
    EXPECT_COLOUR(at(pixels(node->getCanvas()), {1, 16}), kClear);

    // Emptied so that the wait at the end sees the second labelling and not the first.
    recorder.ended.clear();
    ASSERT_TRUE(node->setPattern(halves(), true, 0));
    node->paint(Vec2{8, 16});
    EXPECT_COLOUR(at(pixels(node->getCanvas()), {8, 16}), kClear);
    // The recorder is still the delegate, so the test stays until the worker's end has been
    // reported.
    EXPECT_TRUE(waitForWorker([&] { return !recorder.ended.empty(); }));
}

TEST_F(ScribbleLineFrameNodeTest, DebuggingShowsTheLabelsAloneAndOffChangesNothing) {
    ScribbleLineFrameNode* node = canvas(true);
    engine::Sprite* lines = engine::Sprite::create(halves());
    node->setLineFrame(lines, {0, 0});
    node->paint(Vec2{8, 16});
    // Debugging is already off here, so the lines, the hidden pattern and the paint must stay as
    // they are.
    node->debugPattern(false);
    EXPECT_FALSE(node->isDebugging());
    EXPECT_TRUE(lines->isVisible());
    EXPECT_FALSE(node->getPatternNode()->isVisible());
    EXPECT_COLOUR(at(pixels(node->getCanvas()), {8, 16}), kRed);
    // Turning it on hides the lines, shows the pattern and also leaves the canvas without its
    // paint.
    node->debugPattern(true);
    EXPECT_FALSE(lines->isVisible());
    EXPECT_TRUE(node->getPatternNode()->isVisible());
    EXPECT_COLOUR(at(pixels(node->getCanvas()), {8, 16}), kClear);
}

TEST_F(ScribbleLineFrameNodeTest, TheWireframeCanvasPicksThePatternColourUnderAPointInTheWireframesSpace) {
    auto* node = canvasOf<scribble::ScribbleWireframeNode>(32);
    std::string areas = picture("areas.png", 32, 32, [](int x, int) { return x < 16 ? kBlue : kYellow; });
    ASSERT_TRUE(node->setPattern(areas));
    EXPECT_EQ(node->getPatternColor({4, 4}), (Color4B{0, 0, 0, 0})) << "no wireframe yet";
    // The wireframe's origin on the canvas's bottom-left corner: its space is the canvas's.
    node->setWireframe(engine::Node::create(), {-16, -16});
    EXPECT_EQ(node->getPatternColor({4, 4}), kBlue);
    EXPECT_EQ(node->getPatternColor({20, 4}), kYellow);
    EXPECT_TRUE(node->useBrush(solidPicture("square.png", 8, kGreen), Scribble::Paint));
    node->useTarget(engine::Color4F{1, 0, 0, 1});
    // Yellow, the right half, is chosen here and not by the dab's own position. The dab at (16,
    // 16) covers x 12..20, of which x 16 and up are painted.
    node->setPatternColor(Vec2{20, 4});
    node->paint(Vec2{16, 16});
    auto image = pixels(node->getCanvas());
    EXPECT_COLOUR(at(image, {18, 16}), kRed);
    EXPECT_COLOUR(at(image, {14, 16}), kClear);
}

}  // namespace
