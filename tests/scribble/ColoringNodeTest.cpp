/*
 * Checks the colouring nodes by painting small generated templates and reading the canvas back
 * pixel by pixel. In a template each flat colour stands for one area, so a tap looks up the colour
 * under it and fills the pixels that share it, wherever they lie. The tests go from direct calls
 * on the plain node, through gradients and the bounds lookup behind them, to touch input and to
 * nodes that get their areas from a line drawing. Those last ones receive their template later
 * from a worker, so their tests wait for it before they colour.
 */
#include "scribble/ColoringNode.h"

#include <gtest/gtest.h>

#include "engine/graphics/Image.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Sprite.h"
#include "scribble/CanvasTest.h"
#include "scribble/ColoringLineFrameNode.h"
#include "scribble/ColoringLineFrameTouchNode.h"
#include "scribble/ColoringTouchNode.h"
#include "scribble/ScribbleUtil.h"

using engine::Color4B;
using engine::Vec2;
using scribble::ColoringNode;

namespace {

// The four area colours differ in their pair of red and green, the two channels that the bounds
// lookup is indexed by, so no two areas share an entry.
constexpr Color4B kLine{0, 0, 0, 255}, kWhite{255, 255, 255, 255}, kAreaA{100, 0, 0, 255}, kAreaB{0, 100, 0, 255},
    kNeck{0, 0, 100, 255};

class ColoringNodeTest : public scribble::testing::CanvasTest {
protected:
    // 32 x 32 on a white background, rows from the top: area A over columns 4..11, area B over 20..27, both on
    // rows 4..27; another patch of A's colour at columns 14..15, rows 0..1, and a one-column area at 17.
    std::string templatePicture() {
        return picture("template.png", 32, 32, [](int x, int y) {
            // Has to come before the row check below, which would turn rows 0 and 1 white and lose
            // the patch.
            if (x >= 14 && x <= 15 && y <= 1) return kAreaA;
            if (y < 4 || y > 27) return kWhite;
            if (x >= 4 && x <= 11) return kAreaA;
            if (x >= 20 && x <= 27) return kAreaB;
            return x == 17 ? kNeck : kWhite;
        });
    }
    template <typename T = ColoringNode>
    T* node() {
        // The line frame is fully transparent, so it adds no lines to what the tests read.
        T* coloring = T::create(templatePicture(), solidPicture("lines.png", 32, kClear));
        EXPECT_NE(coloring, nullptr);
        scene()->addChild(coloring);
        coloring->setStartColor(kRed);
        return coloring;
    }
    // The canvas pixel of template column x, row y.
    static Color4B canvasAt(ColoringNode* node, int x, int y) {
        // Turns the template row into a canvas point at the pixel's centre: row 0 becomes y 31.5,
        // which at() maps back to row 0. The canvas is read anew on each call, so the result is
        // current.
        return at(pixels(node->getCanvas()), {x + 0.5f, 31.5f - y});
    }
};

TEST_F(ColoringNodeTest, AFlatFillPaintsEveryPixelOfTheTappedColourAndTheSameAreaTwiceOnlyOnce) {
    ColoringNode* coloring = node();
    EXPECT_TRUE(coloring->coloring({6, 16}));
    EXPECT_COLOUR(canvasAt(coloring, 4, 4), kRed);
    EXPECT_COLOUR(canvasAt(coloring, 11, 27), kRed);
    EXPECT_COLOUR(canvasAt(coloring, 15, 0), kRed) << "the same colour elsewhere";
    EXPECT_COLOUR(canvasAt(coloring, 20, 16), kClear);
    EXPECT_COLOUR(canvasAt(coloring, 2, 16), kClear);
    // A second tap on A is refused even in another colour, as A was the last area filled. Once B
    // has been filled, A can be coloured again.
    struct Tap {
        Vec2 where;
        Color4B colour;
        bool coloured;
    } taps[] = {{{6, 16}, kBlue, false}, {{22, 16}, kBlue, true}, {{6, 16}, kYellow, true}};
    for (const Tap& tap : taps) {
        coloring->setStartColor(tap.colour);
        EXPECT_EQ(coloring->coloring(tap.where), tap.coloured);
    }
    EXPECT_COLOUR(canvasAt(coloring, 6, 16), kYellow);
    EXPECT_COLOUR(canvasAt(coloring, 22, 16), kBlue);
    // Points off the 32 x 32 canvas, to the left and above, are refused.
    EXPECT_FALSE(coloring->coloring({-1, 16}));
    EXPECT_FALSE(coloring->coloring({6, 33}));
}

TEST_F(ColoringNodeTest, ATapOnTheBlackLinesDoesNothingButDrawingTheLineFramePaintsThem) {
    // Serves as both template and line frame: columns 0 to 7 are black lines, the rest is one
    // white area.
    std::string lines = picture("black.png", 32, 32, [](int x, int) { return x < 8 ? kLine : kWhite; });
    ColoringNode* coloring = ColoringNode::create(lines, lines);
    ASSERT_NE(coloring, nullptr);
    scene()->addChild(coloring);
    coloring->setStartColor(kBlue);
    EXPECT_FALSE(coloring->coloring({2, 16}));
    EXPECT_COLOUR(canvasAt(coloring, 2, 16), kClear);
    // Paints the black part in the current start colour, though a tap there was refused just
    // before.
    coloring->drawLineFrame();
    EXPECT_COLOUR(canvasAt(coloring, 2, 16), kBlue);
    EXPECT_COLOUR(canvasAt(coloring, 20, 16), kClear);
    EXPECT_TRUE(coloring->coloring({20, 16})) << "the line frame's pass leaves the tap rule as it was";
}

// The bounds of A include its patch at the top, so they span columns 4..15 and rows 0..27. The
// horizontal case therefore ends at (15, 0) in the patch. The vertical case samples row 4, already
// about 4/27 of the way to black, where red is near 217; hence a limit of 200 and not 255.
TEST_F(ColoringNodeTest, GradientsRunFromTheStartColourToBlackAcrossTheArea) {
    struct Case {
        ColoringNode::ColoringMode mode;
        int firstX, firstY, lastX, lastY;
    } cases[] = {{ColoringNode::kColorModelSmoothH, 4, 16, 15, 0},
                 {ColoringNode::kColorModelSmoothV, 8, 4, 8, 27},
                 {ColoringNode::kColorModelSmoothP, 4, 4, 11, 27}};
    for (const Case& c : cases) {
        ColoringNode* coloring = node();
        coloring->setColoringMode(c.mode);
        ASSERT_TRUE(coloring->coloring({6, 16}));
        Color4B first = canvasAt(coloring, c.firstX, c.firstY), last = canvasAt(coloring, c.lastX, c.lastY);
        EXPECT_GT(first.r, 200) << c.mode;
        EXPECT_LT(last.r, 40) << c.mode;
        EXPECT_EQ(last.a, 255) << c.mode;
        coloring->removeFromParent();
    }
}

// The first and last column are both 17, so the gradient has a span of zero to run over. The area
// must still come out in the plain start colour.
TEST_F(ColoringNodeTest, AnAreaOneColumnWideTakesTheStartColourInAGradient) {
    ColoringNode* coloring = node();
    coloring->setColoringMode(ColoringNode::kColorModelSmoothH);
    ASSERT_TRUE(coloring->coloring({17.5f, 16}));
    EXPECT_COLOUR(canvasAt(coloring, 17, 16), kRed);
}

TEST_F(ColoringNodeTest, TheBoundsLookupHoldsEachAreasBoundsUnderItsRedAndGreenAlsoForWhite) {
    engine::Ptr<engine::Image> image = engine::Image::load(templatePicture());
    engine::Sprite* lookup = engine::Sprite::createWithTexture(ColoringNode::getShapeBounds(image.get()));
    // Without this, blending would mix the stored numbers with their alpha, which is itself one of
    // the bounds.
    lookup->setBlendFunc(engine::BlendFunc::DISABLE);
    engine::Ptr<engine::Image> shown = scribble::ScribbleUtil::getInstance()->getImage(lookup);
    ASSERT_NE(shown, nullptr);
    // A: columns 4..15, rows 0..27, as shares of 255.
    EXPECT_EQ(shown->getPixel(100, 0), (Color4B{31, 119, 0, 215}));
    // Two steps away in red and green the entry is the same, so a template colour that is slightly
    // off still finds its bounds.
    EXPECT_EQ(shown->getPixel(102, 2), (Color4B{31, 119, 0, 215}));
    // The order is first column, last column, first row, last row, each divided by 32, scaled to
    // 255 and cut to a whole number. White reaches column and row 31: 31 / 32 * 255 is 247.03,
    // stored as 247.
    EXPECT_EQ(shown->getPixel(255, 255), (Color4B{0, 247, 0, 247}));
    EXPECT_EQ(shown->getPixel(253, 253), (Color4B{0, 247, 0, 247}));
    EXPECT_EQ(ColoringNode::getShapeBounds(nullptr), nullptr);
}

TEST_F(ColoringNodeTest, TapsColourTheAreaUnderTheFingerAndCanLeaveTheBackgroundToOthers) {
    // The same background tap paints with the flag off and does nothing with it on, while a tap
    // inside A still paints with it on.
    struct Case {
        bool ignore;
        Vec2 tap;
        Color4B background, area;
    } cases[] = {{false, {2, 16}, kRed, kClear}, {true, {2, 16}, kClear, kClear}, {true, {6, 16}, kClear, kRed}};
    for (const Case& c : cases) {
        auto* coloring = node<scribble::ColoringTouchNode>();
        coloring->setIgnoreOutOfLineframe(c.ignore);
        player().tap(c.tap);
        EXPECT_COLOUR(canvasAt(coloring, 2, 16), c.background) << c.ignore;
        EXPECT_COLOUR(canvasAt(coloring, 6, 16), c.area) << c.ignore;
        EXPECT_EQ(coloring->insideLineframe(c.tap), c.tap.x > 4) << c.ignore;
        coloring->removeFromParent();
    }
}

TEST_F(ColoringNodeTest, TheLineDrawingNodeColoursTheAreasOfItsLabelsOnceTheyAreIn) {
    // The black column 16 parts the transparent picture into a left area, columns 0..15, and a
    // right one, columns 17..31.
    std::string drawing = picture("drawing.png", 32, 32, [](int x, int) { return x == 16 ? kLine : kClear; });
    auto* coloring = scribble::ColoringLineFrameTouchNode::create(drawing);
    ASSERT_NE(coloring, nullptr);
    scene()->addChild(coloring);
    EXPECT_FALSE(coloring->coloring({6, 16})) << "no areas before a pattern";
    ASSERT_TRUE(coloring->setPattern(drawing, 0));
    coloring->uploadRenderPara();
    coloring->setStartColor(kRed);
    // setPattern() succeeds before the areas are there. The template image appears once the worker
    // is done, and a tap before that would find nothing to colour.
    EXPECT_TRUE(waitForWorker([&] { return coloring->getTemplateImage() != nullptr; }));
    player().tap(Vec2{24, 16});
    EXPECT_COLOUR(canvasAt(coloring, 28, 4), kRed);
    EXPECT_COLOUR(canvasAt(coloring, 8, 4), kClear);
    // A template that can't be loaded makes create() return null.
    EXPECT_EQ(scribble::ColoringTouchNode::create("missing.png", "lines.png"), nullptr);
}

TEST_F(ColoringNodeTest, ANodeOnAnotherCanvasWaitsForItsPatternAndThenColoursThatCanvas) {
    engine::RenderTexture* canvas = engine::RenderTexture::create(32, 32);
    // Blue marks the canvas as untouched: the pixel read after the calls below shows that none of
    // them painted or cleared it.
    canvas->clear(0, 0, 1, 1);
    auto* coloring = scribble::ColoringLineFrameNode::createWithCanvas(canvas);
    ASSERT_NE(coloring, nullptr);
    scene()->addChild(coloring);
    // Without a template or line frame, none of these has anything to work on.
    coloring->setColoringMode(ColoringNode::kColorModelSmoothH);
    coloring->setStartColor(kRed);
    coloring->drawLineFrame();
    coloring->updatePattern();
    EXPECT_FALSE(coloring->coloring({6, 16}));
    EXPECT_COLOUR(canvasAt(coloring, 6, 16), kBlue);
    coloring->debugPattern(true);
    // With no pattern set, the debug view leaves the canvas empty, so the blue is gone. That is
    // why the unpainted area at the end of the test is expected clear.
    EXPECT_COLOUR(canvasAt(coloring, 6, 16), kClear);

    std::string drawing = picture("drawing.png", 32, 32, [](int x, int) { return x == 16 ? kLine : kClear; });
    ASSERT_TRUE(coloring->setPattern(drawing, 0));
    // Back from the gradient mode set earlier, as the checks below expect the same red at two
    // distant points of the area.
    coloring->setColoringMode(ColoringNode::kColorModelPlat);
    coloring->setStartColor(kRed);
    EXPECT_TRUE(waitForWorker([&] { return coloring->getTemplateImage() != nullptr; }));
    EXPECT_TRUE(coloring->coloring({24, 16}));
    EXPECT_COLOUR(canvasAt(coloring, 28, 4), kRed);
    EXPECT_COLOUR(canvasAt(coloring, 20, 30), kRed);
    EXPECT_COLOUR(canvasAt(coloring, 8, 4), kClear);
}

}  // namespace
