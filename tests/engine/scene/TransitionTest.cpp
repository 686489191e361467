/*
 * Plays scene transitions frame by frame in a test player and judges them by the pixels read back.
 * A fixture test calls start() for a red scene, replace() to begin the transition, then playTo()
 * and shoot() to take a picture at a chosen progress. Scenes are single flat colours, so a pixel
 * tells which scene, or which effect, is showing there. After progress 1 one more step is played
 * before the running scene is compared. The last test uses the director alone, without a player,
 * and checks only the handover.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/LayerColor.h"
#include "engine/scene/Director.h"
#include "engine/scene/TransitionFade.h"
#include "engine/scene/TransitionFlipY.h"
#include "engine/scene/TransitionPageTurn.h"
#include "support/Player.h"

using namespace engine;

namespace {

constexpr float kWidth = 160, kHeight = 240;
constexpr Color4B kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255}, kGreen{0, 255, 0, 255};

Scene* colourScene(Color4B colour) {
    Scene* scene = Scene::create();
    scene->addChild(LayerColor::create(colour));
    return scene;
}

// Compares channel by channel and leaves alpha out. With the default tolerance kBlue matches from
// b = 247 up, which keeps it apart from shadedBlue, whose blue ends at 234.
bool near(Color4B a, Color4B b, int tolerance = 8) {
    auto close = [tolerance](int x, int y) { return std::abs(x - y) <= tolerance; };
    return close(a.r, b.r) && close(a.g, b.g) && close(a.b, b.b);
}

// Pure blue dimmed: the incoming scene under a shadow.
bool shadedBlue(Color4B c) {
    // The lower limit on blue keeps out the black background, the upper one the unshaded scene.
    return c.r < 20 && c.g < 20 && c.b > 40 && c.b < 235;
}

// Lighter than either scene: every channel well up, as on the back of the paper.
bool pale(Color4B c) {
    // Pure red, green and blue each have a channel at 0, so the smallest channel is enough to rule
    // them out.
    return std::min({c.r, c.g, c.b}) > 120;
}

// One picture of the screen with ways to measure it. Sizes come from the image itself rather than
// from kWidth and kHeight, so the tests place their samples relative to its real edges.
struct Shot {
    Ptr<Image> image;
    int width() const { return image->getWidth(); }
    int height() const { return image->getHeight(); }
    // Row 0 on top.
    Color4B at(int x, int y) const { return image->getPixel(x, y); }
    // Fraction of pixels, from 0 to 1, that pass the test. The image must have at least one pixel,
    // as the count is divided by its area. With no match the result is exactly 0, so tests may
    // compare it with EXPECT_EQ.
    float share(const std::function<bool(Color4B)>& test) const {
        int count = 0;
        for (int y = 0; y < height(); ++y) {
            for (int x = 0; x < width(); ++x) count += test(at(x, y)) ? 1 : 0;
        }
        return static_cast<float>(count) / static_cast<float>(width() * height());
    }
    bool rowHas(int y, Color4B colour) const { return widthOf(y, colour) > 0; }
    // How much of the box round the pixels of that colour they fill.
    float fillOfBounds(Color4B colour) const {
        // The bounds start inside out, so the first matching pixel sets all four of them.
        int left = width(), right = -1, top = height(), bottom = -1, count = 0;
        for (int y = 0; y < height(); ++y) {
            for (int x = 0; x < width(); ++x) {
                if (!near(at(x, y), colour)) continue;
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
                ++count;
            }
        }
        // The bounds are inclusive, hence the + 1: a single pixel has a box of 1 x 1 and fills it
        // to 1.0. A straight wipe also gives 1.0, a triangle about 0.5. No match gives 0, which
        // avoids dividing by an inside-out box.
        return count ? static_cast<float>(count) / static_cast<float>((right - left + 1) * (bottom - top + 1)) : 0;
    }
    int widthOf(int y, Color4B colour) const {
        int count = 0;
        for (int x = 0; x < width(); ++x) count += near(at(x, y), colour) ? 1 : 0;
        return count;
    }
};

class TransitionTest : public ::testing::Test {
protected:
    // Called by each test itself instead of from SetUp, so one test can start several players in
    // turn. The colour is captured by value because the lambda is stored in the options. A failed
    // ASSERT here leaves only this helper, not the calling test.
    void start(Color4B first = kRed) {
        support::Player::Options options;
        options.frameSize = {kWidth, kHeight};
        options.rasterizeToScreen = true;
        options.firstScene = [first] { return colourScene(first); };
        player = std::make_unique<support::Player>(options);
        ASSERT_TRUE(player->isReady());
    }

    void TearDown() override { player.reset(); }

    void replace(Scene* transition) {
        Director::getInstance()->replaceScene(transition);
        // The replacement is checked after a step, so the director has had a frame in which to
        // take up the transition.
        player->step();
        ASSERT_TRUE(Director::getInstance()->isInTransition());
    }

    // Steps until the running transition has come this far.
    void playTo(float progress) {
        ASSERT_TRUE(player->waitUntil([progress] {
            auto* transition = dynamic_cast<TransitionScene*>(Director::getInstance()->getRunningScene());
            // Also stops when the running scene is no longer a transition, so a wait for the end
            // cannot hang after the handover. The small allowance absorbs rounding in the summed
            // frame times. The frame that stops the wait may lie a little past the aim, which is
            // one reason the pixel checks have tolerances.
            return !transition || transition->getProgress() >= progress - 1e-4f;
        }));
    }

    Shot shoot() { return {player->readPixels({0, 0, kWidth, kHeight})}; }
    Color4B middle() {
        Shot shot = shoot();
        return shot.at(shot.width() / 2, shot.height() / 2);
    }

    std::unique_ptr<support::Player> player;
};

// One cover colour for the fade, with the colour the whole screen must show when the cover is
// complete.
struct FadeCase {
    const char* name;
    Color3B colour;
    Color4B halfway;
};

TEST_F(TransitionTest, AFadeCoversTheOutgoingSceneThenUncoversTheIncomingOne) {
    for (const FadeCase& fade :
         {FadeCase{"black", Color3B::BLACK, {0, 0, 0, 255}}, FadeCase{"white", Color3B::WHITE, {255, 255, 255, 255}}}) {
        SCOPED_TRACE(fade.name);
        start();
        Scene* blue = colourScene(kBlue);
        replace(TransitionFade::create(1.0f, blue, fade.colour));
        playTo(0.25f);
        Color4B quarter = middle();
        // At a quarter the cover is half opaque, so the pixel is the mean of red and the cover:
        // for black r = 255 / 2 = 127, for white r = 255 and b = 127.
        EXPECT_NEAR(quarter.r, (255 + fade.halfway.r) / 2, 10) << "red half covered";
        EXPECT_NEAR(quarter.b, fade.halfway.b / 2, 10);
        playTo(0.5f);
        EXPECT_TRUE(near(middle(), fade.halfway, 4));
        playTo(0.75f);
        Color4B threeQuarters = middle();
        // The mirror image of the first quarter, with blue in the place of red.
        EXPECT_NEAR(threeQuarters.r, fade.halfway.r / 2, 10);
        EXPECT_NEAR(threeQuarters.b, (255 + fade.halfway.b) / 2, 10) << "blue half uncovered";
        playTo(1.0f);
        // Reaching progress 1 is not yet the handover; this extra frame lets it finish before the
        // running scene is compared.
        player->step();
        EXPECT_EQ(Director::getInstance()->getRunningScene(), blue);
        EXPECT_TRUE(near(middle(), kBlue, 2));
        // The old player must go before the loop comes round: start() builds the new one before
        // its assignment would free the old, so two would exist at once.
        player.reset();
    }
}

TEST_F(TransitionTest, APageTurnCurlsTheOutgoingSceneAwayShowingItsPaleBackAndAShadow) {
    start();
    Scene* blue = colourScene(kBlue);
    replace(TransitionPageTurn::create(1.0f, blue, false));
    playTo(0.25f);
    Shot quarter = shoot();
    // Row 0 is on top, so this samples two pixels in from the lower-right corner, where the
    // incoming scene must already be bare.
    EXPECT_TRUE(near(quarter.at(quarter.width() - 2, quarter.height() - 2), kBlue))
        << "the lower-right corner goes first";
    EXPECT_TRUE(near(quarter.at(1, 1), kRed));

    playTo(0.5f);
    Shot half = shoot();
    EXPECT_GT(half.share([](Color4B c) { return near(c, kRed); }), 0.1f);
    // This also backs the bounding box check below: without blue pixels fillOfBounds() gives 0 and
    // that check would pass for the wrong reason.
    EXPECT_GT(half.share([](Color4B c) { return near(c, kBlue); }), 0.1f);
    EXPECT_GT(half.share(pale), 0.1f) << "the back of the page";
    // A narrow strip is enough: on 160 x 240 pixels one per cent is 384 of 38400.
    EXPECT_GT(half.share(shadedBlue), 0.01f) << "the shadow beside the roll";
    // Not a wipe along either axis: the incoming scene shows through a shape that fills its bounding box poorly.
    EXPECT_LT(half.fillOfBounds(kBlue), 0.85f);

    playTo(1.0f);
    player->step();
    EXPECT_EQ(Director::getInstance()->getRunningScene(), blue);
    EXPECT_TRUE(near(middle(), kBlue, 2));
}

TEST_F(TransitionTest, ABackwardsPageTurnCurlsTheIncomingSceneInFromTheUpperLeft) {
    start();
    replace(TransitionPageTurn::create(1.0f, colourScene(kBlue), true));
    playTo(0.25f);
    Shot quarter = shoot();
    EXPECT_TRUE(pale(quarter.at(1, 1))) << "the back of the incoming page";
    // The far corner still shows the old scene, so the new page comes in over it from the opposite
    // side to a forward turn.
    EXPECT_TRUE(near(quarter.at(quarter.width() - 2, quarter.height() - 2), kRed));
    playTo(0.9f);
    Shot late = shoot();
    EXPECT_GT(late.share([](Color4B c) { return near(c, kBlue); }), 0.8f);
}

// The page is drawn afresh every frame, so what the outgoing scene does meanwhile shows on it.
TEST_F(TransitionTest, TheTurningPageShowsTheOutgoingSceneAsItIsNow) {
    start();
    Scene* red = Director::getInstance()->getRunningScene();
    // colourScene() gives the scene a single child, the LayerColor, so the first child can be cast
    // without a check.
    auto* layer = static_cast<LayerColor*>(red->getChildren().front().get());
    replace(TransitionPageTurn::create(1.0f, colourScene(kBlue), false));
    // The change falls 0.2 s into a transition of 1 s, well before the picture at one half. It
    // also needs the outgoing scene's actions to keep running during the transition.
    red->runAction(Sequence::create({DelayTime::create(0.2f), CallFunc::create([layer] {
                                         layer->setColor({0, 255, 0});
                                     })}));
    playTo(0.5f);
    Shot half = shoot();
    EXPECT_GT(half.share([](Color4B c) { return near(c, kGreen); }), 0.1f);
    // No red at all may remain: a page drawn from a picture taken at the start would still show
    // it.
    EXPECT_EQ(half.share([](Color4B c) { return near(c, kRed); }), 0.0f);
}

TEST_F(TransitionTest, AVerticalFlipTurnsTheOutgoingSceneEdgeOnThenBringsTheIncomingOneFlat) {
    start();
    Scene* blue = colourScene(kBlue);
    replace(TransitionFlipY::create(1.0f, blue));
    playTo(0.25f);
    Shot quarter = shoot();
    // Until the halfway point only the outgoing scene may appear, so not a single blue pixel is
    // allowed.
    EXPECT_EQ(quarter.share([](Color4B c) { return near(c, kBlue); }), 0.0f);
    EXPECT_TRUE(near(quarter.at(quarter.width() / 2, 0), {0, 0, 0, 255})) << "tilted: shorter than the screen";
    EXPECT_TRUE(near(quarter.at(quarter.width() / 2, quarter.height() - 1), {0, 0, 0, 255}));
    // Closes in from both ends to the first and last row with red in it. Each loop stops at the
    // other's row, so the scan stays within the image.
    int top = 0, bottom = quarter.height() - 1;
    while (top < bottom && !quarter.rowHas(top, kRed)) ++top;
    while (bottom > top && !quarter.rowHas(bottom, kRed)) --bottom;
    // Compared one row further in, since an edge row may be only partly covered. The upper edge is
    // the one nearer the viewer.
    EXPECT_GT(quarter.widthOf(top + 1, kRed), quarter.widthOf(bottom - 1, kRed)) << "the near edge looms larger";

    playTo(0.5f);
    Shot half = shoot();
    EXPECT_GT(half.share([](Color4B c) { return near(c, {0, 0, 0, 255}); }), 0.97f);
    for (int y = 0; y < half.height(); ++y) {
        // Edge-on, the scene may leave a thin line about the middle. With 240 rows the band is 12
        // either way, so rows 108 to 132 may hold red and the others may not.
        if (std::abs(y - half.height() / 2) > half.height() / 20) {
            EXPECT_FALSE(half.rowHas(y, kRed)) << "row " << y;
        }
    }

    playTo(0.75f);
    Shot threeQuarters = shoot();
    EXPECT_EQ(threeQuarters.share([](Color4B c) { return near(c, kRed); }), 0.0f);
    EXPECT_GT(threeQuarters.share([](Color4B c) { return near(c, kBlue); }), 0.5f);
    playTo(1.0f);
    player->step();
    EXPECT_EQ(Director::getInstance()->getRunningScene(), blue);
}

// Without a window nothing can be drawn off screen; the transitions must still hand over.
TEST(TransitionWithoutWindowTest, EveryTransitionHandsOverToTheIncomingScene) {
    // Functions instead of finished transitions, because each round needs its own incoming scene
    // and a director that is alive at that time. The page turn is listed for both directions.
    const std::vector<std::function<TransitionScene*(Scene*)>> transitions{
        [](Scene* in) { return TransitionFade::create(0.5f, in); },
        [](Scene* in) { return TransitionPageTurn::create(0.5f, in, false); },
        [](Scene* in) { return TransitionPageTurn::create(0.5f, in, true); },
        [](Scene* in) { return TransitionFlipY::create(0.5f, in); },
    };
    for (std::size_t i = 0; i < transitions.size(); ++i) {
        SCOPED_TRACE(i);
        Director* director = Director::getInstance();
        director->runWithScene(Scene::create());
        director->mainLoop(1 / 60.0f);
        // Held by a Ptr so the scene outlives whatever the director does with it and the
        // comparison of addresses stays meaningful.
        Ptr<Scene> in = Scene::create();
        director->replaceScene(transitions[i](in));
        // Half a second is 30 frames at 1/60 s; the other ten leave time for the handover.
        for (int frame = 0; frame < 40; ++frame) director->mainLoop(1 / 60.0f);
        EXPECT_EQ(director->getRunningScene(), in.get());
        in = nullptr;
        // Each round ends its director, and the next fetches it anew at the top of the loop. The
        // test's own hold on the scene is dropped first.
        Director::destroyInstance();
    }
}

}  // namespace
