/*
 * Checks how much of a target's visible pixels a canvas holds, and how that ratio is reported when
 * a touch ends. Tests lay an exact number of grey pixels on a 10 x 10 canvas, so that one pixel is
 * one percent, then read the ratio directly or tap and look at what the done callback stored. The
 * fixture's `reported` carries the result from callback to test; it stays empty when no callback
 * ran.
 */
#include "scribble/ScribblePercentSprite.h"

#include <gtest/gtest.h>

#include <optional>

#include "scribble/CanvasTest.h"

using engine::Color4B;
using engine::Vec2;
using scribble::Scribble;
using scribble::ScribblePercentSprite;

namespace {

constexpr int kSize = 10;
constexpr Color4B kGrey{200, 200, 200, 255};

class ScribblePercentSpriteTest : public scribble::testing::CanvasTest {
protected:
    // A 10 x 10 canvas over a 10 x 10 grey target: 100 visible pixels. Touches paint nothing of their own.
    ScribblePercentSprite* coverage(Scribble::BrushType type, float percentage) {
        auto* node = canvasOf<ScribblePercentSprite>(kSize);
        EXPECT_TRUE(node->useTarget(solidPicture("grey.png", kSize, kGrey)));
        node->useBrush(solidPicture("dot.png", 2, kGrey), type);
        node->setPercentage(percentage);
        node->enable();
        // With painting switched off for all three touch phases, a tap ends a touch without adding
        // pixels, so the coverage judged is exactly what cover() laid down. The node itself stays
        // enabled, because an unclaimed touch would never reach its end.
        node->enableTouchBegan(false);
        node->enableTouchMoved(false);
        node->enableTouchEnded(false);
        node->setScribbleDone([this](bool done, ScribblePercentSprite*) { reported = done; });
        return node;
    }

    // Covers the first `count` pixels of the canvas, row by row from the bottom, in `colour`.
    void cover(ScribblePercentSprite* node, int count, Color4B colour = kGrey) {
        // The green value in the name keeps a grey and a red cover of the same count apart.
        std::string name = "cover" + std::to_string(count) + "-" + std::to_string(colour.g) + ".png";
        node->paint(picture(name, kSize, kSize, [&](int x, int y) {
            // Picture row 0 is the top, so the row is flipped to count from the bottom: x 0, y 9
            // gives index 0 and x 0, y 8 gives 10. A count of 79 fills seven rows and nine pixels
            // of the eighth.
            int index = (kSize - 1 - y) * kSize + x;
            return index < count ? colour : kClear;
        }));
    }

    std::optional<bool> reported;
};

TEST_F(ScribblePercentSpriteTest, EveryTouchEndTellsWhetherTheCoverageReachedTheThreshold) {
    struct Case {
        Scribble::BrushType type;
        float percentage;
        int covered;
        std::optional<bool> done;
    } cases[] = {
        {Scribble::Paint, 0.8f, 79, false},       {Scribble::Paint, 0.8f, 80, true},
        {Scribble::MaskErase, 0.02f, 2, true},    {Scribble::MaskErase, 0.02f, 3, false},
        {Scribble::Erase, 0.5f, 0, std::nullopt}, {Scribble::Blend, 0.5f, 100, std::nullopt},
    };
    // Painting is done at or above the threshold (80 of 100 at 0.8), mask erasing at or below it
    // (2 of 100 at 0.02). Erase and Blend report nothing at all, which differs from reporting
    // false.
    for (const Case& c : cases) {
        // Without the reset, a result left by the previous case would pass for a report in the
        // cases that expect none.
        reported.reset();
        ScribblePercentSprite* node = coverage(c.type, c.percentage);
        cover(node, c.covered);
        EXPECT_FLOAT_EQ(node->getScribblePercent(), c.covered / 100.0f);
        player().tap(Vec2{5, 5});
        EXPECT_EQ(reported, c.done) << c.type << " at " << c.covered;
        node->removeFromParent();
    }
}

TEST_F(ScribblePercentSpriteTest, APixelWithAZeroChannelDoesNotCount) {
    ScribblePercentSprite* node = coverage(Scribble::Paint, 0.5f);
    cover(node, 100, kRed);
    EXPECT_EQ(node->getScribblePercent(), 0);
    EXPECT_EQ(node->calculatePixcel(engine::Image::load(solidPicture("red.png", 4, kRed))), 0);
}

TEST_F(ScribblePercentSpriteTest, ATargetWithNothingVisibleOrNotThereGivesARatioOfNothing) {
    auto* node = canvasOf<ScribblePercentSprite>(kSize);
    ASSERT_TRUE(node->useTarget(solidPicture("red.png", kSize, kRed)));
    node->paint(solidPicture("grey.png", kSize, kGrey));
    // No pixel of the red target counts as visible, so the ratio has a zero divisor and must come
    // out as 0.
    EXPECT_EQ(node->getTargetPixelCount(), 0);
    EXPECT_EQ(node->getScribblePercent(), 0);

    ASSERT_TRUE(node->useTarget(solidPicture("grey.png", kSize, kGrey)));
    // A target that fails to load leaves the previous one and its pixel count in place. The grey
    // painted earlier is still on the canvas, hence the full ratio below.
    EXPECT_FALSE(node->useTarget("missing.png"));
    EXPECT_EQ(node->getTargetPixelCount(), 100);
    EXPECT_FLOAT_EQ(node->getScribblePercent(), 1);
}

TEST_F(ScribblePercentSpriteTest, TheBeganCallbackRunsEvenWhileDisabled) {
    ScribblePercentSprite* node = coverage(Scribble::Paint, 0.5f);
    node->disable();
    int began = 0;
    node->setTouchBegan([&] { ++began; });
    player().tap(Vec2{5, 5});
    EXPECT_EQ(began, 1);
    EXPECT_FALSE(reported.has_value()) << "an unclaimed touch has no end";
}

TEST_F(ScribblePercentSpriteTest, TheDoneCallbackMayTakeTheCanvasAway) {
    ScribblePercentSprite* node = coverage(Scribble::Paint, 0.5f);
    cover(node, 100);
    node->setScribbleDone([this](bool done, ScribblePercentSprite* self) {
        reported = done;
        // The node leaves the scene while its own touch handling is still running. The extra step
        // afterwards lets a whole frame pass without it.
        self->removeFromParent();
    });
    player().tap(Vec2{5, 5});
    player().step();
    EXPECT_EQ(reported, true);
    EXPECT_TRUE(scene()->getChildren().empty());
}

TEST_F(ScribblePercentSpriteTest, VisibilityIsReadOnTheCanvasAndFalseOffIt) {
    ScribblePercentSprite* node = coverage(Scribble::Paint, 0.5f);
    cover(node, 10);  // the bottom row
    struct Case {
        Vec2 p;
        bool visible;
    } cases[] = {{{3, 1}, true}, {{3, 5}, false}, {{3, 0.5f}, false}, {{-1, 5}, false}, {{10, 5}, false}};
    // The painted row is read at y 1, while y 0.5 gives false although it lies within that row. An
    // x of 10 is already past the right edge, as the columns end at 9.
    for (const Case& c : cases) EXPECT_EQ(node->isRGBAVisible(c.p), c.visible) << c.p.x << ", " << c.p.y;
}

TEST_F(ScribblePercentSpriteTest, CoverageIsCountedAgainAfterEveryChange) {
    ScribblePercentSprite* node = coverage(Scribble::Paint, 0.5f);
    cover(node, 10);
    EXPECT_FLOAT_EQ(node->getScribblePercent(), 0.1f);
    // Asking twice must give the same answer: reading the ratio neither adds to the count nor
    // spoils it.
    EXPECT_FLOAT_EQ(node->getScribblePercent(), 0.1f);
    node->resetCanvas();
    EXPECT_EQ(node->getScribblePercent(), 0);
    cover(node, 50);
    EXPECT_FLOAT_EQ(node->getScribblePercent(), 0.5f);
    node->useBrush(solidPicture("wide.png", 20, kGrey), Scribble::Paint);
    // The 20-wide brush centred on (5, 5) reaches from -5 to 15, so a single dab fills the whole
    // canvas.
    node->paint(Vec2{5, 5});
    EXPECT_FLOAT_EQ(node->getScribblePercent(), 1);
}

}  // namespace
