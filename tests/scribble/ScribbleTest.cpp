/*
 * Checks the basic canvas: how a dab combines brush alpha, target pixels and what is already
 * painted, how a stroke breaks into dabs, and how colours are looked up in a picture. Most tests
 * choose a brush and its type, give a target, paint at known points and read the canvas back. The
 * brush supplies the form and alpha of a dab, while its colour comes from the target pixels
 * beneath it. Expected colours are premultiplied by alpha.
 */
#include "scribble/Scribble.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "engine/graphics/GLProgram.h"
#include "engine/graphics/GLProgramState.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Scene.h"
#include "scribble/CanvasTest.h"
#include "scribble/ScribbleNode.h"
#include "scribble/ScribbleUtil.h"

using engine::Color4B;
using engine::Vec2;
using scribble::Scribble;
using scribble::ScribbleNode;

namespace {

constexpr int kCanvas = 64;

class ScribbleTest : public scribble::testing::CanvasTest {
protected:
    ScribbleNode* canvas(int size = kCanvas) { return canvasOf<ScribbleNode>(size); }

    // A canvas already covered in opaque blue, so that a test can tell paint that replaces, mixes
    // with or removes what lies under it.
    ScribbleNode* blueCanvas() {
        ScribbleNode* node = canvas();
        node->paint(solidPicture("blue.png", kCanvas, kBlue));
        return node;
    }

    std::string square() { return solidPicture("square.png", 8, {255, 255, 255, 255}); }

    // The alpha the disc() brush has at a texel, as a byte.
    static float discAlpha(int diameter, float core, int x, int y) {
        // Distances are taken from the texel's centre: full alpha up to the core, then a straight
        // fall to zero at the radius. With diameter 32 and core 4, texel (26, 15) lies about 10.51
        // from the middle, which gives (16 - 10.51) / 12, about 0.457.
        float radius = diameter / 2.0f;
        float distance = std::hypot(x + 0.5f - radius, y + 0.5f - radius);
        float alpha = distance <= core ? 1 : std::max(0.0f, (radius - distance) / (radius - core));
        // Rounding to a whole byte matches what an 8-bit picture can hold: 0.457 becomes 117 /
        // 255.
        return std::lround(alpha * 255) / 255.0f;
    }

    // A picture in four quadrants: red top-left, green top-right, blue bottom-left, yellow bottom-right.
    std::string quadrants(int size) {
        return picture("quadrants.png", size, size, [size](int x, int y) {
            bool left = x < size / 2, top = y < size / 2;
            return top ? (left ? kRed : kGreen) : (left ? kBlue : kYellow);
        });
    }
};

struct TypeCase {
    Scribble::BrushType type;
    Color4B expected;
};

// A white square dab over a half-transparent green target ((0, 128, 0, 128) premultiplied) on a blue canvas.
class BrushTypeTest : public ScribbleTest, public ::testing::WithParamInterface<TypeCase> {};

TEST_P(BrushTypeTest, EachTypeMeetsTheCanvasByItsBlend) {
    ScribbleNode* node = blueCanvas();
    ASSERT_TRUE(node->useBrush(square(), GetParam().type));
    ASSERT_TRUE(node->useTarget(solidPicture("green.png", kCanvas, {0, 255, 0, 128})));
    // The dab covers 28..36 on both axes, so (33, 35) lies inside it and (32, 37) just above.
    node->paint(Vec2{32, 32});

    auto image = pixels(node->getCanvas());
    EXPECT_COLOUR(at(image, {32, 32}), GetParam().expected);
    EXPECT_COLOUR(at(image, {33, 35}), GetParam().expected) << "the whole 8 x 8 dab";
    EXPECT_COLOUR(at(image, {32, 37}), kBlue) << "outside the dab";
}

// Over blue, Blend adds the canvas weighted by one minus the target alpha: 255 * 127 / 255 = 127
// blue and 128 + 127 = 255 alpha. AlphaBlend also weighs the target by its own alpha: 128 * 128 /
// 255 = 64 green and 64 + 127 = 191 alpha. MaskErase leaves no target colour but halves the
// canvas, and Erase clears it.
INSTANTIATE_TEST_SUITE_P(Types, BrushTypeTest,
                         ::testing::Values(TypeCase{Scribble::Paint, {0, 128, 0, 128}},
                                           TypeCase{Scribble::Blend, {0, 128, 127, 255}},
                                           TypeCase{Scribble::AlphaBlend, {0, 64, 127, 191}},
                                           TypeCase{Scribble::MaskErase, {0, 0, 128, 128}},
                                           TypeCase{Scribble::Erase, {0, 0, 0, 0}}));

TEST_F(ScribbleTest, AntiAliasingWeighsTheDabByTheBrushAlphaAndPaintTakesItsBlendWhenTheTypeIsSet) {
    constexpr int kDisc = 32;
    constexpr float kCore = 4;
    std::string brush = disc("disc.png", kDisc, kCore);
    std::string red = solidPicture("red.png", kCanvas, kRed);
    // The canvas pixel at (42, 32) shows brush texel (26, 15) of a dab centred on (32, 32).
    float a = discAlpha(kDisc, kCore, 26, 15);
    // The alpha has to lie well between 0 and 1; near either end the three cases below would give
    // colours too close to tell apart.
    ASSERT_GT(a, 0.2f);
    ASSERT_LT(a, 0.8f);
    auto byte = [](float f) { return static_cast<uint8_t>(std::lround(f * 255)); };

    struct Case {
        const char* what;
        bool before, after;
        Color4B expected;
    } cases[] = {
        {"without anti-aliasing the brush alpha is a yes or no", false, false, kRed},
        {"anti-aliasing on as the type is set: premultiplied over", true, true, {byte(a), 0, byte(1 - a), 255}},
        {"anti-aliasing on after the type: the dab replaces", false, true, {byte(a), 0, 0, byte(a)}},
    };
    for (const Case& c : cases) {
        ScribbleNode* node = blueCanvas();
        // The flag is set twice because it acts at two moments: useBrush() picks the blend from
        // it, and paint() weighs the dab by it. With an alpha of 117 the mixed pixel is (117, 0,
        // 138, 255), while the replacing one is (117, 0, 0, 117).
        node->setAntiAliasingBrush(c.before);
        ASSERT_TRUE(node->useBrush(brush, Scribble::Paint));
        node->setAntiAliasingBrush(c.after);
        node->useTarget(red);
        node->paint(Vec2{32, 32});
        EXPECT_COLOUR(at(pixels(node->getCanvas()), {42, 32}), c.expected) << c.what;
        node->removeFromParent();
    }
}

TEST_F(ScribbleTest, BrushAlphaTestDropsTheFaintRim) {
    ScribbleNode* node = blueCanvas();
    node->useBrush(disc("disc.png", 32, 4), Scribble::Paint);
    node->useTarget(solidPicture("red.png", kCanvas, kRed));
    // Canvas (33, 32) falls within the brush's solid core and passes. At (42, 32) the alpha is
    // about 0.46, under the limit, so the blue stays untouched.
    node->setBrushAlphaTestValue(0.6f);
    node->paint(Vec2{32, 32});
    auto image = pixels(node->getCanvas());
    EXPECT_COLOUR(at(image, {33, 32}), kRed);
    EXPECT_COLOUR(at(image, {42, 32}), kBlue) << "alpha under 0.6 is discarded";
}

TEST_F(ScribbleTest, DabsShowTheTargetPixelsUnderThemWithTheTargetUpright) {
    struct Case {
        Vec2 dab;
        Color4B expected;
    } cases[] = {{{16, 48}, kRed}, {{32, 48}, kGreen}, {{16, 32}, kBlue}, {{32, 32}, kYellow}};

    ScribbleNode* node = canvas();
    node->useBrush(square(), Scribble::Paint);
    // The 32 x 32 target centred on (24, 40) spans x 8..40, y 24..56 of the canvas.
    ASSERT_TRUE(node->useTarget(quadrants(32), Vec2{24, 40}));
    // The target's quadrants meet at (24, 40). Each 8 x 8 dab keeps clear of those borders, as x
    // 12..20 for a dab at 16, so it shows a single colour.
    for (const Case& c : cases) node->paint(c.dab);

    auto image = pixels(node->getCanvas());
    // The screen is read as well as the canvas because a picture stored upside down could look
    // right in one and wrong in the other.
    auto screen = player().readPixels({0, 0, kCanvas, kCanvas});
    ASSERT_TRUE(screen);
    for (const Case& c : cases) {
        EXPECT_COLOUR(at(image, c.dab), c.expected) << "canvas at " << c.dab.x << ", " << c.dab.y;
        EXPECT_COLOUR(at(screen, c.dab), c.expected) << "on screen at " << c.dab.x << ", " << c.dab.y;
    }
    EXPECT_COLOUR(at(image, {48, 48}), kClear) << "where no dab went";
}

TEST_F(ScribbleTest, AStrokeEqualsItsDabsPaintedOneByOne) {
    std::string brush = disc("disc.png", 16, 2);
    // The ramp gives each pixel a colour of its own, so a dab that samples the target from a
    // shifted place changes the bytes.
    std::string target = picture("ramp.png", kCanvas, kCanvas, [](int x, int y) {
        return Color4B{static_cast<uint8_t>(x * 4), static_cast<uint8_t>(255 - y * 4), 128, 255};
    });
    Vec2 from{8, 10}, to{56, 50};
    auto painted = [&](bool oneByOne) {
        ScribbleNode* node = canvas();
        node->setAntiAliasingBrush(true);
        // With soft edges and this blend, overlapping dabs build up, so a missing, extra or moved
        // dab shows in the result.
        node->useBrush(brush, Scribble::AlphaBlend);
        node->useTarget(target);
        if (!oneByOne) {
            node->paint(from, to);
        } else {
            float step = node->getScribble()->segmentStep();
            for (Vec2 p : scribble::ScribbleUtil::getInstance()->interpolate(from, to, step)) node->paint(p);
        }
        auto image = pixels(node->getCanvas());
        node->removeFromParent();
        return image;
    };
    auto stroke = painted(false), dabs = painted(true);
    ASSERT_TRUE(stroke && dabs);
    // Two blank canvases would compare equal, so the stroke must first be shown to have painted
    // something.
    EXPECT_NE(at(stroke, from).a, 0);
    EXPECT_EQ(std::memcmp(stroke->getData(), dabs->getData(), stroke->getDataLen()), 0);
}

TEST_F(ScribbleTest, SegmentDabsAreAQuarterBrushApartAndNeverReachTheEnd) {
    struct Case {
        float brushWidth, scaleX, length;
        std::vector<float> offsets;
    } cases[] = {
        {40, 1, 100, {0, 10, 20, 30, 40, 50, 60, 70, 80, 90}},
        {40, 1, 9.5f, {0}},
        {40, 1, 0.8f, {}},
        {40, 0.5f, 20, {0, 5, 10, 15}},
        {2, 1, 3, {0, 1, 2}},  // narrower than 4 points: a step of 1, not an endless loop
    };
    // The step is a quarter of the scaled brush width, but at least 1: 40 gives 10, 40 at half
    // scale gives 5, and 2 gives 1 instead of 0.5. The end is left out, so a length of 20 at step
    // 5 stops at 15. A length under one point gives no dab at all.
    for (const Case& c : cases) {
        ScribbleNode* node = canvas();
        int width = static_cast<int>(c.brushWidth);
        node->useBrush(solidPicture("brush" + std::to_string(width) + ".png", width, kRed), Scribble::Paint);
        node->getScribble()->getBrush()->setScaleX(c.scaleX);
        auto points = scribble::ScribbleUtil::getInstance()->interpolate({5, 7}, {5 + c.length, 7},
                                                                         node->getScribble()->segmentStep());
        ASSERT_EQ(points.size(), c.offsets.size()) << c.brushWidth << " wide, " << c.length << " long";
        for (std::size_t i = 0; i < points.size(); ++i) EXPECT_FLOAT_EQ(points[i].x, 5 + c.offsets[i]);
        node->removeFromParent();
    }
}

TEST_F(ScribbleTest, ADabOnTheCanvasEdgeIsPaintedAndOneJustOutsideIsNot) {
    struct Case {
        Vec2 dab;
        bool painted;
    } cases[] = {{{16, 16}, true}, {{17, 16}, false}, {{16, 17}, false}, {{0, 0}, true}, {{-1, 0}, false}};
    for (const Case& c : cases) {
        ScribbleNode* node = canvas(16);
        node->useBrush(solidPicture("dot.png", 4, kRed), Scribble::Paint);
        node->useTarget(solidPicture("red.png", 16, kRed));
        // Only the dab's centre decides. A 4 x 4 dot at x 17 would still reach pixel 15, yet it is
        // not painted, while one exactly at 16 is.
        node->paint(c.dab);
        // Clamping picks the canvas pixel nearest to the dab, the one it would touch first: (17,
        // 16) is checked at (15.5, 15.5).
        Vec2 corner{std::clamp(c.dab.x, 0.5f, 15.5f), std::clamp(c.dab.y, 0.5f, 15.5f)};
        EXPECT_EQ(at(pixels(node->getCanvas()), corner).a != 0, c.painted) << c.dab.x << ", " << c.dab.y;
        node->removeFromParent();
    }
}

TEST_F(ScribbleTest, ATargetSharingTheCurrentTextureKeepsTheOldSpriteWhereItStands) {
    ScribbleNode* node = canvas();
    std::string red = solidPicture("red.png", 8, kRed);
    engine::Sprite* first = engine::Sprite::create(red);
    first->setPosition(10, 10);
    node->useTarget(first);
    engine::Sprite* second = engine::Sprite::create(red);
    // The second sprite has the same texture, so neither it nor the position (40, 40) is taken
    // over.
    node->useTarget(second, {40, 40});
    EXPECT_EQ(node->getScribble()->getTarget(), first);
    EXPECT_EQ(first->getPosition(), (Vec2{10, 10}));
}

TEST_F(ScribbleTest, EveryBrushHasAProgramOfItsOwnOverOneLinkedProgram) {
    ScribbleNode* red = canvas();
    ScribbleNode* green = canvas();
    engine::GLProgramState* redState = red->getScribble()->getBrush()->getGLProgramState();
    engine::GLProgramState* greenState = green->getScribble()->getBrush()->getGLProgramState();
    ASSERT_TRUE(redState && greenState);
    // The program objects differ while the GL program id behind them is the same, so the linking
    // is shared.
    EXPECT_NE(redState->getGLProgram(), greenState->getGLProgram());
    EXPECT_EQ(redState->getGLProgram()->getProgram(), greenState->getGLProgram()->getProgram())
        << "the second brush compiles nothing";

    // Their uniforms stay their own, whatever order they paint in.
    red->useBrush(square(), Scribble::Paint);
    green->useBrush(square(), Scribble::Paint);
    red->useTarget(solidPicture("red.png", kCanvas, kRed));
    green->useTarget(solidPicture("green.png", kCanvas, kGreen));
    // Uniform values belong to the linked GL program, which both brushes share. Painting red,
    // green and red again shows that each brush puts its own values back before it draws.
    red->paint(Vec2{10, 10});
    green->paint(Vec2{10, 10});
    red->paint(Vec2{40, 40});
    EXPECT_COLOUR(at(pixels(red->getCanvas()), {10, 10}), kRed);
    EXPECT_COLOUR(at(pixels(red->getCanvas()), {40, 40}), kRed);
    EXPECT_COLOUR(at(pixels(green->getCanvas()), {10, 10}), kGreen);
}

TEST_F(ScribbleTest, ANonSolidMaskEraseFadesTheCanvasByTheRateAtEveryDab) {
    ScribbleNode* node = blueCanvas();
    node->useBrush(square(), Scribble::MaskErase);
    node->useTarget(solidPicture("red.png", kCanvas, kRed));
    node->setBrushSolid(false, 0.5f);
    node->paint(Vec2{20, 20});
    // Two equal points in one call are painted as two dabs and not merged: 255 falls to 128 and
    // then to 64. The red target leaves no colour, as this type only takes away.
    node->paint(std::vector<Vec2>{{40, 40}, {40, 40}});
    auto image = pixels(node->getCanvas());
    EXPECT_COLOUR(at(image, {20, 20}), (Color4B{0, 0, 128, 128}));
    EXPECT_COLOUR(at(image, {40, 40}), (Color4B{0, 0, 64, 64})) << "two dabs, two fades";
    EXPECT_COLOUR(at(image, {30, 30}), kBlue);
}

TEST_F(ScribbleTest, PixelLookupReadsUpFromTheBottomRowAndClampsIntoThePicture) {
    auto image = engine::Image::load(quadrants(4));
    ASSERT_TRUE(image);
    struct Case {
        Vec2 p;
        Color4B expected;
    } cases[] = {{{0, 0}, kBlue},  {{3.9f, 0.5f}, kYellow}, {{0, 3.5f}, kRed},
                 {{3, 4}, kGreen}, {{-5, -5}, kBlue},       {{99, 99}, kGreen}};
    // Fractions are cut off, so x 3.9 reads column 3. A y of 4 is one past the top row and is
    // clamped to 3, and points far outside end in the nearest corner.
    for (const Case& c : cases) {
        EXPECT_COLOUR(scribble::ScribbleUtil::getInstance()->getColor(image, c.p), c.expected)
            << c.p.x << ", " << c.p.y;
    }
}

}  // namespace
