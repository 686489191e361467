// What the feeding scene takes from the shipped pack: every file it names, the baby's slots and animations, and
// the targets it tests food and the apron against.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/animation/Skeleton.h"
#include "engine/animation/SkeletonData.h"
#include "engine/animation/SkeletonNode.h"
#include "engine/animation/Slot.h"
#include "engine/core/FileUtils.h"
#include "engine/core/Ptr.h"
#include "engine/graphics/Image.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "scribble/ScribblePercentSprite.h"
#include "support/Player.h"

using engine::Rect;
using engine::Vec2;
using support::Player;

namespace {

constexpr const char* kSkeleton = "animation/eat/2/skeleton.json";
constexpr const char* kAtlas = "animation/eat/2/skeleton.atlas";
// The scene stands the baby here, sends the apron's hint hand to kApronHint, and takes the apron once its
// position enters the "dress" slot; the apron is laid 80 above the middle of that slot's bottom edge.
constexpr Vec2 kBabyAt{320, -160};
constexpr Vec2 kApronHint{320, 520};
constexpr float kApronLift = 80;

constexpr const char* kScenePaths[] = {
    "animation/eat/2/skeleton.json",
    "animation/eat/2/skeleton.atlas",
    "content/eat/bg.jpg",
    "content/eat/table.png",
    "content/eat/apron.png",
    "content/pen/del_empty_brush.png",
    "content/eat/milk/milk_bottle.png",
    "content/eat/milk/cap.png",
    "content/eat/milk/milk.png",
    "content/eat/milk/milk_powde_2.png",
    "content/eat/milk/milk_powde_3.png",
    "content/eat/milk/milk_powde_4.png",
    "content/eat/milk/milk_powder.png",
    "content/eat/milk/milk_powder_1.png",
    "content/eat/milk/kettle.png",
    "content/eat/milk/kettle_1.png",
    "content/eat/milk/water.png",
    "content/eat/milk/waterlogging.png",
    "content/eat/apple/apple_1.png",
    "content/eat/apple/apple_2.png",
    "content/eat/apple/apple_3.png",
    "content/eat/apple/peel.plist",
    "content/eat/ice/ice.png",
    "content/eat/ice/ice_1.png",
    "content/eat/ice/ice_2.png",
    "content/eat/ice/cup.png",
    "content/eat/ice/1.png",
    "content/eat/ice/poursugar.plist",
    "content/eat/cornflakes/bowl.png",
    "content/eat/cornflakes/bowl0_1.png",
    "content/eat/cornflakes/cornflakes.png",
    "content/eat/cornflakes/corn_flakes.png",
    "content/eat/cornflakes/corn_flakes_1.png",
    "content/eat/cornflakes/milkbox_1.png",
    "content/eat/cornflakes/milkbox_2.png",
    "content/eat/cornflakes/milk0.png",
    "content/eat/cornflakes/milk1.png",
    "content/eat/cornflakes/milk2.png",
    "content/eat/cornflakes/mixture_1.png",
    "content/eat/cornflakes/mixture_2.png",
    "content/eat/cornflakes/mixture_3.png",
    "content/eat/cornflakes/spoon.png",
    "content/eat/cornflakes/poursugar.plist",
    "sound/bgm/map&feed.mp3",
    "sound/guide/guide feed.mp3",
    "sound/effect/baby1.mp3",
    "sound/effect/baby2.mp3",
    "sound/effect/baby3.mp3",
    "sound/effect/baby4.mp3",
    "sound/effect/after eat.mp3",
    "sound/ui/button_common2.mp3",
    "sound/eating.mp3",
    "sound/food/add powder.mp3",
    "sound/food/add water.mp3",
    "sound/food/drink.mp3",
    "sound/food/stir the batter.mp3",
};

class FoodPackTest : public ::testing::Test {
protected:
    void SetUp() override {
        Player::Options options;
        options.designSize = {640, 960};
        options.rasterizeToScreen = true;
        options.firstScene = [] { return engine::Scene::create(); };
        player_ = std::make_unique<Player>(options);
        ASSERT_TRUE(player_->isReady());
    }

    // The baby standing where the scene stands her, drawn once so that her slots' corners are recorded.
    engine::SkeletonNode* standBaby() {
        engine::SkeletonNode* baby = engine::SkeletonNode::createWithFile(kSkeleton, kAtlas);
        if (!baby) return nullptr;
        baby->setPosition(kBabyAt);
        baby->setAnimation(0, "daiji", true);
        engine::Director::getInstance()->getRunningScene()->addChild(baby);
        player_->step();
        return baby;
    }

    static Rect slotRect(engine::SkeletonNode* baby, const char* slot) {
        engine::Slot* found = baby->findSlot(slot);
        return found ? found->getCorners().toRect() : Rect{};
    }

    std::unique_ptr<Player> player_;
};

TEST_F(FoodPackTest, EveryFileTheSceneNamesIsInThePack) {
    auto* files = engine::FileUtils::getInstance();
    for (const char* path : kScenePaths) EXPECT_TRUE(files->isFileExist(path)) << path;
}

TEST_F(FoodPackTest, TheBabyHasTheSlotsAndAnimationsTheSceneUses) {
    engine::SkeletonNode* baby = standBaby();
    ASSERT_NE(baby, nullptr);
    for (const char* slot : {"apron", "dress", "1/mouth_1"}) EXPECT_NE(baby->findSlot(slot), nullptr) << slot;
    for (const char* animation : {"daiji", "chi", "chi2", "jujue"}) {
        EXPECT_NE(baby->getSkeleton()->getData().findAnimation(animation), nullptr) << animation;
    }
}

// The apron is laid where the scene puts it once the dress takes it: the worn apron covers the same place, so
// the swap from the dragged picture to the slot does not show.
TEST_F(FoodPackTest, TheWornApronLiesWhereTheDroppedApronIsLaid) {
    engine::SkeletonNode* baby = standBaby();
    ASSERT_NE(baby, nullptr);
    Rect dress = slotRect(baby, "dress");
    Rect apron = slotRect(baby, "apron");
    ASSERT_GT(dress.size.width, 0) << "the dress slot must show a region";
    EXPECT_TRUE(dress.containsPoint(kApronHint)) << "the hint hand points beside the dress";
    EXPECT_NEAR(apron.getMidX(), dress.getMidX(), 1);
    EXPECT_NEAR(apron.getMidY(), dress.getMinY() + kApronLift, 1);

    engine::Ptr<engine::Image> picture = engine::Image::create();
    ASSERT_TRUE(picture->initWithImageFile("content/eat/apron.png"));
    EXPECT_NEAR(apron.size.width, static_cast<float>(picture->getWidth()), 1);
    EXPECT_NEAR(apron.size.height, static_cast<float>(picture->getHeight()), 1);
}

// Food is taken when its position enters the mouth's frame; while she chews or drinks, the frame only follows her
// breath and the nods of her head, however the mouth's picture changes.
TEST_F(FoodPackTest, EveryMouthSharesOneFrame) {
    engine::SkeletonNode* baby = standBaby();
    ASSERT_NE(baby, nullptr);
    Rect resting = slotRect(baby, "1/mouth_1");
    ASSERT_GT(resting.size.width, 0) << "the mouth slot must show a region";
    for (const char* animation : {"chi", "chi2"}) {
        baby->setAnimation(0, animation, true);
        for (int frame = 0; frame < 60; ++frame) {
            player_->step();
            Rect mouth = slotRect(baby, "1/mouth_1");
            EXPECT_NEAR(mouth.size.width, resting.size.width, 5) << animation << " frame " << frame;
            EXPECT_NEAR(mouth.size.height, resting.size.height, 5) << animation << " frame " << frame;
            EXPECT_NEAR(mouth.getMidX(), resting.getMidX(), 12) << animation << " frame " << frame;
        }
    }
}

// The peeling counts only target pixels whose four channels are all non-zero, so every visible pixel of the
// peeled apple must have some of each colour.
TEST_F(FoodPackTest, EveryVisiblePixelOfThePeeledAppleCounts) {
    engine::Ptr<engine::Image> apple = engine::Image::create();
    ASSERT_TRUE(apple->initWithImageFile("content/eat/apple/apple_2.png"));
    const uint8_t* pixel = apple->getData();
    int visible = 0, counted = 0;
    for (int i = 0; i < apple->getWidth() * apple->getHeight(); ++i, pixel += 4) {
        if (pixel[3] < 128) continue;
        ++visible;
        if (pixel[0] && pixel[1] && pixel[2]) ++counted;
    }
    EXPECT_GT(visible, apple->getWidth() * apple->getHeight() / 3);
    EXPECT_EQ(counted, visible);
}

// Rubbing the whole apple with the scene's brush, in rows a finger's width apart, peels it: the canvas reaches the
// share the scene waits for, faint rim and all.
TEST_F(FoodPackTest, RubbingTheWholeApplePeelsIt) {
    constexpr float kDone = 0.95f;
    constexpr float kRow = 24;
    engine::Ptr<engine::Image> apple = engine::Image::create();
    ASSERT_TRUE(apple->initWithImageFile("content/eat/apple/apple_2.png"));
    engine::Size size{static_cast<float>(apple->getWidth()), static_cast<float>(apple->getHeight())};
    scribble::ScribblePercentSprite* canvas = scribble::ScribblePercentSprite::create(size);
    ASSERT_NE(canvas, nullptr);
    ASSERT_TRUE(canvas->useTarget("content/eat/apple/apple_2.png"));
    ASSERT_TRUE(canvas->useBrush("content/pen/del_empty_brush.png", scribble::Scribble::Paint));
    canvas->setPosition(size.width / 2 + 100, size.height / 2 + 100);
    engine::Director::getInstance()->getRunningScene()->addChild(canvas);
    player_->step();

    Vec2 corner{100, 100};
    for (float y = -kRow; y <= size.height + kRow; y += kRow) {
        canvas->paint(corner + Vec2{-kRow, y}, corner + Vec2{size.width + kRow, y});
    }
    EXPECT_GE(canvas->getScribblePercent(), kDone);
}

}  // namespace
