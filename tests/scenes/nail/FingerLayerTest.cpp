/*
 * Checks the nail design model on a finger: its forms and skin, painting and the remover,
 * stickers, gems and decorations, the one-time hints and the rendered picture. The fixture shows
 * one finger on the stage it inherits; the tests drive it with touches at world positions or by
 * direct calls, then count painted pixels or look through the child nodes. Painting needs a brush,
 * a colour or pattern and setPaintEnable(true) before the stroke. Placed decorations and the
 * remover's tip glide for a moment, which has to be waited out. The last test leaves the fixture
 * aside and builds the model from incomplete packs.
 */
#include "scenes/nail/FingerLayer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "NailStage.h"
#include "engine/graphics/ClippingNode.h"
#include "engine/graphics/LayerColor.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Sprite.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/particles/ParticleSystem.h"
#include "scribble/ScribbleShapeNode.h"

using engine::Vec2;
using scenes::FingerLayer;
using scenes::NailController;
using scenes::NailDecoSprite;

namespace {

class FingerLayerTest : public NailStage {
protected:
    // The stage must stand before a finger can be shown on it. A failed assertion here keeps the
    // test body from running, so the tests use finger without a check of their own.
    void SetUp() override {
        NailStage::SetUp();
        finger = showFinger();
        ASSERT_TRUE(finger);
    }

    Vec2 nailMiddle() const { return {finger->getNailRect().getMidX(), finger->getNailRect().getMidY()}; }

    int paintedPixels() const { return coveredPixels(finger->getScribbleShapeNode()->getCanvas()); }

    // The eraser's brush lays paint as well; the target colour decides what a stroke leaves.
    // Painting is off on a new finger, so without the last call the strokes would change nothing.
    void paintRed() const {
        finger->setUseBrush(FingerLayer::kEraseBrush);
        finger->setUseTargetColor({255, 0, 0, 255});
        finger->setPaintEnable(true);
    }

    // Exactly one is expected throughout: a second stencil would mean that a new form was laid
    // beside the old one instead of replacing its picture.
    int forms() const {
        int count = 0;
        for (const auto& child : finger->getClipingNode()->getChildren())
            count += child->getTag() == FingerLayer::kStencilTag;
        return count;
    }

    FingerLayer* finger = nullptr;
};

TEST_F(FingerLayerTest, TheNailSitsOnTheFingerUnderItsFirstForm) {
    EXPECT_EQ(finger->getFingerType(), FingerLayer::Index);
    EXPECT_FALSE(finger->getPaintEnable());
    ASSERT_TRUE(finger->getClipingNode() && finger->getScribbleShapeNode() && finger->getSticker());
    ASSERT_TRUE(finger->getDecorateLayer() && finger->getGemLayer());
    EXPECT_EQ(finger->getClipingNode()->getAlphaThreshold(), 0.5f);
    EXPECT_EQ(forms(), 1);
    // The nail's frame stands 445 up the finger, with room above the nail for what sticks out of it.
    const engine::Size nail = finger->getClipingNode()->getContentSize();
    EXPECT_EQ(finger->getNailLayer()->getContentSize().height, nail.height + 200);
    EXPECT_NEAR(finger->getNailRect().origin.y, finger->getFingerSkin()->convertToWorldSpace({0, 445}).y, 0.5f);
    EXPECT_EQ(finger->getNailRect().size, nail);
}

TEST_F(FingerLayerTest, ANewFormChangesThePictureOfTheOneFormAndTheNailRectangle) {
    finger->setFingerStencil(NailPack::kForm);
    EXPECT_EQ(forms(), 1);
    EXPECT_EQ(finger->getNailRect().size, NailPack::kFormSize);
    const engine::Size nail = finger->getClipingNode()->getContentSize();
    EXPECT_NEAR(finger->getNailRect().getMidX(), worldMiddle(finger->getClipingNode()).x, 0.5f);
    EXPECT_EQ(finger->getClipingNode()->getContentSize(), nail);
    const engine::Rect before = finger->getNailRect();
    finger->setFingerStencil(NailPack::kMissing);
    EXPECT_EQ(forms(), 1);
    EXPECT_EQ(finger->getNailRect().size, before.size) << "a form that does not load changes nothing";
}

// A new picture goes into the same sprite, so pointers to it stay good, and so do the children
// hung on it, such as the scribble hint.
TEST_F(FingerLayerTest, ANewFingerPictureReplacesTheOldOneUnlessItDoesNotLoad) {
    engine::Sprite* skin = finger->getFingerSkin();
    finger->setFingerSkin(NailPack::kForm);
    EXPECT_EQ(finger->getFingerSkin(), skin) << "one finger picture, changed";
    EXPECT_EQ(skin->getContentSize(), NailPack::kFormSize);
    finger->setFingerSkin(NailPack::kMissing);
    EXPECT_EQ(skin->getContentSize(), NailPack::kFormSize);
}

// A stroke needs two points, so a press and release in place leaves the canvas empty. The count is
// read before the release: paint lands with the move, not when the finger lifts.
TEST_F(FingerLayerTest, ATapLaysNoPaintAndAStrokeDoes) {
    paintRed();
    fingers->tap(nailMiddle());
    EXPECT_EQ(paintedPixels(), 0);
    fingers->down(1, nailMiddle());
    fingers->move(1, nailMiddle() + Vec2(0, 60));
    EXPECT_GT(paintedPixels(), 0);
    fingers->up(1, nailMiddle() + Vec2(0, 60));
}

// The model is the design panel's only barrier: whatever lies under it hears no finger, painting or not.
TEST_F(FingerLayerTest, WithPaintingOffATouchIsStillSwallowedAndTheParticleStays) {
    int heardBelow = 0;
    auto* below = engine::EventListenerTouchOneByOne::create();
    below->onTouchBegan = [&heardBelow](engine::Touch*, engine::Event*) { return ++heardBelow > 0; };
    // Priority 1 comes after the model's own listener, so this one hears a touch only if the model
    // lets it through. It counts and then claims what it hears.
    player->runningScene()->getEventDispatcher()->addEventListenerWithFixedPriority(below, 1);
    const Vec2 parked = finger->getTouchParticle()->getPosition();
    fingers->down(1, {500, 200});
    fingers->move(1, {520, 220});
    EXPECT_EQ(heardBelow, 0);
    EXPECT_EQ(finger->getTouchParticle()->getPosition(), parked);
    fingers->up(1, {520, 220});
    // The listener's lambda refers to the local counter, so it has to be gone before the test
    // returns.
    player->runningScene()->getEventDispatcher()->removeEventListener(below);
}

TEST_F(FingerLayerTest, TheParticleFollowsThePaintingFingerAndParksOnRelease) {
    paintRed();
    const Vec2 parked = finger->getTouchParticle()->getPosition();
    fingers->down(1, nailMiddle());
    fingers->move(1, nailMiddle() + Vec2(10, 10));
    EXPECT_EQ(finger->getTouchParticle()->getPosition(), nailMiddle() + Vec2(10, 10));
    fingers->up(1, nailMiddle() + Vec2(10, 10));
    EXPECT_EQ(finger->getTouchParticle()->getPosition(), parked);
}

TEST_F(FingerLayerTest, ThePatternIsWhatTheFingerReveals) {
    finger->setUseBrush(FingerLayer::kEraseBrush);
    finger->setStickerScribble(NailPack::kPolish);
    finger->setPaintEnable(true);
    fingers->down(1, nailMiddle());
    fingers->move(1, nailMiddle() + Vec2(0, 60));
    EXPECT_GT(paintedPixels(), 0);
    fingers->up(1, nailMiddle() + Vec2(0, 60));
}

// After the remover, painting without a new pattern or colour paints nothing you can see.
TEST_F(FingerLayerTest, TheRemoverErasesAndLeavesTheTargetTransparent) {
    paintRed();
    fingers->down(1, nailMiddle());
    fingers->move(1, nailMiddle() + Vec2(0, 60));
    fingers->up(1, nailMiddle() + Vec2(0, 60));
    const int painted = paintedPixels();
    ASSERT_GT(painted, 0);
    finger->setRemover();
    // Paints through the scribble node without a touch. The stroke reaches 20 beyond each end of
    // the painted one, from -20 to 80 over 0 to 60, and lies between setRemover() and
    // backRemover(), which switch the remover on and off.
    finger->getScribbleShapeNode()->paint(nailMiddle() + Vec2(0, -20), nailMiddle() + Vec2(0, 80));
    finger->backRemover();
    EXPECT_LT(paintedPixels(), painted);
    EXPECT_EQ(finger->getBrushPath(), FingerLayer::kEraseBrush);
    EXPECT_EQ(finger->getTargetColor(), engine::Color4B(0, 0, 0, 0));
}

TEST_F(FingerLayerTest, TheRemoversTipDraggedOverTheNailErasesAndGlidesHome) {
    engine::Node* tip = nullptr;
    // The tip is found by its place in the tree: the single child of a sprite that hangs directly
    // on the finger and is not the finger's skin. A second such sprite would make this pick the
    // later one.
    for (const auto& child : finger->getChildren()) {
        if (child.get() != finger->getFingerSkin() && dynamic_cast<engine::Sprite*>(child.get()) &&
            child->getChildrenCount() == 1) {
            tip = child->getChildren()[0].get();
        }
    }
    ASSERT_TRUE(tip);
    const Vec2 home = tip->getPosition();
    paintRed();
    fingers->down(1, nailMiddle() + Vec2(0, -80));
    fingers->move(1, nailMiddle() + Vec2(0, 80));
    fingers->up(1, nailMiddle() + Vec2(0, 80));
    const int painted = paintedPixels();
    ASSERT_GT(painted, 0);
    // Home is measured in the tip's parent, while a touch needs world coordinates, so the grip is
    // worked out separately.
    const Vec2 grip = worldMiddle(tip);
    fingers->down(2, grip);
    fingers->move(2, nailMiddle() + Vec2(0, -80));
    fingers->move(2, nailMiddle() + Vec2(0, 80));
    fingers->up(2, nailMiddle() + Vec2(0, 80));
    EXPECT_LT(paintedPixels(), painted);
    EXPECT_EQ(finger->getBrushPath(), FingerLayer::kEraseBrush);
    EXPECT_EQ(finger->getTargetColor(), engine::Color4B(0, 0, 0, 0));
    player->wait(0.3f);
    EXPECT_EQ(tip->getPosition(), home);
}

// The choices run in order on one finger, each starting from what the last one left. The second A
// clears the first, so the third finds nothing chosen and shows it again; B replaces A at once,
// and a picture that does not load leaves B standing.
TEST_F(FingerLayerTest, TheSameStickerTwiceClearsItAndAThirdTimeShowsItAgain) {
    struct Choice {
        const char* picture;
        std::string shown, curFile;
    };
    const Choice choices[] = {{NailPack::kStickerA, NailPack::kStickerA, NailPack::kStickerA},
                              {NailPack::kStickerA, FingerLayer::kClearSticker, ""},
                              {NailPack::kStickerA, NailPack::kStickerA, NailPack::kStickerA},
                              {NailPack::kStickerB, NailPack::kStickerB, NailPack::kStickerB},
                              {NailPack::kMissing, NailPack::kStickerB, NailPack::kStickerB}};
    for (const Choice& choice : choices) {
        finger->setStickerSkin(choice.picture);
        EXPECT_EQ(finger->getSticker()->getName(), choice.shown) << choice.picture;
        EXPECT_EQ(NailController::getInstance()->getCurFile(), choice.curFile) << choice.picture;
        EXPECT_TRUE(finger->getSticker()->getTexture());
    }
}

TEST_F(FingerLayerTest, AGemAndADecorationLandOnTheirLayersWithTheNailsLimits) {
    finger->addGem(NailPack::kGem);
    finger->addDecorate(NailPack::kGem);
    // Pictures that do not load must leave no empty sprite behind, or the count of one per layer
    // below would fail.
    finger->addGem(NailPack::kMissing);
    finger->addDecorate(NailPack::kMissing);
    for (engine::LayerColor* layer : {finger->getGemLayer(), finger->getDecorateLayer()}) {
        std::vector<NailDecoSprite*> sprites;
        for (const auto& child : layer->getChildren()) {
            if (auto* sprite = dynamic_cast<NailDecoSprite*>(child.get())) sprites.push_back(sprite);
        }
        ASSERT_EQ(sprites.size(), 1u);
        EXPECT_EQ(sprites[0]->getActiveRect(), finger->getNailRect());
        EXPECT_EQ(sprites[0]->getMinScale(), 0.5f);
        EXPECT_EQ(sprites[0]->getMaxScale(), 2.0f);
    }
    player->wait(0.3f);
    // Both came to rest inside the nail's frame, within reach of the finger.
    const engine::Rect frame{finger->getNailLayer()->convertToWorldSpace({0, 0}),
                             finger->getNailLayer()->getContentSize()};
    for (engine::LayerColor* layer : {finger->getGemLayer(), finger->getDecorateLayer()}) {
        for (const auto& child : layer->getChildren()) {
            if (dynamic_cast<NailDecoSprite*>(child.get())) {
                EXPECT_TRUE(frame.containsPoint(worldMiddle(child.get())));
            }
        }
    }
}

TEST_F(FingerLayerTest, AGemLetGoOffTheNailShrinksAway) {
    finger->addGem(NailPack::kGem);
    player->wait(0.3f);
    NailDecoSprite* gem = nullptr;
    for (const auto& child : finger->getGemLayer()->getChildren()) {
        if (auto* sprite = dynamic_cast<NailDecoSprite*>(child.get())) gem = sprite;
    }
    ASSERT_TRUE(gem);
    // The layer lets go of the gem when it has shrunk, so this reference keeps it alive for the
    // getParent() check.
    engine::Ptr<NailDecoSprite> held(gem);
    const Vec2 start = worldMiddle(gem);
    finger->removeTips();
    fingers->down(1, start);
    fingers->move(1, {600, 100});
    fingers->up(1, {600, 100});
    player->wait(0.3f);
    EXPECT_EQ(gem->getParent(), nullptr);
    // The flag is static and shared by the decorations; left set, it would outlast the gem that
    // was held.
    EXPECT_FALSE(NailDecoSprite::isHasDecoSelect);
}

TEST_F(FingerLayerTest, TheZoomHintShowsOnceARunAfterTheFirstPlacedDecoration) {
    finger->addDecorate(NailPack::kGem);
    EXPECT_FALSE(finger->getChildByTag(FingerLayer::kZoomHintTag)) << "only once the glide is over";
    player->wait(0.3f);
    EXPECT_TRUE(finger->getChildByTag(FingerLayer::kZoomHintTag));
    // A static flag, so it covers the whole run: the thumb shown next gets no hint although it is
    // a new finger with its first gem.
    EXPECT_FALSE(FingerLayer::_bFirstTips);
    finger->removeTips();
    EXPECT_FALSE(finger->getChildByTag(FingerLayer::kZoomHintTag));
    FingerLayer* other = showFinger(FingerLayer::Thumb);
    other->addGem(NailPack::kGem);
    player->wait(0.3f);
    EXPECT_FALSE(other->getChildByTag(FingerLayer::kZoomHintTag));
}

TEST_F(FingerLayerTest, TheScribbleHintIsShownOnceWhileItRunsAndThenGoes) {
    finger->showScribbleTips();
    finger->showScribbleTips();
    int hints = 0;
    for (const auto& child : finger->getFingerSkin()->getChildren())
        hints += child->getTag() == FingerLayer::kScribbleHintTag;
    EXPECT_EQ(hints, 1);
    player->wait(3.6f);
    EXPECT_FALSE(finger->getFingerSkin()->getChildByTag(FingerLayer::kScribbleHintTag));
}

TEST_F(FingerLayerTest, CopiedDecorationsAreOnlyTheDecorationSpritesAndBelongToTheReceiver) {
    engine::Ptr<NailDecoSprite> source(NailDecoSprite::create(NailPack::kWideGem));
    source->setPosition(40, 50);
    source->setScale(1.5f);
    source->setRotation(30);
    engine::Ptr<engine::Node> stranger(engine::Sprite::create(NailPack::kGem));
    finger->addDecorate(NailPack::kGem);
    // The decoration added just before goes, the plain sprite is passed over though its picture is
    // a gem, and the one copy left is recognised by the wide gem's file name.
    finger->changeDecorates({stranger.get(), source.get()});
    ASSERT_EQ(finger->getDecorateLayer()->getChildrenCount(), 1u);
    auto* copy = dynamic_cast<NailDecoSprite*>(finger->getDecorateLayer()->getChildren()[0].get());
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->getFileName(), NailPack::kWideGem);
    EXPECT_EQ(copy->getPosition(), Vec2(40, 50));
    EXPECT_EQ(copy->getScale(), 1.5f);
    EXPECT_EQ(copy->getRotation(), 30);
    // The copy is bound to the nail it now sits on, not to limits carried over from the source.
    EXPECT_EQ(copy->getActiveRect(), finger->getNailRect());
    finger->changeGems({});
    EXPECT_EQ(finger->getGemLayer()->getChildrenCount(), 0u);
}

TEST_F(FingerLayerTest, TheRenderIsTheNailFramesSizeInWholePixels) {
    finger->getNailLayer()->setContentSize({150.6f, 580.9f});
    engine::Ptr<engine::RenderTexture> render(finger->renderDesignNail());
    ASSERT_TRUE(render);
    // Fractions are cut off, not rounded: rounding would give 151 by 581.
    EXPECT_EQ(render->getTexture()->getPixelsWide(), 150);
    EXPECT_EQ(render->getTexture()->getPixelsHigh(), 580);
    EXPECT_EQ(finger->getNailLayer()->getAnchorPoint(), Vec2(0.5f, 0)) << "the frame is put back";
}

TEST_F(FingerLayerTest, TheRenderHoldsThePaintedNail) {
    engine::Ptr<engine::RenderTexture> bare(finger->renderDesignNail());
    paintRed();
    fingers->down(1, nailMiddle());
    fingers->move(1, nailMiddle() + Vec2(0, 60));
    fingers->up(1, nailMiddle() + Vec2(0, 60));
    engine::Ptr<engine::RenderTexture> painted(finger->renderDesignNail());
    engine::Ptr<engine::Image> before(bare->newImage()), after(painted->newImage());
    ASSERT_EQ(before->getDataLen(), after->getDataLen());
    int redder = 0;
    // Four bytes make a pixel and the second is its green. Red paint has none, so a pixel whose
    // green has dropped since the bare render has been painted over. Equal lengths, asserted
    // above, let one index read both pictures.
    for (std::size_t i = 0; i < before->getDataLen(); i += 4)
        redder += after->getData()[i + 1] < before->getData()[i + 1];
    EXPECT_GT(redder, 0);
}

// Without the finger or the nail's frame there is no model; every other picture may be missing.
struct Pack {
    const char* name;
    bool fingerPicture, nailRect;
    bool made;
};

// Not built on NailStage: each case needs a content folder of its own making, holding no more than
// the pictures under test.
class FingerLayerPackTest : public ::testing::TestWithParam<Pack> {};

TEST_P(FingerLayerPackTest, AModelNeedsTheFingerAndTheNailFrame) {
    support::TempFolder folder;
    if (GetParam().fingerPicture) NailPack::write(folder, FingerLayer::kFinger, 100, 200, 255);
    if (GetParam().nailRect) NailPack::write(folder, FingerLayer::kNailRect, 60, 90, 255);
    support::Player::Options options;
    options.designSize = {640, 960};
    options.contentFolder = folder.path();
    options.firstScene = [] {
        engine::FileUtils::getInstance()->setSearchPaths({"content"});
        return engine::Scene::create();
    };
    support::Player player(options);
    ASSERT_TRUE(player.isReady());
    engine::Ptr<FingerLayer> finger(FingerLayer::create(FingerLayer::Ring));
    EXPECT_EQ(static_cast<bool>(finger), GetParam().made);
    // In the three cases that lack a picture, the null result is all there is to check.
    if (!finger) return;
    // Nothing else is there: the nail has no form, shadow, remover or particle, and every call still goes.
    player.runningScene()->addChild(finger);
    // None of these pictures was written to the folder, so the gem and the sticker do not load,
    // and the gem layer stays empty.
    finger->addGem("content/gem.png");
    finger->setStickerSkin("content/sticker.png");
    finger->showScribbleTips();
    EXPECT_TRUE(finger->renderDesignNail());
    EXPECT_EQ(finger->getGemLayer()->getChildrenCount(), 0u);
}

// The pack's name becomes the end of the test's name, where GoogleTest takes just letters, digits
// and underscores, so keep spaces and dashes out of it.
INSTANTIATE_TEST_SUITE_P(Pictures, FingerLayerPackTest,
                         ::testing::Values(Pack{"Both", true, true, true}, Pack{"NoFinger", false, true, false},
                                           Pack{"NoNailFrame", true, false, false},
                                           Pack{"Neither", false, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
