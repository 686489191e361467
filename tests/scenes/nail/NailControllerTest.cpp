/*
 * Drives the controller that keeps the finger layers and reads the effects back from the layers
 * themselves. The controller is one shared instance, so its finger list and current sticker file
 * outlive a single call, and the tests count on finding both empty at their start. Each test loads
 * the fingers first, then changes one through the controller or by touch. Copying a design to all
 * fingers builds on the same lookup, which makes a finger it cannot find.
 */
#include "scenes/nail/NailController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "NailStage.h"
#include "engine/graphics/ClippingNode.h"
#include "engine/graphics/LayerColor.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Sprite.h"
#include "scribble/ScribbleShapeNode.h"

using engine::Vec2;
using scenes::FingerLayer;
using scenes::NailController;
using scenes::NailDecoSprite;

namespace {

class NailControllerTest : public NailStage {
protected:
    NailController* registry = NailController::getInstance();

    std::vector<FingerLayer::FingerType> types() const {
        std::vector<FingerLayer::FingerType> list;
        for (const auto& finger : registry->fingerLayers) list.push_back(finger->getFingerType());
        return list;
    }
};

using Types = std::vector<FingerLayer::FingerType>;

TEST_F(NailControllerTest, LoadingMakesTheFiveFingersInOrder) {
    registry->loadData();
    EXPECT_EQ(types(), (Types{FingerLayer::Thumb, FingerLayer::Index, FingerLayer::Middle, FingerLayer::Ring,
                              FingerLayer::Little}));
    EXPECT_EQ(registry->findFingerLayer(FingerLayer::Middle), registry->fingerLayers[2].get());
    EXPECT_EQ(registry->getFingerLayerByType(FingerLayer::Middle), registry->fingerLayers[2].get());
}

// Looking up is not a pure read: a type without a layer gets one, added to the list. The second
// lookup returns that same layer, so the size stays at 6, and the new finger is rendered with the
// rest.
TEST_F(NailControllerTest, AFingerNotThereIsMadeAndKept) {
    registry->loadData();
    FingerLayer* none = registry->findFingerLayer(FingerLayer::None);
    ASSERT_TRUE(none);
    EXPECT_EQ(registry->fingerLayers.size(), 6u);
    EXPECT_EQ(registry->findFingerLayer(FingerLayer::None), none);
    EXPECT_EQ(registry->renderAllDesignNail().size(), 6u);
}

// Loading adds to the list without emptying it, giving 5 + 5 layers. Lookups stop at the first
// match, so Ring is found at index 3 and not at 8, and the renders, kept by type, still number
// five.
TEST_F(NailControllerTest, ASecondLoadDoublesTheListAndTheFirstOfEachFingerAnswers) {
    registry->loadData();
    registry->loadData();
    ASSERT_EQ(registry->fingerLayers.size(), 10u);
    EXPECT_EQ(registry->findFingerLayer(FingerLayer::Ring), registry->fingerLayers[3].get());
    auto renders = registry->renderAllDesignNail();
    EXPECT_EQ(renders.size(), 5u);
    // Checks the order as well as the types: they come out rising from 0 for the thumb to 4 for
    // the little finger.
    int expected = 0;
    for (const auto& [type, render] : renders) {
        EXPECT_EQ(type, expected++);
        EXPECT_TRUE(render);
    }
}

TEST_F(NailControllerTest, ClearingLetsGoOfEveryFingerAndTheCurrentSticker) {
    registry->loadData();
    FingerLayer* thumb = showFinger(FingerLayer::Thumb);
    registry->setFingerStickerSkin(FingerLayer::Thumb, NailPack::kStickerA);
    EXPECT_EQ(registry->getCurFile(), NailPack::kStickerA);
    // A weak pointer does not keep the layer alive, so it can show whether anything else still
    // does. The plain pointer must not be used once the data is cleared.
    engine::WeakPtr<FingerLayer> watch(thumb);
    registry->clearData();
    player->step();
    EXPECT_TRUE(registry->fingerLayers.empty());
    EXPECT_EQ(registry->getCurFile(), "");
    EXPECT_FALSE(watch.get()) << "off the stage and freed";
    FingerLayer* fresh = registry->findFingerLayer(FingerLayer::Thumb);
    ASSERT_TRUE(fresh);
    EXPECT_EQ(fresh->getSticker()->getName(), "");
}

TEST_F(NailControllerTest, PerFingerCallsReachThatFingerOnly) {
    registry->loadData();
    registry->setPaintEnable(FingerLayer::Ring, true);
    registry->setFingerUseBrush(FingerLayer::Ring, FingerLayer::kEraseBrush);
    registry->setFingerUseTargetColor(FingerLayer::Ring, {1, 2, 3, 4});
    registry->addFingerGem(FingerLayer::Ring, NailPack::kGem);
    registry->addFingerDecorate(FingerLayer::Ring, NailPack::kGem);
    for (const auto& finger : registry->fingerLayers) {
        // The four other fingers are the real check: they must keep their starting values of no
        // painting, no brush path, a zero colour and empty layers.
        const bool ring = finger->getFingerType() == FingerLayer::Ring;
        EXPECT_EQ(finger->getPaintEnable(), ring);
        EXPECT_EQ(finger->getBrushPath(), ring ? FingerLayer::kEraseBrush : "");
        EXPECT_EQ(finger->getTargetColor(), ring ? engine::Color4B(1, 2, 3, 4) : engine::Color4B(0, 0, 0, 0));
        EXPECT_EQ(finger->getGemLayer()->getChildrenCount() > 0, ring);
        EXPECT_EQ(finger->getDecorateLayer()->getChildrenCount() > 0, ring);
    }
}

TEST_F(NailControllerTest, TheNewFormGoesOnEveryFinger) {
    registry->loadData();
    registry->setFingersStencil(NailPack::kForm);
    for (const auto& finger : registry->fingerLayers) EXPECT_EQ(finger->getNailRect().size, NailPack::kFormSize);
}

// The sticker copied is the source finger's own, whatever finger toggled one last.
TEST_F(NailControllerTest, ApplyingToAllCopiesTheSourcesOwnStickerPictureAndName) {
    registry->loadData();
    registry->setFingerStickerSkin(FingerLayer::Index, NailPack::kStickerA);
    registry->setFingerStickerSkin(FingerLayer::Thumb, NailPack::kStickerB);
    registry->setFingerStickerSkin(FingerLayer::Thumb, NailPack::kStickerB);  // off again: the current file is ""
    registry->applyToAllNail(FingerLayer::Index);
    // Comparing pointers shows that the receivers share the source's texture instead of loading
    // their own.
    engine::Texture2D* picture = registry->findFingerLayer(FingerLayer::Index)->getSticker()->getTexture();
    for (const auto& finger : registry->fingerLayers) {
        EXPECT_EQ(finger->getSticker()->getName(), NailPack::kStickerA) << finger->getFingerType();
        EXPECT_EQ(finger->getSticker()->getTexture(), picture) << finger->getFingerType();
    }
    EXPECT_EQ(registry->getCurFile(), "") << "the toggle's current file stays as it was";
    // The receiver's next choice of the same sticker is a second choice: it clears it.
    registry->setFingerStickerSkin(FingerLayer::Middle, NailPack::kStickerA);
    // The current file was "" before this choice, so the toggle must have compared with the name
    // copied onto the finger. A sticker toggled off is named kClearSticker, not "" as on a fresh
    // finger.
    EXPECT_EQ(registry->findFingerLayer(FingerLayer::Middle)->getSticker()->getName(), FingerLayer::kClearSticker);
}

// The copy also carries the absence of a sticker: the little finger loses the one it had and ends
// up like a fresh finger, with no name and no texture.
TEST_F(NailControllerTest, ASourceWithoutAStickerLeavesTheOthersWithoutAPicture) {
    registry->loadData();
    registry->setFingerStickerSkin(FingerLayer::Little, NailPack::kStickerA);
    registry->applyToAllNail(FingerLayer::Thumb);
    FingerLayer* little = registry->findFingerLayer(FingerLayer::Little);
    EXPECT_EQ(little->getSticker()->getName(), "");
    EXPECT_FALSE(little->getSticker()->getTexture());
}

TEST_F(NailControllerTest, ApplyingToAllCopiesPolishDecorationsAndGemsAndLeavesTheSource) {
    registry->loadData();
    FingerLayer* source = showFinger(FingerLayer::Middle);
    source->setUseBrush(FingerLayer::kEraseBrush);
    source->setUseTargetColor({255, 0, 0, 255});
    source->setPaintEnable(true);
    const Vec2 middle{source->getNailRect().getMidX(), source->getNailRect().getMidY()};
    fingers->down(1, middle);
    fingers->move(1, middle + Vec2(0, 60));
    fingers->up(1, middle + Vec2(0, 60));
    registry->addFingerGem(FingerLayer::Middle, NailPack::kGem);
    registry->addFingerDecorate(FingerLayer::Middle, NailPack::kWideGem);
    player->wait(0.3f);
    const int painted = coveredPixels(source->getScribbleShapeNode()->getCanvas());
    ASSERT_GT(painted, 0);
    // Gives one receiver a nail unlike the source's. The checks below then show that the polish is
    // copied whole whatever the form, and that a copied gem is bound to the receiver's nail
    // rectangle, not the source's.
    registry->findFingerLayer(FingerLayer::Thumb)->setFingerStencil(NailPack::kForm);

    registry->applyToAllNail(FingerLayer::Middle);

    // Other kinds of children are passed over, so the counts below are of decorations only. The
    // pointers hold only while the layer keeps its children.
    auto decorations = [](const engine::Node* layer) {
        std::vector<NailDecoSprite*> list;
        for (const auto& child : layer->getChildren()) {
            if (auto* sprite = dynamic_cast<NailDecoSprite*>(child.get())) list.push_back(sprite);
        }
        return list;
    };
    const auto sourceGems = decorations(source->getGemLayer());
    ASSERT_EQ(sourceGems.size(), 1u);
    for (const auto& finger : registry->fingerLayers) {
        if (finger.get() == source) continue;
        EXPECT_EQ(coveredPixels(finger->getScribbleShapeNode()->getCanvas()), painted) << finger->getFingerType();
        const auto gems = decorations(finger->getGemLayer());
        const auto decorated = decorations(finger->getDecorateLayer());
        ASSERT_EQ(gems.size(), 1u);
        ASSERT_EQ(decorated.size(), 1u);
        EXPECT_EQ(gems[0]->getFileName(), NailPack::kGem);
        EXPECT_EQ(gems[0]->getPosition(), sourceGems[0]->getPosition());
        EXPECT_EQ(decorated[0]->getFileName(), NailPack::kWideGem);
        EXPECT_EQ(gems[0]->getActiveRect(), finger->getNailRect()) << "the receiver's own nail";
    }
    // Still one of each: the source is left out of the copying, or its own decorations would be
    // doubled or lost.
    EXPECT_EQ(decorations(source->getGemLayer()).size(), 1u);
    EXPECT_EQ(decorations(source->getDecorateLayer()).size(), 1u);
    // The shape node must be back at the middle of its clipping node, where the finger's next
    // strokes expect it.
    EXPECT_EQ(source->getScribbleShapeNode()->getPosition(),
              Vec2(source->getClipingNode()->getContentSize().width / 2,
                   source->getClipingNode()->getContentSize().height / 2));
}

// The source is made by the lookup inside the call, hence six layers. Its empty design replaces
// what the others had instead of adding to it, so the thumb's gem goes.
TEST_F(NailControllerTest, ApplyingAFingerNotThereMakesItAndCopiesItsEmptyDesign) {
    registry->loadData();
    registry->addFingerGem(FingerLayer::Thumb, NailPack::kGem);
    registry->applyToAllNail(FingerLayer::None);
    ASSERT_EQ(registry->fingerLayers.size(), 6u);
    EXPECT_EQ(registry->findFingerLayer(FingerLayer::Thumb)->getGemLayer()->getChildrenCount(), 0u);
}

}  // namespace
