/*
 * Checks drawing nodes into a texture, which way up the result lies, saving it, and when an empty
 * canvas may be left out of a frame. Nodes are drawn between begin and end; the result is then
 * read with newImage, shown through a sprite or written to a file. The texture keeps its rows
 * bottom-up, while newImage and the display sprite give them upright, so a canvas with red in its
 * top half tells the two apart.
 */
#include <gtest/gtest.h>

#include "engine/core/FileUtils.h"
#include "engine/graphics/GLProgram.h"
#include "engine/graphics/GLProgramCache.h"
#include "engine/graphics/GraphicsTest.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/LayerColor.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture2D.h"

using namespace engine;
using engine::testing::GraphicsTest;

namespace {
constexpr Color4B kRed{255, 0, 0, 255}, kTransparent{0, 0, 0, 0};

class RenderTextureTest : public GraphicsTest {
protected:
    // A 4 x 4 canvas with red over its top half.
    RenderTexture* redTopCanvas() {
        RenderTexture* canvas = RenderTexture::create(4, 4);
        LayerColor* band = LayerColor::create(kRed, 4, 2);
        // y runs up: the band covers heights 2 to 4, which are rows 0 and 1 of the picture read
        // back.
        band->setPosition(0, 2);
        canvas->begin();
        canvas->drawNode(band);
        canvas->end();
        return canvas;
    }
};
}  // namespace

TEST_F(RenderTextureTest, StartsTransparentAndReadsBackUpright) {
    RenderTexture* canvas = RenderTexture::create(4, 4);
    ASSERT_NE(canvas, nullptr);
    Image* blank = canvas->newImage();
    // The diagonal touches every row and every column with four probes.
    for (int y = 0; y < 4; ++y) EXPECT_COLOUR(blank->getPixel(y, y), kTransparent);

    Image* image = redTopCanvas()->newImage();
    EXPECT_TRUE(image->isPremultipliedAlpha());
    EXPECT_COLOUR(image->getPixel(0, 0), kRed) << "row 0 is the top";
    EXPECT_COLOUR(image->getPixel(0, 3), kTransparent);
}

TEST_F(RenderTextureTest, TextureIsBottomUpAndTheDisplaySpriteFlipsIt) {
    RenderTexture* canvas = redTopCanvas();
    Sprite* display = canvas->getSprite();
    EXPECT_TRUE(display->isFlippedY());
    EXPECT_GT(display->getScaleY(), 0) << "flipped by texture coordinates, not by scale";
    EXPECT_EQ(display->getPosition(), (Vec2{0, 0}));
    EXPECT_EQ(display->getAnchorPoint(), (Vec2{0.5f, 0.5f}));

    canvas->setPosition(2, 2);  // the display sprite is centred on the node
    Image* shown = drawCanvas(canvas, 4, 4);
    EXPECT_COLOUR(shown->getPixel(0, 0), kRed);
    EXPECT_COLOUR(shown->getPixel(0, 3), kTransparent);

    // A plain sprite on the same texture lacks the display sprite's flip, so the stored row order
    // shows.
    Sprite* raw = Sprite::createWithTexture(canvas->getTexture());
    raw->setPosition(2, 2);
    Image* unflipped = drawCanvas(raw, 4, 4);
    EXPECT_COLOUR(unflipped->getPixel(0, 0), kTransparent) << "the stored rows are bottom-up";
    EXPECT_COLOUR(unflipped->getPixel(0, 3), kRed);
}

TEST_F(RenderTextureTest, DrawsOffStageNodesAtOnceWithTheirOwnTransformOnly) {
    Node* parent = Node::create();
    // With the parent's transform the dot would be centred at (103, 103), far outside the 4 x 4
    // canvas, so red pixels prove that the parent is ignored.
    parent->setPosition(100, 100);
    parent->setScale(3);
    Sprite* dot = Sprite::create(writeSolidPicture("red.png", 2, 2, kRed));
    // Centred at (1, 1), the dot covers columns 0-1 and, counted from the top, rows 2-3.
    dot->setPosition(1, 1);
    parent->addChild(dot);
    ASSERT_FALSE(dot->isRunning());

    RenderTexture* canvas = RenderTexture::create(4, 4);
    canvas->begin();
    canvas->drawNode(dot);
    canvas->end();
    Image* image = canvas->newImage();
    EXPECT_COLOUR(image->getPixel(0, 3), kRed) << "bottom-left 2 x 2, at one point a pixel";
    EXPECT_COLOUR(image->getPixel(1, 2), kRed);
    EXPECT_COLOUR(image->getPixel(2, 1), kTransparent);
}

TEST_F(RenderTextureTest, ClearFillsAndBeginWithClearReplaces) {
    RenderTexture* canvas = redTopCanvas();
    // clear works outside begin and end, as a pass of its own.
    canvas->clear(0, 0, 1, 1);
    EXPECT_COLOUR(canvas->newImage()->getPixel(0, 0), (Color4B{0, 0, 255, 255}));
    // Nothing is drawn in this pass, so the blue can only have gone by the clear.
    canvas->beginWithClear(0, 0, 0, 0);
    canvas->end();
    EXPECT_COLOUR(canvas->newImage()->getPixel(0, 0), kTransparent);
}

TEST_F(RenderTextureTest, CanvasInsideCanvasFlipsTwice) {
    RenderTexture* inner = redTopCanvas();
    // Drawn without a flip, the inner canvas lands upside down in the outer one. Drawing the outer
    // texture without a flip turns it over again.
    Sprite* raw = Sprite::createWithTexture(inner->getTexture());
    raw->setPosition(2, 2);
    RenderTexture* outer = RenderTexture::create(4, 4);
    outer->begin();
    outer->drawNode(raw);
    outer->end();
    Sprite* twice = Sprite::createWithTexture(outer->getTexture());
    twice->setPosition(2, 2);
    EXPECT_COLOUR(drawCanvas(twice, 4, 4)->getPixel(0, 0), kRed) << "upright again";
}

TEST_F(RenderTextureTest, SavesIntoTheWritableFolderAndItsTextureOutlivesIt) {
    Ptr<Texture2D> texture;
    {
        // The inner scope drops this reference, but the autorelease pool may hold another.
        // Draining the pool below lets the canvas go, and the texture lives on through its own
        // Ptr.
        Ptr<RenderTexture> canvas = redTopCanvas();
        ASSERT_TRUE(canvas->saveToFile("canvas.png"));
        texture = canvas->getTexture();
    }
    AutoreleasePool::instance().drain();

    std::string saved = FileUtils::getInstance()->getWritablePath() + "canvas.png";
    Ptr<Image> image = Image::create();
    ASSERT_TRUE(image->initWithImageFile(saved));
    EXPECT_COLOUR(image->getPixel(0, 0), kRed);
    EXPECT_COLOUR(image->getPixel(0, 3), kTransparent);
    EXPECT_FALSE(FileUtils::getInstance()->isFileExist(saved + ".part"));

    Sprite* survivor = Sprite::createWithTexture(texture);
    // The texture is still bottom-up, and without the canvas there is no display sprite to turn
    // it, so the flip is set by hand.
    survivor->setFlippedY(true);
    survivor->setPosition(2, 2);
    EXPECT_COLOUR(drawCanvas(survivor, 4, 4)->getPixel(0, 0), kRed);
}

TEST_F(RenderTextureTest, ACanvasClearedToNothingIsNotDrawnUntilSomethingIsDrawnIntoIt) {
    RenderTexture* canvas = RenderTexture::create(4, 4);
    ASSERT_NE(canvas, nullptr);
    // The middle of the 640 x 960 design. At scale 100 the 4 x 4 canvas covers 400 x 400 points,
    // from 280 to 680 in height.
    canvas->setPosition(320, 480);
    canvas->setScale(100);
    EXPECT_TRUE(canvas->getTexture()->isClear());
    drawScreen(canvas);
    EXPECT_EQ(renderer().getDrawCallCount(), 0u) << "a clear canvas blended over the screen changes nothing";

    // Drawn so that it replaces what is under it, or through a program of its own, it still has to be drawn.
    canvas->getSprite()->setBlendFunc(BlendFunc::DISABLE);
    // The frame is cleared to opaque black, so an alpha of 0 in the middle shows that the clear
    // pixels were written over it.
    EXPECT_EQ(screenAt(drawScreen(canvas), {320, 480}).a, 0);
    // Blending goes back to normal first, so that the program alone is the reason for the draw
    // call below.
    canvas->getSprite()->setBlendFunc(BlendFunc::ALPHA_PREMULTIPLIED);
    canvas->getSprite()->setGLProgramState(
        renderer().getProgramCache()->getProgramState(GLProgram::kShaderPositionTextureGrey));
    drawScreen(canvas);
    EXPECT_EQ(renderer().getDrawCallCount(), 1u);
    // With the grey program still set, the red band checked below would come out grey.
    canvas->getSprite()->setGLProgramState(nullptr);

    LayerColor* band = LayerColor::create(kRed, 4, 2);
    band->setPosition(0, 2);
    canvas->begin();
    canvas->drawNode(band);
    canvas->end();
    EXPECT_FALSE(canvas->getTexture()->isClear());
    Image* shown = drawScreen(canvas);
    // The band fills the upper half, 480 to 680, so 580 is red. At 380 the canvas is clear and the
    // black behind it shows.
    EXPECT_COLOUR(screenAt(shown, {320, 480 + 100}), kRed);
    EXPECT_COLOUR(screenAt(shown, {320, 480 - 100}), (Color4B{0, 0, 0, 255}));

    canvas->clear(0, 0, 1, 1);
    EXPECT_FALSE(canvas->getTexture()->isClear()) << "cleared to blue";
    canvas->clear(0, 0, 0, 0);
    EXPECT_TRUE(canvas->getTexture()->isClear());
    // Even an empty pass takes the mark away, though the pixels are still clear. The price is a
    // draw call that changes nothing; keeping the mark after a pass that did draw would lose the
    // picture.
    canvas->begin();
    canvas->end();
    EXPECT_FALSE(canvas->getTexture()->isClear()) << "nobody looks at what a pass drew";
}
