/*
 * Checks what the loading layers show, how they register themselves and how the textures around a
 * switch come and go. showLoading puts a layer into a LoadingScene and fades it in over one
 * second, and the waits are timed against the spinner's animation or that fade. A layout has to be
 * written before its layer is created, because the layer builds its children in create.
 */
#include "navigation/loading/LoadingLayer.h"

#include <gtest/gtest.h>

#include "engine/graphics/Texture2D.h"
#include "engine/graphics/TextureCache.h"
#include "engine/scene/TransitionFade.h"
#include "navigation/NavigationTest.h"
#include "navigation/loading/LoadingScene.h"
#include "navigation/loading/SLAdsLoadingLayer.h"

using navigation::LoadingLayer;
using navigation::LoadingScene;

namespace {

class LoadingLayerTest : public NavigationTest {
protected:
    // The dot turns 10 degrees a frame and ends at 300, short of a full turn, so the end and the
    // restart at 0 look different.
    void writeSpinner() {
        pack.write("ui/loading.csb", R"({"format": "layout", "version": 1, "size": [640, 960], "root":
            {"type": "Node", "name": "loading", "children": [{"type": "Node", "name": "dot",
                "keys": {"rotation": [{"frame": 0, "value": 0}, {"frame": 30, "value": 300}]}}]},
            "animations": [{"name": "play", "from": 0, "to": 30}]})");
    }

    void showLoading(navigation::LoadingLayerBase* layer) {
        LoadingScene* scene = LoadingScene::create();
        scene->addLoadingLayer(layer);
        director()->replaceScene(engine::TransitionFade::create(1, scene));
    }
};

TEST_F(LoadingLayerTest, TheSpinnerFillsTheScreenAndGoesRoundAndRound) {
    writeSpinner();
    engine::Ptr<LoadingLayer> layer = LoadingLayer::create();
    auto* root = layer->getChildByName("loading");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->getContentSize(), director()->getVisibleSize());
    showLoading(layer);
    auto* dot = root->getChildByName("dot");
    player->wait(0.25f);
    EXPECT_NEAR(dot->getRotation(), 150, 15);
    // Past its last frame a single pass would stay at 300; the loop has begun again.
    player->wait(0.5f);
    // After 0.75 s, at 60 frames a second, 45 frames have passed: one pass of 30 and half of the
    // next, so about 150 degrees.
    EXPECT_LT(dot->getRotation(), 250);
}

TEST_F(LoadingLayerTest, WithoutItsLayoutTheLoadingScreenIsEmpty) {
    engine::Ptr<LoadingLayer> layer = LoadingLayer::create();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getChildrenCount(), 0u);
    EXPECT_EQ(navigation::LoadingLayerBase::_adInstance.get(), layer.get());
}

// The bare ad wait: nothing of its own to show, and the newest loading layer like any other.
TEST_F(LoadingLayerTest, TheAdsLoadingLayerShowsNothingAndWaitsForItsAd) {
    // With the spinner's layout in the pack, a layer without children is empty by its nature and
    // not for lack of a file.
    writeSpinner();
    engine::Ptr<navigation::SLAdsLoadingLayer> layer = navigation::SLAdsLoadingLayer::create();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getChildrenCount(), 0u);
    EXPECT_EQ(navigation::LoadingLayerBase::_adInstance.get(), layer.get());
    showLoading(layer);
    player->wait(1.5f);
    EXPECT_EQ(layer->getChildrenCount(), 0u);
}

TEST_F(LoadingLayerTest, PicturesAskedForHoldTheResourcesUntilTheyHaveCome) {
    writePicture("pictures/a.png");
    writePicture("pictures/b.png");
    engine::Ptr<LoadingScene> scene = LoadingScene::create();
    EXPECT_TRUE(controller()->isResourcesLoaded());
    scene->loadRes("pictures/a.png");
    scene->loadRes("pictures/b.png");
    EXPECT_FALSE(controller()->isResourcesLoaded());
    // Asking alone makes the controller count as not loaded; one frame then brings both pictures
    // in.
    player->step();
    EXPECT_TRUE(controller()->isResourcesLoaded());
    EXPECT_NE(director()->getTextureCache()->getTextureForKey("pictures/a.png"), nullptr);
}

TEST_F(LoadingLayerTest, TexturesNothingUsesAreFreedOnceTheFadeInIsOver) {
    writePicture("pictures/kept.png");
    writePicture("pictures/dropped.png");
    auto* cache = director()->getTextureCache();
    // The Ptr is the reference that keeps this texture; the other one is held by the cache alone.
    engine::Ptr<engine::Texture2D> kept = cache->addImage("pictures/kept.png");
    cache->addImage("pictures/dropped.png");
    showLoading(LoadingLayer::create());
    // Half a second is inside the one-second fade; the 1.25 s reached after the second wait is
    // past it.
    player->wait(0.5f);
    EXPECT_NE(cache->getTextureForKey("pictures/dropped.png"), nullptr);
    player->wait(0.75f);
    EXPECT_EQ(cache->getTextureForKey("pictures/dropped.png"), nullptr);
    EXPECT_EQ(cache->getTextureForKey("pictures/kept.png"), kept.get());
}

}  // namespace
