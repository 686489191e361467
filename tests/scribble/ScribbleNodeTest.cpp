/*
 * Covers the plain canvas, where a brush shape stamps a target picture onto a render texture. A
 * brush and a target must both be set before a dab or stroke leaves a mark. The tests swap
 * brushes, scales and targets, then look at the sprites held by the canvas or read its pixels
 * back. Loads that fail must leave the former brush or target in use.
 */
#include "scribble/ScribbleNode.h"

#include <gtest/gtest.h>

#include "engine/graphics/BlendFunc.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture2D.h"
#include "engine/graphics/TextureCache.h"
#include "engine/scene/Director.h"
#include "scribble/CanvasTest.h"

using engine::Color4B;
using engine::Vec2;
using scribble::Scribble;
using scribble::ScribbleNode;

namespace {

class ScribbleNodeTest : public scribble::testing::CanvasTest {
protected:
    ScribbleNode* canvas(int size = 64) { return canvasOf<ScribbleNode>(size); }
    // Red over its top half, clear below.
    std::string topHalf(const std::string& name, int size) {
        // Rows are counted from the top of the picture, so the low y values are its upper half.
        return picture(name, size, size, [size](int, int y) { return y < size / 2 ? kRed : kClear; });
    }
};

TEST_F(ScribbleNodeTest, ABrushThatDoesNotLoadKeepsTheBrushAndItsBlend) {
    ScribbleNode* node = canvas();
    ASSERT_TRUE(node->useBrush(solidPicture("square.png", 8, kRed), Scribble::Blend));
    Scribble* brush = node->getScribble();
    engine::Texture2D* texture = brush->getBrush()->getTexture();
    // Erase differs from the Blend in use, so a failed load that still changed the type or blend
    // function would show up here.
    for (const char* path : {"", "missing.png"}) {
        EXPECT_FALSE(node->useBrush(path, Scribble::Erase)) << path;
        EXPECT_EQ(brush->getBrush()->getTexture(), texture) << path;
        EXPECT_EQ(brush->getBrushType(), Scribble::Blend) << path;
        EXPECT_EQ(brush->getBrush()->getBlendFunc(), engine::BlendFunc::ALPHA_PREMULTIPLIED) << path;
    }
}

TEST_F(ScribbleNodeTest, AScaleNearOneUsesTheCachedPictureAndAnyOtherIsRenderedUpsideDown) {
    std::string brush = topHalf("top.png", 8);
    std::string red = solidPicture("red.png", 64, kRed);
    // Kept for comparing pointers: a brush that uses the cached picture has this very texture.
    engine::Texture2D* cached = engine::Director::getInstance()->getTextureCache()->addImage(brush);
    // A scale of 1.0005 counts as one and 1.002 does not, though both give a size of 8; the
    // texture tells them apart.
    struct Case {
        float scale;
        bool fromCache;
        float size;
    } cases[] = {{1.0005f, true, 8}, {1.002f, false, 8}, {2, false, 16}};
    for (const Case& c : cases) {
        ScribbleNode* node = canvas();
        ASSERT_TRUE(node->useBrush(brush, Scribble::Paint, c.scale));
        engine::Sprite* sprite = node->getScribble()->getBrush();
        EXPECT_EQ(sprite->getTexture() == cached, c.fromCache) << c.scale;
        EXPECT_EQ(sprite->getContentSize().width, c.size) << c.scale;
        node->useTarget(red);
        // At size 8 the dab spans y 28..36, so y 33 samples its upper half and y 30 its lower. At
        // size 16 it spans y 24..40 and the same two points still serve.
        node->paint(Vec2{32, 32});
        auto image = pixels(node->getCanvas());
        // The picture's top half stamps above the centre; a re-rendered one is bottom-up and stamps below.
        EXPECT_EQ(at(image, {32, 33}).a != 0, c.fromCache) << c.scale;
        EXPECT_EQ(at(image, {32, 30}).a != 0, !c.fromCache) << c.scale;
        // The canvas leaves the scene so that the next case starts without it.
        node->removeFromParent();
    }
}

TEST_F(ScribbleNodeTest, TargetsKeepThePlaceTheyWereLastGiven) {
    ScribbleNode* node = canvas();
    std::string red = solidPicture("red.png", 8, kRed);
    ASSERT_TRUE(node->useTarget(red, Vec2{10, 12}));
    // No place is given this time, so the target stays at (10, 12) from the call before.
    ASSERT_TRUE(node->useTarget(red));
    EXPECT_EQ(node->getScribble()->getTarget()->getPosition(), (Vec2{10, 12}));
    // The same path is already stored as a target, so the new place is not applied to it.
    ASSERT_TRUE(node->addTarget(red, {50, 50}));
    EXPECT_EQ(node->getScribble()->getTarget()->getPosition(), (Vec2{10, 12})) << "a stored target is not moved";

    // A missing picture, with or without a place, and a null target are refused, and the current
    // sprite stays in use.
    engine::Sprite* before = node->getScribble()->getTarget();
    EXPECT_FALSE(node->useTarget("missing.png"));
    EXPECT_FALSE(node->useTarget("missing.png", Vec2{1, 1}));
    EXPECT_FALSE(node->useTarget(nullptr));
    EXPECT_EQ(node->getScribble()->getTarget(), before);
}

TEST_F(ScribbleNodeTest, WithoutATargetADabPaintsNothing) {
    ScribbleNode* node = canvas();
    node->useBrush(solidPicture("square.png", 8, kRed), Scribble::Paint);
    node->paint(Vec2{32, 32});
    // The stroke overload passes through (32, 32) as well, so the one pixel read below covers both
    // calls.
    node->paint(Vec2{10, 10}, Vec2{50, 50});
    EXPECT_COLOUR(at(pixels(node->getCanvas()), {32, 32}), kClear);
}

TEST_F(ScribbleNodeTest, APictureIsPaintedFromTheCanvasCornerAndResetClearsAfterAFade) {
    ScribbleNode* node = canvas();
    EXPECT_FALSE(node->paint(std::string("missing.png")));
    // The 16 x 16 picture fills the corner from (0, 0), its red half at y 8..16. (2, 2) is in its
    // clear half and (20, 14) lies past its right edge.
    ASSERT_TRUE(node->paint(topHalf("top.png", 16)));
    auto image = pixels(node->getCanvas());
    EXPECT_COLOUR(at(image, {2, 14}), kRed);
    EXPECT_COLOUR(at(image, {2, 2}), kClear);
    EXPECT_COLOUR(at(image, {20, 14}), kClear);

    engine::Sprite* display = node->getCanvas()->getSprite();
    // Opacity and tint are left as a fade might leave them. Clearing the pixels alone would not be
    // enough, as later paint would still be shown faint and tinted.
    display->setOpacity(40);
    display->setColor({10, 20, 30});
    ASSERT_TRUE(node->resetCanvas());
    EXPECT_EQ(display->getOpacity(), 255);
    EXPECT_EQ(display->getColor(), engine::Color3B::WHITE);
    EXPECT_COLOUR(at(pixels(node->getCanvas()), {2, 14}), kClear);
}

}  // namespace
