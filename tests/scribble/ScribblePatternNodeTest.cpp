/*
 * Checks a canvas that takes paint just where a pattern picture shows a chosen colour, by painting
 * dabs and reading canvas pixels back. The fixture wires up pattern, brush, target, pattern colour
 * and tolerance; the tests then vary one of these and paint, or swap the pattern and compare
 * pointers. Picture rows count down from the top while canvas y counts up from the bottom, so one
 * spot has different coordinates in each.
 */
#include "scribble/ScribblePatternNode.h"

#include <gtest/gtest.h>

#include "engine/graphics/Image.h"
#include "engine/graphics/Sprite.h"
#include "scribble/CanvasTest.h"
#include "scribble/ScribblePattern.h"

using engine::Color4B;
using engine::Vec2;
using scribble::Scribble;
using scribble::ScribblePatternNode;

namespace {

constexpr Color4B kArea{10, 10, 10, 255};

class ScribblePatternNodeTest : public scribble::testing::CanvasTest {
protected:
    // A 32 x 32 canvas whose pattern holds kArea on its left half and `right` on its right half; an 8 x 8 brush
    // of red, as one fixed colour, on kArea.
    ScribblePatternNode* canvas(Color4B right, int tolerance) {
        auto* node = canvasOf<ScribblePatternNode>(32);
        // A name of its own for each pattern: the texture cache knows pictures by name.
        std::string name = "pattern" + std::to_string(right.r) + "-" + std::to_string(right.g) + "-" +
                           std::to_string(right.b) + ".png";
        std::string pattern = picture(name, 32, 32, [&](int x, int) { return x < 16 ? kArea : right; });
        EXPECT_TRUE(node->setPattern(pattern));
        EXPECT_TRUE(node->useBrush(solidPicture("square.png", 8, kGreen), Scribble::Paint));
        node->useTarget(engine::Color4F{1, 0, 0, 1});
        // This is the colour of the left half, so the left sample is painted in each case and the
        // right half alone decides the outcome.
        node->setPatternColor(engine::Color4F(kArea));
        node->setTolerance(tolerance);
        return node;
    }
};

TEST_F(ScribblePatternNodeTest, ADabOverTwoAreasPaintsOnlyThePixelsOfThePatternColourWithinTheTolerance) {
    struct Case {
        Color4B right;
        int tolerance;
        bool rightPainted;
    } cases[] = {
        {{15, 10, 10, 255}, 0, false},
        {{11, 10, 10, 255}, 0, true},  // one step off counts as the same colour even at
                                       // no tolerance
        {{12, 10, 10, 255}, 0, false},
        {{10, 18, 10, 255}, 10, true},
        {{10, 10, 21, 255}, 10, false},
    };
    // Each right colour differs from kArea in one channel. At tolerance 10 a difference of 8
    // passes and 11 fails, so the single step forgiven at tolerance 0 is not added to a larger
    // tolerance.
    for (const Case& c : cases) {
        ScribblePatternNode* node = canvas(c.right, c.tolerance);
        // The dab covers x 12..20, across the border at x 16, so x 14 samples the left half and x
        // 18 the right.
        node->paint(Vec2{16, 16});
        auto image = pixels(node->getCanvas());
        EXPECT_COLOUR(at(image, {14, 16}), kRed) << int(c.right.r) << "," << int(c.right.g) << "," << int(c.right.b);
        EXPECT_COLOUR(at(image, {18, 16}), c.rightPainted ? kRed : kClear)
            << int(c.right.r) << "," << int(c.right.g) << "," << int(c.right.b);
        node->removeFromParent();
    }
}

TEST_F(ScribblePatternNodeTest, TheTargetPictureIsLaidFromThePatternsTopLeftCorner) {
    ScribblePatternNode* node = canvas(kArea, 0);
    // Blue over the picture's top-left 4 x 4: canvas x 0..4, y 28..32.
    node->useTarget(engine::Sprite::create(
        picture("target.png", 32, 32, [](int x, int y) { return x < 4 && y < 4 ? kBlue : kYellow; })));
    // The dab spans x 0..8, y 24..32. Canvas (1, 31) is picture column 1, row 0, which is blue;
    // (6, 26) is column 6, row 5, which is yellow.
    node->paint(Vec2{4, 28});
    auto image = pixels(node->getCanvas());
    EXPECT_COLOUR(at(image, {1, 31}), kBlue);
    EXPECT_COLOUR(at(image, {6, 26}), kYellow);
}

TEST_F(ScribblePatternNodeTest,
       APatternOfTheSameTextureKeepsItsSpriteButReadsItsCopyAgainAndAMissingOneChangesNothing) {
    ScribblePatternNode* node = canvas(kArea, 0);
    engine::Sprite* sprite = node->getPatternScribble()->getPattern();
    engine::Image* copy = node->getPatternImage();
    ASSERT_NE(copy, nullptr);
    // The name is the one canvas() builds for kArea. Since the sprite is kept, the position (3, 3)
    // must have no effect on it.
    EXPECT_TRUE(node->setPattern("pattern10-10-10.png", {3, 3}));
    EXPECT_EQ(node->getPatternScribble()->getPattern(), sprite);
    EXPECT_EQ(sprite->getPosition(), (Vec2{16, 16}));
    EXPECT_NE(node->getPatternImage(), copy);
    engine::Image* reread = node->getPatternImage();
    EXPECT_FALSE(node->setPattern("missing.png"));
    EXPECT_EQ(node->getPatternScribble()->getPattern(), sprite);
    EXPECT_EQ(node->getPatternImage(), reread);
}

}  // namespace
