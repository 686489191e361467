/*
 * Draws small trees of solid squares and layers through the renderer and compares single pixels
 * and draw-call counts with values worked out by hand. A tree goes either to an off-screen canvas,
 * through drawCanvas, or to the screen, through drawScreen, after which renderer() tells how many
 * calls that frame took. Pictures are written to files first and then loaded by name, so a colour
 * passes through the loader, the texture and the blend before it is read back. Canvas tests pick
 * sizes and positions so that the sampled pixel lies well inside a square.
 */
#include <gtest/gtest.h>

#include <climits>

#include "engine/graphics/GLProgram.h"
#include "engine/graphics/GLProgramState.h"
#include "engine/graphics/GraphicsTest.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/LayerColor.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture2D.h"
#include "engine/scene/Node.h"

using namespace engine;
using engine::testing::GraphicsTest;

namespace {
constexpr Color4B kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255}, kBlack{0, 0, 0, 255};

class RendererTest : public GraphicsTest {
protected:
    // A 4 x 4 square of one colour, centred on (2, 2).
    Sprite* square(Color4B colour, const char* name) {
        // Position (2, 2) works in both uses: on a 4 x 4 canvas it is the middle, and inside a 4 x
        // 4 parent it is the parent's middle. A child made here therefore covers its parent
        // exactly, unless it is scaled.
        Sprite* sprite = Sprite::create(writeSolidPicture(name, 4, 4, colour));
        sprite->setPosition(2, 2);
        return sprite;
    }
};

// The local z values go to addChild, the global ones to setGlobalZOrder. `expected` is the colour
// left at a pixel that all three squares cover, so it names the one drawn last.
struct OrderCase {
    const char* name;
    int redZ, greenZ;
    float redGlobalZ, greenGlobalZ;
    Color4B expected;
};
}  // namespace

// The red square is added before the green one, both to a blue parent.
TEST_F(RendererTest, ChildrenDrawByLocalZThenArrivalWithGlobalZFirst) {
    // Global z is compared first, then tree order. In the fourth row red has local z 5 but green
    // has global 1 against 0, so green ends on top. In the last row green's -1 puts it below even
    // its blue parent, and red, at global 0, covers both. INT_MAX is the largest z that fits,
    // where adding one would overflow.
    const OrderCase cases[] = {
        {"later arrival on top", 0, 0, 0, 0, kGreen},
        {"higher z on top", 1, 0, 0, 0, kRed},
        {"INT_MAX sorts", INT_MAX, 0, 0, 0, kRed},
        {"global z before tree order", 5, 0, 0, 1, kGreen},
        {"negative global z under everything", 0, 0, 0, -1, kRed},
    };
    // Each row builds a new tree, so no order or z is carried over from the row before.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Node* root = Node::create();
        Sprite* parent = square(kBlue, "blue.png");
        root->addChild(parent);
        Sprite* red = square(kRed, "red.png");
        Sprite* green = square(kGreen, "green.png");
        parent->addChild(red, c.redZ);
        parent->addChild(green, c.greenZ);
        red->setGlobalZOrder(c.redGlobalZ);
        green->setGlobalZOrder(c.greenGlobalZ);
        Image* shown = drawCanvas(root, 4, 4);
        EXPECT_COLOUR(shown->getPixel(2, 2), c.expected);
    }
}

TEST_F(RendererTest, NegativeZChildIsHiddenBehindItsParent) {
    Sprite* parent = square(kBlue, "blue.png");
    Sprite* child = square(kRed, "red.png");
    // At half scale the child covers 2 x 2 points, from 1 to 3 on each axis. Pixel (2, 2) is
    // inside it, so the colour there depends only on which of the two was drawn last.
    child->setScale(0.5f);
    parent->addChild(child, -1);
    EXPECT_COLOUR(drawCanvas(parent, 4, 4)->getPixel(2, 2), kBlue);
    // Zero is the lowest z that draws after the parent, so this one step turns the child from
    // hidden to shown.
    parent->reorderChild(child, 0);
    EXPECT_COLOUR(drawCanvas(parent, 4, 4)->getPixel(2, 2), kRed);
}

TEST_F(RendererTest, OneDrawCallWhileTheMaterialStaysTheSame) {
    std::string red = writeSolidPicture("red.png", 4, 4, kRed), green = writeSolidPicture("green.png", 4, 4, kGreen);
    Node* root = Node::create();
    // The centres run from x = 10 to x = 190 in steps of 20, and each picture is 4 wide, so the
    // sprites never touch. They share one texture, which is what lets ten sprites go out in a
    // single call.
    for (int i = 0; i < 10; ++i) {
        Sprite* sprite = Sprite::create(red);
        sprite->setPosition(20.0f * i + 10, 100);
        root->addChild(sprite);
    }
    drawScreen(root);
    EXPECT_EQ(renderer().getDrawCallCount(), 1u);

    Sprite* between = Sprite::create(green);
    between->setPosition(300, 300);
    root->addChild(between, 0);
    // Green was added last at z 0, so it follows all the reds. Raising one red to z 1 moves it
    // behind green in the drawing order: nine reds, one green, one red. That makes three runs and
    // three calls, because only neighbours in that order can be joined, even though nothing
    // overlaps on the screen.
    root->reorderChild(root->getChildren()[5], 1);  // red, ..., green, red
    drawScreen(root);
    // The count covers the last frame only; a running total would be 4 here.
    EXPECT_EQ(renderer().getDrawCallCount(), 3u);
}

// White corners draw the picture as it is; a tinted or faded sprite in the same batch must keep its colour.
TEST_F(RendererTest, ABatchOfWhiteAndTintedSpritesKeepsEveryColour) {
    // A faded white over an empty canvas keeps its premultiplied form, so 128 appears in the
    // colour channels as well as in alpha.
    constexpr Color4B kWhite{255, 255, 255, 255}, kFaded{128, 128, 128, 128};
    struct Case {
        const char* name;
        Color3B tint;
        uint8_t opacity;
        Color4B expected;
    };
    const Case cases[] = {
        {"white", Color3B::WHITE, 255, kWhite},
        {"tinted", Color3B::RED, 255, kRed},
        {"faded", Color3B::WHITE, 128, kFaded},
    };
    std::string white = writeSolidPicture("white.png", 4, 4, kWhite);
    // The plain program is made on the screen's second frame.
    drawScreen(Node::create());
    // Both empty frames must come before the loop, or the cases would be drawn before the plain
    // program exists and would not exercise it.
    drawScreen(Node::create());
    for (const Case& c : cases) {
        // Both orders are tried, since a batch could take its program from whichever sprite comes
        // first.
        for (bool tintedFirst : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (tintedFirst ? ", first" : ", second"));
            Node* root = Node::create();
            Sprite* plain = Sprite::create(white);
            Sprite* other = Sprite::create(white);
            other->setColor(c.tint);
            other->setOpacity(c.opacity);
            // Whichever sprite is added first stands on the left. Centres 2 and 6 give the spans 0
            // to 4 and 4 to 8, so the pixels read below, 1 and 5, each lie in one sprite only.
            plain->setPosition(tintedFirst ? 6 : 2, 2);
            other->setPosition(tintedFirst ? 2 : 6, 2);
            root->addChild(tintedFirst ? other : plain);
            root->addChild(tintedFirst ? plain : other);
            Image* shown = drawCanvas(root, 8, 4);
            EXPECT_COLOUR(shown->getPixel(tintedFirst ? 5 : 1, 1), kWhite);
            EXPECT_COLOUR(shown->getPixel(tintedFirst ? 1 : 5, 1), c.expected);
        }
    }
}

TEST_F(RendererTest, OnlyTheScreenCullsWhatLiesOutsideIt) {
    Sprite* sprite = Sprite::create(writeSolidPicture("red.png", 4, 4, kRed));
    sprite->setPosition(700, 2);  // right of the 640-point design
    drawScreen(sprite);
    // Clearing the screen is not counted as a draw call, so a frame with everything culled reports
    // zero.
    EXPECT_EQ(renderer().getDrawCallCount(), 0u);
    // The same sprite spans 698 to 702, which a canvas 720 wide does contain. Culling it by the
    // screen's bounds would lose it here.
    EXPECT_COLOUR(drawCanvas(sprite, 720, 4)->getPixel(700, 1), kRed);
}

TEST_F(RendererTest, UnrasterisedScreenStaysUntouchedWhileCanvasesStillDraw) {
    Node* root = Node::create();
    Sprite* sprite = Sprite::create(writeSolidPicture("red.png", 64, 64, kRed));
    sprite->setPosition(320, 480);
    root->addChild(sprite);
    // Fills the screen with blue so that the later frame can be told apart: a clear would leave
    // white, and a drawn sprite would leave red at (320, 480).
    drawScreen(nullptr, {0, 0, 1, 1});

    RenderTexture* canvas = RenderTexture::create(4, 4);
    Sprite* green = square(kGreen, "green.png");
    Renderer& r = renderer();
    // The false turns off drawing to the screen for this frame. The tree is still visited, and the
    // canvas is begun and ended inside the frame, so the switch must not reach the canvas's own
    // commands.
    r.beginScreenFrame({1, 1, 1, 1}, false);
    root->visit(r, AffineTransform::identity(), 0);
    canvas->begin();
    canvas->drawNode(green);
    canvas->end();
    r.endScreenFrame();

    Image* shot = r.readScreenPixels({0, 0, kDesignWidth, kDesignHeight});
    EXPECT_COLOUR(screenAt(shot, {320, 480}), kBlue) << "neither cleared nor drawn";
    EXPECT_COLOUR(canvas->newImage()->getPixel(1, 1), kGreen);
}

TEST_F(RendererTest, RenderNowDrawsWhatIsQueued) {
    RenderTexture* canvas = RenderTexture::create(4, 4);
    canvas->begin();
    canvas->drawNode(square(kRed, "red.png"));
    // drawNode only queues. render() carries the queue out while the canvas is still the target,
    // so the read on the next line finds the square although end() has not run.
    renderer().render();
    EXPECT_COLOUR(canvas->newImage()->getPixel(1, 1), kRed) << "before end()";
    canvas->end();
}

TEST_F(RendererTest, BlendModesMixAsTheirFactorsSay) {
    struct Case {
        const char* name;
        BlendFunc blend;
        Color4B expected;
    };
    // A premultiplied half-transparent white (128, 128, 128, 128) over opaque (0, 0, 200).
    const Case cases[] = {
        {"disabled", BlendFunc::DISABLE, {128, 128, 128, 128}},
        {"premultiplied over", BlendFunc::ALPHA_PREMULTIPLIED, {128, 128, 228, 255}},
        {"straight over", BlendFunc::ALPHA_NON_PREMULTIPLIED, {64, 64, 164, 191}},
        {"additive", BlendFunc::ADDITIVE, {64, 64, 255, 255}},
        {"mask erase", {BlendFunc::kZero, BlendFunc::kSrcAlpha}, {0, 0, 100, 128}},
        {"erase", {BlendFunc::kZero, BlendFunc::kZero}, {0, 0, 0, 0}},
    };
    // The file holds straight white at alpha 128; loading multiplies the colour by the alpha,
    // which gives 128 in all four channels.
    std::string glass = writeSolidPicture("glass.png", 4, 4, {255, 255, 255, 128});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Node* root = Node::create();
        root->addChild(LayerColor::create({0, 0, 200, 255}, 4, 4));
        Sprite* sprite = Sprite::create(glass);
        sprite->setPosition(2, 2);
        sprite->setBlendFunc(c.blend);
        root->addChild(sprite);
        // Each channel is source times first factor plus target times second, capped at 255.
        // Premultiplied over: blue is 128 + 200 x 127/255 = 228. Straight over: the source is
        // scaled by its alpha again, 128 x 128/255 = 64, so blue is 64 + 100 = 164 and alpha 64 +
        // 127 = 191. Additive: 64 + 200 goes past 255 and stops there. Mask erase keeps 128/255 of
        // the target, so 200 becomes 100.
        EXPECT_COLOUR(drawCanvas(root, 4, 4)->getPixel(1, 1), c.expected);
    }
}

TEST_F(RendererTest, APictureWithoutAlphaCoversWhatIsUnderOnlyAtFullOpacity) {
    // The picture is written once with alpha and saved again without it. Only the second file
    // gives a texture that reports isOpaque().
    Ptr<Image> straight = Image::load(folder() + "/" + writeSolidPicture("wall.png", 4, 4, kGreen));
    ASSERT_TRUE(straight && straight->saveToFile(folder() + "/wall-rgb.png", true));
    struct Case {
        uint8_t opacity;
        Color4B expected;
    };
    // At 255 blending makes no difference, but at 128 it must be on: green gives 128, the blue
    // below keeps 255 x 127/255 = 127, and alpha stays 255. Skipping the blend just because the
    // texture is opaque would lose the blue.
    for (const Case& c : {Case{255, kGreen}, Case{128, {0, 128, 127, 255}}, Case{0, kBlue}}) {
        SCOPED_TRACE(static_cast<int>(c.opacity));
        Node* root = Node::create();
        root->addChild(LayerColor::create(kBlue, 4, 4));
        Sprite* wall = Sprite::create("wall-rgb.png");
        ASSERT_NE(wall, nullptr);
        EXPECT_TRUE(wall->getTexture()->isOpaque());
        wall->setPosition(2, 2);
        wall->setOpacity(c.opacity);
        root->addChild(wall);
        EXPECT_COLOUR(drawCanvas(root, 4, 4)->getPixel(1, 1), c.expected);
    }
}

TEST_F(RendererTest, AClearLayerThatOnlyTakesTouchesDrawsNothing) {
    Node* root = Node::create();
    root->addChild(square(kRed, "red.png"));
    // White with alpha 0 adds nothing to any pixel, so the layer costs no draw call and the red
    // square's is the only one.
    LayerColor* shield = LayerColor::create({255, 255, 255, 0});
    root->addChild(shield);
    drawScreen(root);
    EXPECT_EQ(renderer().getDrawCallCount(), 1u);
    // The same layer at the lightest opacity that shows still draws.
    shield->setOpacity(1);
    drawScreen(root);
    EXPECT_EQ(renderer().getDrawCallCount(), 2u);
}

TEST_F(RendererTest, ScreenReadBackIsRowZeroOnTop) {
    LayerColor* top = LayerColor::create({255, 0, 0, 255}, kDesignWidth, 100);
    // y runs upwards and a layer is placed by its lower left corner, so this fills the top 100
    // points. In the image that is read back, the same strip starts at row 0.
    top->setPosition(0, kDesignHeight - 100);
    Image* shot = drawScreen(top);
    EXPECT_COLOUR(shot->getPixel(0, 0), kRed);
    EXPECT_COLOUR(shot->getPixel(0, shot->getHeight() - 1), kBlack);
}

TEST_F(RendererTest, EngineStartsAgainInOneProcess) {
    std::string red = writeSolidPicture("red.png", 4, 4, kRed);
    // Both Ptrs keep objects of the first run alive across the restart, so that they can be
    // released while the second run is in use.
    Ptr<Texture2D> oldTexture = Sprite::create(red)->getTexture();
    Ptr<GLProgramState> oldState = GLProgramState::getOrCreateWithGLProgramName(GLProgram::kShaderPositionTextureGrey);
    restartEngine();

    Sprite* sprite = Sprite::create(red);
    sprite->setPosition(2, 2);
    // The state is fetched by name again after the restart; the one in oldState belongs to the
    // first run.
    sprite->setGLProgramState(GLProgramState::getOrCreateWithGLProgramName(GLProgram::kShaderPositionTextureGrey));
    // The old objects belong to a context that is gone: letting go of them must not delete the new ones,
    // whose GL names may well be the same numbers.
    oldTexture = nullptr;
    oldState = nullptr;
    // Equal channels show that the new grey program and the new texture still work after the old
    // objects were released.
    EXPECT_COLOUR(drawCanvas(sprite, 4, 4)->getPixel(1, 1), (Color4B{76, 76, 76, 255}));
    EXPECT_TRUE(warnings().empty());
}
