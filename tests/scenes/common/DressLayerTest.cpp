/*
 * Drives the base outfit screen through a minimal subclass, inside a running player over a
 * temporary content folder. SetUp writes a skeleton and some 8 by 8 pictures; play() then starts
 * the player, whose first-scene callback builds the layer and stores it in layer_, so play() has
 * to run before a test touches layer_. The tests read results off the model: shown() takes the
 * texture behind a slot, picture() takes the cached texture of a path, and equal pointers mean
 * that the picture is on the slot.
 */
#include "scenes/common/DressLayer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../dress/WardrobePack.h"
#include "engine/animation/ArmatureSkin.h"
#include "engine/animation/AtlasRegion.h"
#include "engine/animation/RegionAttachment.h"
#include "engine/animation/SkeletonNode.h"
#include "engine/animation/Slot.h"
#include "engine/core/FileUtils.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture2D.h"
#include "engine/graphics/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "support/LogCapture.h"
#include "support/Player.h"
#include "support/TempFolder.h"
#include "widgets/grid/GridView.h"
#include "widgets/grid/IAPAdapterM.h"

using scenes::DressLayer;
using support::Player;

namespace {

// The plainest outfit screen there could be: a model with the two-part top, and a grid, on the base's defaults.
class PlainOutfit : public DressLayer {
public:
    // Construction is in two phases: the constructor only notes the flags, and initWithNoFile()
    // does the work that can fail. A layer that fails is released at once and null comes back,
    // which play() checks before adding it to the scene.
    static PlainOutfit* create(bool withModel, bool withGrid) {
        auto* layer = new PlainOutfit(withModel, withGrid);
        if (layer->initWithNoFile()) {
            layer->autorelease();
            return layer;
        }
        layer->release();
        return nullptr;
    }

    // Leaving the model unset is how a test gets a screen without one; initGridAndAdapter() does
    // the same for the grid and its adapter.
    void initModel() override {
        if (!withModel_) return;
        model = engine::SkeletonNode::createWithFile("model/outfit.json", "model/outfit.atlas");
        if (model) addToContentLayer(model);
    }
    // Counts the calls, so that a test can tell that start-up asked for the replacement exactly
    // once.
    void replaceModel() override { ++replacedWithModel_; }
    void initGridAndAdapter() override {
        if (!withGrid_) return;
        gridView = widgets::GridView::create({110, 600});
        addToUILayer(gridView);
        adapter = widgets::IAPAdapterM::createM(gridView, "");
    }
    void showGrid() override {}
    void hideGrid() override {}

    int replacedWithModel() const { return replacedWithModel_; }

private:
    PlainOutfit(bool withModel, bool withGrid) : withModel_(withModel), withGrid_(withGrid) {}

    bool withModel_;
    bool withGrid_;
    int replacedWithModel_ = 0;
};

// Two numbered slots for "top", one for "shoes" and none for "bag": the cases below need a
// category of two parts, one of a single part and one the model lacks.
constexpr WardrobePack::Slot kOutfitSlots[] = {
    {"top_1", {0, 100}, {60, 60}}, {"top_2", {0, 200}, {60, 60}}, {"shoes_1", {0, 0}, {40, 20}}};

class DressLayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        WardrobePack::writeSkeleton(pack_, "model/outfit", kOutfitSlots);
        // The gaps are deliberate: top 3 has a picture for both parts, top 4 only a whole one, top
        // 6 only its second part, and top 9 has none. The bag has a picture but no slot, so its
        // case turns on the missing slot and not on a missing file.
        for (const char* name : {"content/dress/top/3_1.png", "content/dress/top/3_2.png", "content/dress/top/4.png",
                                 "content/dress/top/6_2.png", "content/dress/shoes/2_1.png", "content/plain.png",
                                 "content/dress/bag/1.png"}) {
            ShellPack::picture(pack_, name, 8, 8);
        }
    }

    // Starts the player and runs one step before handing it back. layer_ stays null if the layer
    // could not be made, hence the assertion on it at the head of each test. The caller must keep
    // the player for as long as it uses layer_, which owns nothing.
    std::unique_ptr<Player> play(bool withModel = true, bool withGrid = true) {
        Player::Options options;
        options.designSize = {640, 960};
        options.contentFolder = pack_.path();
        options.firstScene = [this, withModel, withGrid] {
            engine::Scene* scene = engine::Scene::create();
            layer_ = PlainOutfit::create(withModel, withGrid);
            if (layer_) scene->addChild(layer_);
            return scene;
        };
        auto player = std::make_unique<Player>(options);
        player->step();
        return player;
    }

    // The slot must exist and hold a region attachment, because the cast is unchecked.
    engine::Texture2D* shown(const char* slot) const {
        auto* region = static_cast<engine::RegionAttachment*>(layer_->getModel()->findSlot(slot)->getAttachment());
        return region->getRegion()->page->texture.get();
    }

    static engine::Texture2D* picture(const std::string& name) {
        return engine::Director::getInstance()->getTextureCache()->addImage(name);
    }

    support::TempFolder pack_;
    PlainOutfit* layer_ = nullptr;
};

TEST_F(DressLayerTest, AnItemGoesOnEveryNumberedSlotOfItsCategory) {
    struct Case {
        const char* story;
        const char* category;
        long number;
        std::string defaultPath;
        const char* piece1;  // what each slot shows afterwards
        const char* piece2;
    };
    // The rows share one layer and run in order, so "keeps what it had" refers to the row before.
    // After top 3 the slots show 3_1 and 3_2; top 4 replaces only the first, giving 4 and 3_2; top
    // 6 replaces only the second, giving 4 and 6_2.
    const Case cases[] = {
        {"a picture for each part", "top", 3, "", "content/dress/top/3_1.png", "content/dress/top/3_2.png"},
        {"one picture for the whole item: piece 2 keeps what it had", "top", 4, "", "content/dress/top/4.png",
         "content/dress/top/3_2.png"},
        {"piece 2 only, no default: piece 1 keeps what it had", "top", 6, "", "content/dress/top/4.png",
         "content/dress/top/6_2.png"},
        {"nothing of its own: the default on both", "top", 9, "content/plain.png", "content/plain.png",
         "content/plain.png"},
        {"a category the model has no slot for changes nothing", "bag", 1, "content/plain.png", "content/plain.png",
         "content/plain.png"},
    };
    auto player = play();
    ASSERT_TRUE(layer_ && layer_->getModel());
    EXPECT_EQ(layer_->replacedWithModel(), 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.story);
        layer_->changeClothes(c.category, c.number, c.defaultPath);
        EXPECT_EQ(shown("top_1"), picture(c.piece1));
        EXPECT_EQ(shown("top_2"), picture(c.piece2));
    }
    layer_->changeClothes("shoes", 2, "");
    EXPECT_EQ(shown("shoes_1"), picture("content/dress/shoes/2_1.png"));
}

TEST_F(DressLayerTest, AClickedItemGoesOnFromTheCategoryTheGridShows) {
    auto player = play();
    ASSERT_TRUE(layer_ && layer_->getAdapter());
    // The click carries no category, only the number 3, so the grid data must be set to "top"
    // first for the item to find its slots.
    layer_->changeGridData("top");
    EXPECT_EQ(layer_->getAdapter()->getType(), "top");
    layer_->itemClick(layer_->getGridView(), 3);
    EXPECT_EQ(shown("top_1"), picture("content/dress/top/3_1.png"));
    EXPECT_EQ(shown("top_2"), picture("content/dress/top/3_2.png"));
}

TEST_F(DressLayerTest, WithoutAModelOrAGridTheOperationsSaySoAndDoNothing) {
    // The capture starts before the launch, so the counts below cover start-up as well as the four
    // calls, and a message repeated in either place would break them.
    support::LogCapture log;
    auto player = play(false, false);
    ASSERT_TRUE(layer_);
    layer_->changeClothes("top", 3, "content/plain.png");
    layer_->changeGridData("top");
    layer_->itemClick(nullptr, 1);
    layer_->changeMakeUps({{"face", nullptr}}, 1.0f);
    EXPECT_EQ(log.count(engine::LogLevel::Error, "Assert failed: 没有初始化dress界面的模特..."), 1);
    EXPECT_EQ(log.count(engine::LogLevel::Error, "Assert failed: 数据适配器Apdapter未初始化"), 1);
    EXPECT_EQ(log.count(engine::LogLevel::Info, "dress model 未初始化..."), 1);
}

TEST_F(DressLayerTest, AScaledPictureIsDrawnAtItsNewSize) {
    auto player = play();
    ASSERT_TRUE(layer_);
    for (float scale : {1.0f, 1.5f, 2.0f}) {
        SCOPED_TRACE(scale);
        engine::Sprite* scaled = layer_->getScaleSprite("content/plain.png", scale);
        ASSERT_TRUE(scaled);
        // The picture is 8 pixels wide, so the three scales must give textures 8, 12 and 16 pixels
        // wide.
        EXPECT_EQ(scaled->getTexture()->getPixelsWide(), static_cast<int>(8 * scale));
        engine::ArmatureSkin* skin = layer_->getScaleSkin("content/plain.png", scale);
        ASSERT_TRUE(skin);
        EXPECT_TRUE(skin->isFlippedY());
    }
    // Capturing starts after the loop, so that the one error counted belongs to the picture that
    // does not exist.
    support::LogCapture log;
    EXPECT_FALSE(layer_->getScaleSprite("content/none.png", 2.0f));
    EXPECT_EQ(log.count(engine::LogLevel::Error, "content/none.png"), 1);
}

}  // namespace
