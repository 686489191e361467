/*
 * Checks where a sprite lands, which part of its texture it shows, and how size, flip, program and
 * opacity behave when the picture changes. The first test goes the whole way through the director
 * and reads the screen; the others use a small canvas or only ask the sprite for its state.
 * Textures come from files written by the test, directly by name or through the director's texture
 * cache.
 */
#include <gtest/gtest.h>

#include "engine/graphics/GLProgram.h"
#include "engine/graphics/GLProgramState.h"
#include "engine/graphics/GraphicsTest.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteFrame.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/graphics/Texture2D.h"
#include "engine/graphics/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

using namespace engine;
using engine::testing::GraphicsTest;

namespace {
constexpr Color4B kRed{255, 0, 0, 255};
constexpr Color4B kBlack{0, 0, 0, 255};
constexpr Color4B kTransparent{0, 0, 0, 0};

class SpriteTest : public GraphicsTest {};
}  // namespace

TEST_F(SpriteTest, RedSpriteShowsWhereItStandsThroughTheDirector) {
    Sprite* sprite = Sprite::create(writeSolidPicture("red.png", 16, 16, kRed));
    ASSERT_NE(sprite, nullptr);
    sprite->setPosition(100, 800);  // near the top: y is up
    Scene* scene = Scene::create();
    scene->addChild(sprite);
    Director* director = Director::getInstance();
    // The scene has to be running before mainLoop, which then draws one frame; the zero means that
    // no time passes in it.
    director->runWithScene(scene);
    director->mainLoop(0);

    Image* shot = renderer().readScreenPixels({0, 0, kDesignWidth, kDesignHeight});
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->getWidth(), kFrameWidth) << "read at the window's resolution";
    EXPECT_COLOUR(screenAt(shot, {100, 800}), kRed);
    // A 16 x 16 sprite centred on (100, 800) covers x 92 to 108 and y 792 to 808. (93, 793) is
    // just inside the lower left corner, and (112, 800) is 4 points past the right edge. (100,
    // 160) is where the sprite would stand if y were counted from the top of a screen 960 points
    // high.
    EXPECT_COLOUR(screenAt(shot, {93, 793}), kRed);
    EXPECT_COLOUR(screenAt(shot, {112, 800}), kBlack);
    EXPECT_COLOUR(screenAt(shot, {100, 160}), kBlack);
}

TEST_F(SpriteTest, PictureByPathSetsTheSizeAndAMissingOneChangesNothing) {
    // A missing picture yields null rather than an empty sprite, so callers have to check the
    // result.
    EXPECT_EQ(Sprite::create("missing.png"), nullptr);

    Sprite* sprite = Sprite::create();
    EXPECT_EQ(sprite->getContentSize(), (Size{0, 0}));
    EXPECT_EQ(sprite->getBoundingBox().size, (Size{0, 0}));
    EXPECT_COLOUR(drawCanvas(sprite, 4, 4)->getPixel(0, 0), kTransparent) << "an empty sprite draws nothing";

    // Setting a picture by path also takes over its whole size, here from 0 x 0 to 12 x 6.
    sprite->setTexture(writeSolidPicture("wide.png", 12, 6, kRed));
    EXPECT_EQ(sprite->getContentSize(), (Size{12, 6}));
    Texture2D* texture = sprite->getTexture();
    // A path that cannot be loaded leaves texture and size as they were, and nothing is logged.
    sprite->setTexture("missing.png");
    EXPECT_EQ(sprite->getTexture(), texture);
    EXPECT_EQ(sprite->getContentSize(), (Size{12, 6}));
    EXPECT_TRUE(warnings().empty());
}

TEST_F(SpriteTest, NewTextureObjectKeepsRectangleFlipAndProgram) {
    writePicture("halves.png", 8, 8, [](int x, int) { return x < 4 ? kRed : Color4B{0, 0, 255, 255}; });
    Texture2D* halves = Director::getInstance()->getTextureCache()->addImage("halves.png");
    // The rectangle picks the left half of the 8 x 8 picture, so the sprite is 4 x 8 and not as
    // large as its texture.
    Sprite* sprite = Sprite::createWithTexture(halves, {0, 0, 4, 8});
    sprite->setFlippedX(true);
    GLProgramState* grey = GLProgramState::getOrCreateWithGLProgramName(GLProgram::kShaderPositionTextureGrey);
    sprite->setGLProgramState(grey);

    Texture2D* other =
        Director::getInstance()->getTextureCache()->addImage(writePicture("other.png", 16, 16, [](int x, int) {
            return x < 4 ? Color4B{0, 255, 0, 255} : kRed;
        }));
    // Given a texture object, the sprite keeps its old rectangle: it stays 4 x 8 although the new
    // picture is 16 x 16. Setting a picture by path on an empty sprite, as in the test above,
    // takes the full size instead.
    sprite->setTexture(other);
    EXPECT_EQ(sprite->getTextureRect(), (Rect{0, 0, 4, 8}));
    EXPECT_EQ(sprite->getContentSize(), (Size{4, 8}));
    EXPECT_TRUE(sprite->isFlippedX());
    EXPECT_EQ(sprite->getGLProgramState(), grey);
    sprite->setTexture("halves.png");
    EXPECT_EQ(sprite->getGLProgramState(), grey) << "a picture by path keeps the program too";
}

TEST_F(SpriteTest, FramesFlipsAndRegionsPickTheRightPixels) {
    // Four columns: red, green, blue, white.
    const Color4B columns[4] = {kRed, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 255, 255}};
    writePicture("columns.png", 4, 2, [&](int x, int) { return columns[x]; });
    Texture2D* texture = Director::getInstance()->getTextureCache()->addImage("columns.png");
    // Nearest-pixel sampling keeps the columns sharp; with smoothing, a neighbouring column could
    // bleed into the pixels compared below.
    texture->setAliasTexParameters();

    // The frame starts at x = 1 and is 2 wide, so it holds the green and the blue column, and red
    // or white in the result would mean a wrong region.
    SpriteFrameCache::getInstance()->addSpriteFrame(SpriteFrame::createWithTexture(texture, {1, 0, 2, 2}), "middle");
    Sprite* middle = Sprite::createWithSpriteFrameName("middle");
    ASSERT_NE(middle, nullptr);
    // A 2 x 2 sprite centred on (1, 1) fills the 2 x 2 canvas, one texture pixel for each canvas
    // pixel.
    middle->setPosition(1, 1);
    Image* shown = drawCanvas(middle, 2, 2);
    EXPECT_COLOUR(shown->getPixel(0, 0), columns[1]);
    EXPECT_COLOUR(shown->getPixel(1, 0), columns[2]);

    middle->setFlippedX(true);
    shown = drawCanvas(middle, 2, 2);
    EXPECT_COLOUR(shown->getPixel(0, 0), columns[2]);
    EXPECT_COLOUR(shown->getPixel(1, 0), columns[1]);
    EXPECT_EQ(Sprite::createWithSpriteFrameName("unknown"), nullptr);
}

TEST_F(SpriteTest, PremultipliedPictureDrawsOverWithOpacityScalingItsColour) {
    Sprite* sprite = Sprite::create(writeSolidPicture("glass.png", 4, 4, {255, 255, 255, 128}));
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getBlendFunc(), BlendFunc::ALPHA_PREMULTIPLIED);
    // With this on, opacity scales the colour together with the alpha. Without it, red would stay
    // at 128 while alpha fell to 64, which is not a valid premultiplied colour.
    EXPECT_TRUE(sprite->isOpacityModifyRGB());
    sprite->setPosition(2, 2);
    sprite->setOpacity(128);
    sprite->setColor({255, 0, 255});
    // A quarter of white, tinted magenta, over transparent: premultiplied (64, 0, 64, 64).
    EXPECT_COLOUR(drawCanvas(sprite, 4, 4)->getPixel(1, 1), (Color4B{64, 0, 64, 64}));
}
