/*
 * Checks that bytes reach a texture and come back unchanged, and that the cache shares, forgets
 * and drops textures as its callers expect. Content is verified by drawing the texture onto a
 * canvas of its own size and reading that back, so upload, row order and drawing are tested
 * together. Cache tests compare pointers instead, which makes it matter who still holds a texture.
 */
#include <gtest/gtest.h>

#include "engine/core/FileUtils.h"
#include "engine/graphics/GraphicsTest.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture2D.h"
#include "engine/graphics/TextureCache.h"
#include "engine/scene/Director.h"

using namespace engine;
using engine::testing::GraphicsTest;

namespace {
class TextureTest : public GraphicsTest {
protected:
    TextureCache& cache() { return *Director::getInstance()->getTextureCache(); }

    // The texture drawn 1:1 and unblended, read back upright.
    Image* pixelsOf(Texture2D* texture) {
        // Each setting removes something that could change a byte. Blending is disabled so the
        // source replaces the target, opacity is kept out of the colour, and the anchor at (0, 0)
        // puts the lower left corner on the canvas origin, so texture and canvas cover each other
        // pixel for pixel.
        Sprite* sprite = Sprite::createWithTexture(texture);
        sprite->setBlendFunc(BlendFunc::DISABLE);
        sprite->setOpacityModifyRGB(false);
        sprite->setAnchorPoint({0, 0});
        return drawCanvas(sprite, texture->getPixelsWide(), texture->getPixelsHigh());
    }
};
}  // namespace

TEST_F(TextureTest, RawDataIsDrawnUntouchedAndUpdatesInPart) {
    // Not premultiplied, on purpose: the bytes must come back as they went in.
    std::vector<uint8_t> bytes;
    // Red grows by 16 for each pixel up to 14 x 16 = 224, and blue falls to 255 - 14 x 8 = 143, so
    // neither wraps. Since every pixel has its own red, a swapped row or column shows at once.
    for (int i = 0; i < 3 * 5; ++i) bytes.insert(bytes.end(), {uint8_t(i * 16), 200, uint8_t(255 - i * 8), 100});
    Texture2D* texture = Texture2D::create();
    ASSERT_TRUE(texture->initWithData(bytes.data(), bytes.size(), Texture2D::PixelFormat::RGBA8888, 3, 5));
    EXPECT_EQ(texture->getContentSize(), (Size{3, 5}));
    EXPECT_FALSE(texture->hasPremultipliedAlpha());
    Image* drawn = pixelsOf(texture);
    for (int y = 0; y < 5; ++y) {
        for (int x = 0; x < 3; ++x) {
            // Rows are packed without padding and the first one is the top: pixel (x, y) starts at
            // byte (y * 3 + x) * 4.
            const uint8_t* p = &bytes[(y * 3 + x) * 4];
            EXPECT_COLOUR(drawn->getPixel(x, y), (Color4B{p[0], p[1], p[2], p[3]})) << x << ", " << y;
        }
    }

    const uint8_t patch[2 * 4] = {1, 2, 3, 4, 5, 6, 7, 8};
    // The arguments are x, y, width and height, so the patch replaces pixels (1, 2) and (2, 2).
    // The next call asks for columns 2 and 3 of a texture 3 wide and is refused.
    ASSERT_TRUE(texture->updateWithData(patch, 1, 2, 2, 1));
    EXPECT_FALSE(texture->updateWithData(patch, 2, 2, 2, 1)) << "past the right edge";
    drawn = pixelsOf(texture);
    EXPECT_COLOUR(drawn->getPixel(1, 2), (Color4B{1, 2, 3, 4}));
    EXPECT_COLOUR(drawn->getPixel(2, 2), (Color4B{5, 6, 7, 8}));
    // The left neighbour must be untouched: pixel (0, 2) begins at byte (2 * 3 + 0) * 4 = 24.
    EXPECT_COLOUR(drawn->getPixel(0, 2), (Color4B{bytes[24], bytes[25], bytes[26], bytes[27]}));
}

TEST_F(TextureTest, PictureBytesAreTheSameOnTheGpuAsOnTheCpu) {
    // Alpha runs from 60 to 60 + 4 x 30 + 2 x 10 = 200, so no pixel is opaque and premultiplying
    // changes the colours. The sides are odd and differ, which would expose a wrong row length.
    writePicture("odd.png", 5, 3, [](int x, int y) {
        return Color4B{uint8_t(x * 50), uint8_t(y * 100), 90, uint8_t(60 + x * 30 + y * 10)};
    });
    Ptr<Image> image = Image::create();
    // The same file is decoded twice, here for the CPU and below through the cache. Both sides
    // hold premultiplied colour, so they can be compared directly.
    ASSERT_TRUE(image->initWithImageFile("odd.png"));
    Texture2D* texture = cache().addImage("odd.png");
    ASSERT_NE(texture, nullptr);
    EXPECT_TRUE(texture->hasPremultipliedAlpha());
    Image* drawn = pixelsOf(texture);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 5; ++x) EXPECT_COLOUR(drawn->getPixel(x, y), image->getPixel(x, y)) << x << ", " << y;
    }
}

TEST_F(TextureTest, CacheSharesByFullPathAndRemembersMisses) {
    std::string name = writeSolidPicture("a b&c!.png", 2, 2, {1, 2, 3, 255});
    Texture2D* texture = cache().addImage(name);
    ASSERT_NE(texture, nullptr);
    // The short name and the full path lead to one entry, so the file is not loaded twice.
    EXPECT_EQ(cache().addImage(folder() + name), texture);
    EXPECT_EQ(cache().getTextureForKey(name), texture);
    EXPECT_EQ(cache().getTextureForKey(folder() + name), texture);

    EXPECT_EQ(cache().addImage("late.png"), nullptr);
    // The file exists from here on, yet the cache goes on answering null, because it does not look
    // again after a miss. Code that creates a picture at run time must clear the cache if the name
    // was asked for earlier.
    writeSolidPicture("late.png", 2, 2, {1, 2, 3, 255});
    EXPECT_EQ(cache().addImage("late.png"), nullptr) << "the miss is remembered";
    cache().removeAllTextures();
    EXPECT_NE(cache().addImage("late.png"), nullptr) << "until the cache is cleared";
    EXPECT_TRUE(warnings().empty());
}

TEST_F(TextureTest, DroppingUnusedTexturesSparesHeldOnes) {
    Ptr<Texture2D> held = cache().addImage(writeSolidPicture("held.png", 2, 2, {9, 9, 9, 255}));
    Sprite* shown = Sprite::create(writeSolidPicture("shown.png", 2, 2, {9, 9, 9, 255}));
    // Keeps the sprite alive through the drain below; the sprite in turn holds its texture.
    // Nothing but the cache should be left holding "dropped.png".
    Ptr<Node> keepShown = shown;
    cache().addImage(writeSolidPicture("dropped.png", 2, 2, {9, 9, 9, 255}));
    // References waiting in the pool would make a texture look used, so they have to go before
    // removeUnusedTextures.
    AutoreleasePool::instance().drain();

    cache().removeUnusedTextures();
    EXPECT_EQ(cache().getTextureForKey("held.png"), held.get());
    EXPECT_EQ(cache().getTextureForKey("shown.png"), shown->getTexture());
    EXPECT_EQ(cache().getTextureForKey("dropped.png"), nullptr);
    EXPECT_EQ(cache().getTextureCount(), 2u);

    // Removing by key drops a texture even while it is held. `held` keeps the old object alive, so
    // its address cannot be reused and the comparison of pointers below means something.
    cache().removeTextureForKey("held.png");
    EXPECT_EQ(cache().getTextureForKey("held.png"), nullptr);
    EXPECT_NE(cache().addImage("held.png"), held.get()) << "a new texture for the same file";
}

TEST_F(TextureTest, TexParametersKeepSidesThatAreNotPowersOfTwoClamped) {
    Texture2D* texture = Texture2D::create();
    // No bytes are given: the texture gets its size but no content, which is enough for testing
    // parameters.
    ASSERT_TRUE(texture->initWithData(nullptr, 0, Texture2D::PixelFormat::RGBA8888, 6, 6));
    // OpenGL ES 2 allows repeating and mipmaps only where both sides are powers of two. 6 x 6
    // fails both, while the 8 x 8 texture below may have mipmaps.
    texture->setTexParameters({Texture2D::kNearest, Texture2D::kNearest, Texture2D::kRepeat, Texture2D::kRepeat});
    EXPECT_FALSE(warnings().empty()) << "the assertion is logged";
    EXPECT_FALSE(texture->generateMipmap());
    Texture2D* square = Texture2D::create();
    ASSERT_TRUE(square->initWithData(nullptr, 0, Texture2D::PixelFormat::RGBA8888, 8, 8));
    EXPECT_TRUE(square->generateMipmap());
}
