/*
 * Draws clipped red layers and reads single pixels back to see where the red shows. Rectangle
 * clips and stencil clips are each tried alone, nested, on the screen and in an off-screen canvas.
 * Where nothing is drawn the screen reads black and the canvas transparent, so the expected
 * colours differ between the two.
 */
#include <gtest/gtest.h>

#include "engine/graphics/ClippingNode.h"
#include "engine/graphics/ClippingRectangleNode.h"
#include "engine/graphics/GraphicsTest.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/LayerColor.h"
#include "engine/graphics/Sprite.h"

using namespace engine;
using engine::testing::GraphicsTest;

namespace {
constexpr Color4B kRed{255, 0, 0, 255}, kBlack{0, 0, 0, 255}, kTransparent{0, 0, 0, 0};

class ClippingTest : public GraphicsTest {
protected:
    // Red over everything, inside a clip of (10, 10, 40, 40) that holds a clip of (30, 30, 40, 40),
    // under a parent that doubles: the red shows in (60, 60) - (100, 100) only.
    Node* nestedClips() {
        Node* root = Node::create();
        root->setScale(2);
        // The clips span 10 to 50 and 30 to 70 on both axes, so they share 30 to 50, which the
        // scale of 2 turns into 60 to 100.
        auto* outer = ClippingRectangleNode::create({10, 10, 40, 40});
        auto* inner = ClippingRectangleNode::create({30, 30, 40, 40});
        root->addChild(outer);
        outer->addChild(inner);
        inner->addChild(LayerColor::create(kRed, 200, 200));
        return root;
    }

    // A 16 x 16 stencil whose left half is transparent, centred on (8, 8).
    Sprite* halfStencil() {
        Sprite* stencil = Sprite::create(writePicture("half.png", 16, 16, [](int x, int) {
            return Color4B{255, 255, 255, static_cast<uint8_t>(x < 8 ? 0 : 255)};
        }));
        // The position is the sprite's centre, so the stencil covers (0, 0) to (16, 16) and its
        // transparent half ends at x = 8.
        stencil->setPosition(8, 8);
        return stencil;
    }
};
}  // namespace

TEST_F(ClippingTest, RectangleClipsNestUnderWindowScaling) {
    Image* shot = drawScreen(nestedClips());
    // The first two points lie in the middle and just inside a corner of the shared area. The next
    // two each lie inside one clip but outside the other, so both clips must apply.
    EXPECT_COLOUR(screenAt(shot, {80, 80}), kRed);
    EXPECT_COLOUR(screenAt(shot, {62, 98}), kRed);
    EXPECT_COLOUR(screenAt(shot, {40, 40}), kBlack) << "outside the inner clip";
    EXPECT_COLOUR(screenAt(shot, {110, 80}), kBlack) << "outside the outer clip";
    EXPECT_COLOUR(screenAt(shot, {300, 300}), kBlack);
}

TEST_F(ClippingTest, RectangleClipsNestInsideRenderTextures) {
    Image* image = drawCanvas(nestedClips(), 128, 128);
    // Image rows count from the top but node coordinates from the bottom: y = 99 reads row 28.
    auto at = [&](int x, int y) { return image->getPixel(x, 127 - y); };
    EXPECT_COLOUR(at(80, 80), kRed);
    EXPECT_COLOUR(at(61, 99), kRed);
    EXPECT_COLOUR(at(58, 80), kTransparent);
    EXPECT_COLOUR(at(101, 80), kTransparent);
}

TEST_F(ClippingTest, DisabledRectangleClipShowsEverything) {
    Node* root = nestedClips();
    static_cast<ClippingRectangleNode*>(root->getChildren()[0].get())->setClippingEnabled(false);
    // Pixel (2, 2) is near the top left, at about (1, 62) before scaling, which is left of the
    // inner clip's edge at 30.
    EXPECT_COLOUR(drawCanvas(root, 128, 128)->getPixel(2, 2), kTransparent) << "the inner clip still holds";
    static_cast<ClippingRectangleNode*>(root->getChildren()[0]->getChildren()[0].get())->setClippingEnabled(false);
    EXPECT_COLOUR(drawCanvas(root, 128, 128)->getPixel(2, 2), kRed);
}

TEST_F(ClippingTest, StencilAlphaThresholdAndInversion) {
    struct Case {
        const char* name;
        float threshold;
        bool inverted;
        Color4B left, right, outside;
    };
    // A stencil pixel counts when its alpha is above the threshold, except that at 1 the whole
    // quad counts. Inverting shows the content wherever the stencil does not count, including
    // beyond its quad.
    const Case cases[] = {
        {"the whole stencil quad at 1", 1.0f, false, kRed, kRed, kTransparent},
        {"transparent stencil pixels drop out at 0", 0.0f, false, kTransparent, kRed, kTransparent},
        {"inverted at 0.5", 0.5f, true, kRed, kTransparent, kRed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ClippingNode* clip = ClippingNode::create(halfStencil());
        clip->setAlphaThreshold(c.threshold);
        clip->setInverted(c.inverted);
        // Twice as wide as the stencil, so that x = 24 has content with no stencil over it.
        clip->addChild(LayerColor::create(kRed, 32, 16));
        Image* image = drawCanvas(clip, 32, 16);
        EXPECT_COLOUR(image->getPixel(3, 8), c.left);
        EXPECT_COLOUR(image->getPixel(12, 8), c.right);
        EXPECT_COLOUR(image->getPixel(24, 8), c.outside);
    }
}

TEST_F(ClippingTest, StencilClipsOnTheScreenToo) {
    ClippingNode* clip = ClippingNode::create(halfStencil());
    clip->setAlphaThreshold(0.5f);
    clip->addChild(LayerColor::create(kRed, 32, 16));
    // Moves stencil and content together: the points read below are x = 4, 12 and 24 within the
    // clip.
    clip->setPosition(100, 100);
    Image* shot = drawScreen(clip);
    EXPECT_COLOUR(screenAt(shot, {104, 108}), kBlack);
    EXPECT_COLOUR(screenAt(shot, {112, 108}), kRed);
    EXPECT_COLOUR(screenAt(shot, {124, 108}), kBlack);
}

TEST_F(ClippingTest, StencilClipsNest) {
    // The outer clip keeps the right half, the inner one (inverted, a quarter-size stencil) cuts a hole.
    ClippingNode* outer = ClippingNode::create(halfStencil());
    outer->setAlphaThreshold(0.5f);
    Sprite* holeStencil = Sprite::create(writeSolidPicture("hole.png", 4, 4, {255, 255, 255, 255}));
    // The hole covers x from 10 to 14 and y from 6 to 10, wholly inside the half that the outer
    // clip keeps.
    holeStencil->setPosition(12, 8);
    ClippingNode* inner = ClippingNode::create(holeStencil);
    inner->setInverted(true);
    outer->addChild(inner);
    inner->addChild(LayerColor::create(kRed, 16, 16));
    Image* image = drawCanvas(outer, 16, 16);
    EXPECT_COLOUR(image->getPixel(3, 8), kTransparent);
    EXPECT_COLOUR(image->getPixel(12, 8), kTransparent) << "in the hole";
    // Right of the hole and within the outer clip, so both stencils let it through.
    EXPECT_COLOUR(image->getPixel(15, 2), kRed);
}
