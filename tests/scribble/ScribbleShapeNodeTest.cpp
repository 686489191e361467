/*
 * Checks a canvas whose paint is held inside the opaque part of a shape picture. Each test starts
 * from nail(), which gives a half-opaque shape and an 8 x 8 brush, then chooses a colour or
 * picture as the paint and reads pixels inside and outside the shape. The last test looks at the
 * shape sprite itself.
 */
#include "scribble/ScribbleShapeNode.h"

#include <gtest/gtest.h>

#include "engine/graphics/Sprite.h"
#include "scribble/CanvasTest.h"
#include "scribble/ScribbleShape.h"

using engine::Color4B;
using engine::Vec2;
using scribble::Scribble;
using scribble::ScribbleShapeNode;

namespace {

class ScribbleShapeNodeTest : public scribble::testing::CanvasTest {
protected:
    // A 32 x 32 canvas whose 16 x 16 shape, centred, is opaque over its left half only: x 8..16, y 8..24.
    ScribbleShapeNode* nail() {
        auto* node = canvasOf<ScribbleShapeNode>(32);
        std::string shape = picture("shape.png", 16, 16, [](int x, int) { return x < 8 ? kGreen : kClear; });
        EXPECT_TRUE(node->setShape(shape));
        EXPECT_TRUE(node->useBrush(solidPicture("square.png", 8, kGreen), Scribble::Paint));
        return node;
    }
};

TEST_F(ScribbleShapeNodeTest, ADabPaintsOnlyOverTheOpaqueShape) {
    ScribbleShapeNode* node = nail();
    node->useTargetColor({1, 0, 0, 1});
    // The dab covers x 12..20, but the shape is opaque up to x 16 only: x 13 takes the paint and x
    // 18 stays clear.
    node->paint(Vec2{16, 16});
    auto image = pixels(node->getCanvas());
    EXPECT_COLOUR(at(image, {13, 16}), kRed);
    EXPECT_COLOUR(at(image, {18, 16}), kClear);
}

TEST_F(ScribbleShapeNodeTest, TheBrushSwitchesBetweenColourAndPictureAndLaysThePictureFromTheShapeCorner) {
    ScribbleShapeNode* node = nail();
    // Blue over the picture's top-left 4 x 4: laid on the shape's top-left corner, that is canvas x 8..12, y 20..24.
    std::string pattern = picture("pattern.png", 16, 16, [](int x, int y) { return x < 4 && y < 4 ? kBlue : kYellow; });
    enum Use { Picture, Colour, NoSprite };
    struct Step {
        const char* what;
        Use use;
        Color4B corner, middle;
    } steps[] = {{"the picture", Picture, kBlue, kYellow},
                 {"the colour", Colour, kRed, kRed},
                 {"no sprite keeps the colour", NoSprite, kRed, kRed},
                 {"the picture again", Picture, kBlue, kYellow}};
    // The steps share one canvas and their order matters: the null sprite has to follow the colour
    // it must not disturb, and the last step returns to a texture used before.
    for (const Step& step : steps) {
        if (step.use == Colour) node->useTargetColor({1, 0, 0, 1});
        if (step.use == Picture) node->useTarget(engine::Sprite::create(pattern));
        if (step.use == NoSprite) node->getShapeScribble()->setTarget(static_cast<engine::Sprite*>(nullptr));
        // The two dabs cover x 8..16, y 16..24 and y 8..16, which is the whole opaque half, so
        // each step fully paints over the one before. Canvas (9, 23) falls in the blue corner and
        // (13, 12) in the yellow.
        node->paint(Vec2{12, 20});
        node->paint(Vec2{12, 12});
        auto image = pixels(node->getCanvas());
        EXPECT_COLOUR(at(image, {9, 23}), step.corner) << step.what;
        EXPECT_COLOUR(at(image, {13, 12}), step.middle) << step.what;
    }
}

TEST_F(ScribbleShapeNodeTest, AShapeOfTheSameTextureOrOneThatDoesNotLoadKeepsTheShape) {
    ScribbleShapeNode* node = nail();
    engine::Sprite* shape = node->getShapeScribble()->getShape();
    ASSERT_NE(shape, nullptr);
    // The shape keeps its sprite and its centred place; the position (1, 1) given with the same
    // texture is not applied.
    EXPECT_TRUE(node->setShape("shape.png", {1, 1}));
    EXPECT_FALSE(node->setShape("missing.png"));
    EXPECT_EQ(node->getShapeScribble()->getShape(), shape);
    EXPECT_EQ(shape->getPosition(), (Vec2{16, 16}));
}

}  // namespace
