// What the hand care, the design panel and the hand scene take from the shipped pack: every file they name, icon
// folders that hold only their numbered icons, care layers the coverage test can count, and a hand armature whose
// nails and fingers lie where the scenes put designs and rings.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/animation/Armature.h"
#include "engine/animation/ArmatureBone.h"
#include "engine/animation/ArmatureDataManager.h"
#include "engine/core/FileUtils.h"
#include "engine/core/Ptr.h"
#include "engine/graphics/Image.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "support/Player.h"

using support::Player;

namespace {

constexpr const char* kArmatureFile = "animation/nail/nailpreset/nail.ExportJson";

constexpr const char* kScenePaths[] = {
    // hand care
    "content/bg/nailbg.png",
    "ui/studio_ui/hand/1.png",
    "content/pen/del_empty_brush.png",
    "content/nailpreset/hand1.png",
    "content/nailpreset/1.png",
    "content/nailpreset/2.png",
    "content/nailpreset/3.png",
    "content/nailpreset/ui/1_s.png",
    "content/nailpreset/ui/2_s.png",
    "content/nailpreset/ui/2_s1.png",
    "content/nailpreset/ui/3_s.png",
    // the finger
    "content/nailpreset/finger.png",
    "content/nailpreset/scrrible_rect.png",
    "content/nailpreset/guide_quan.png",
    "content/nailpreset/nail_shadow.png",
    "content/nailpreset/sticker_alpha.png",
    "content/nailpreset/ui/makeup_remover_d.png",
    "content/nailpreset/ui/guide_2.png",
    "content/brush_solid/solid_brush_48.png",
    // the design panel
    "content/nailpreset/ui/nail_polish_1_s.png",
    "content/nailpreset/ui/nail_polish_1_d.png",
    "content/nailpreset/ui/nail_polish_2_s.png",
    "content/nailpreset/ui/nail_polish_2_d.png",
    "content/nailpreset/ui/fingernail_s.png",
    "content/nailpreset/ui/fingernail_d.png",
    "content/nailpreset/ui/apply to all.png",
    "content/point_1.png",
    "content/point_2.png",
    "content/box1.png",
    "content/box2.png",
    "ui/studio_ui/public/table3.png",
    // the hand
    "content/nailpreset/hand.png",
    "content/nailpreset/ui/nail_file_d.png",
    "content/nailpreset/ui/ring_d.png",
    "ui/studio_ui/pic/public_btn_photo.png",
    kArmatureFile,
    "animation/hand_motion/hand_motion.ExportJson",
    "particle/nail_touch.plist",
    "particle/dress.plist",
    "particle/photo_photo.plist",
    // sounds
    "sound/bgm/makeup.mp3",
    "sound/nail/Nail Guide.mp3",
    "sound/nail/mojia.mp3",
    "sound/nail/zhijiadao.mp3",
    "sound/nail/xiejia.mp3",
    "sound/nail/voice/Adorable!.mp3",
    "sound/nail/voice/Excellent!.mp3",
    "sound/nail/voice/Fantastic!.mp3",
    "sound/nail/voice/Looks great.mp3",
    "sound/nail/voice/Perfect!.mp3",
    "sound/side/2 - good choice!.mp3",
    "sound/side/3 - I love it!.mp3",
    "sound/side/4 - good choice!.mp3",
    "sound/side/5 - I love it!.mp3",
    "sound/side/7 - so cute!.mp3",
    "sound/side/8 - so cute!.mp3",
    "sound/side/10 - Fantastic!.mp3",
    "sound/side/11 - Perfect!.mp3",
    "sound/tool/spray_use.mp3",
    "sound/tool/paint_use.mp3",
    "sound/tools/select7.mp3",
    "sound/tools/slide_in_2.mp3",
    "sound/ui/button_common.mp3",
    "sound/ui/button_common1.mp3",
    "sound/ui/button_common2.mp3",
    "sound/ui/button_next.mp3",
    "sound/ui/button_camera.mp3",
    "sound/ui/public/button_camera.mp3",
};

// The item folders: the scenes count the icons in `folder/icon` and load the design of icon i as `folder/i.png`
// (the nail forms as `folder/i_1.png`, the stencil of form i at its first length).
struct ItemFolder {
    const char* folder;
    const char* designSuffix;
};
constexpr ItemFolder kItemFolders[] = {
    {"content/nailpreset/bottle_1", ".png"}, {"content/nailpreset/bottle_2", ".png"},
    {"content/nailpreset/sticker", ".png"},  {"content/nailpreset/nail_file", "_1.png"},
    {"content/nailpreset/ring", ".png"},
};
constexpr int kLargestIcon = 83;
// The design panel's nail area, which every design, sticker and nail form fills.
constexpr int kNailWidth = 240;
constexpr int kNailHeight = 380;

// The hand scene puts its armature here and lays rings 1-4, 5-8 and 9 on these points.
constexpr engine::Vec2 kArmatureAt{330.76f, 398.2f};
constexpr engine::Vec2 kRingPlaces[] = {{440, 545}, {235, 550}, {333, 590}};

class NailPackTest : public ::testing::Test {
protected:
    void SetUp() override {
        Player::Options options;
        options.designSize = {640, 960};
        options.firstScene = [] { return engine::Scene::create(); };
        player_ = std::make_unique<Player>(options);
        ASSERT_TRUE(player_->isReady());
    }

    std::unique_ptr<Player> player_;
};

TEST_F(NailPackTest, EveryFileTheScenesNameIsInThePack) {
    auto* files = engine::FileUtils::getInstance();
    for (const char* path : kScenePaths) EXPECT_TRUE(files->isFileExist(path)) << path;
}

TEST_F(NailPackTest, EachIconFolderHoldsOnlyNumberedIconsWithADesignOfTheNailsSizeForEach) {
    auto* files = engine::FileUtils::getInstance();
    for (const ItemFolder& item : kItemFolders) {
        std::string icons = std::string(item.folder) + "/icon";
        std::size_t count = files->listFiles(icons).size();
        EXPECT_GE(count, 4u) << icons;
        for (std::size_t i = 1; i <= count; ++i) {
            std::string icon = icons + "/" + std::to_string(i) + ".png";
            engine::Ptr<engine::Image> picture = engine::Image::load(icon);
            ASSERT_TRUE(picture) << icon << " (the folder's files must be 1.png to N.png)";
            EXPECT_LE(picture->getWidth(), kLargestIcon) << icon;
            EXPECT_LE(picture->getHeight(), kLargestIcon) << icon;
            std::string design = std::string(item.folder) + "/" + std::to_string(i) + item.designSuffix;
            EXPECT_TRUE(files->isFileExist(design)) << design;
        }
    }
    for (const char* tool : {"bottle_1", "bottle_2", "sticker", "nail_file"}) {
        std::string design =
            std::string("content/nailpreset/") + tool + (std::string(tool) == "nail_file" ? "/1_1.png" : "/1.png");
        engine::Ptr<engine::Image> picture = engine::Image::load(design);
        ASSERT_TRUE(picture) << design;
        EXPECT_EQ(picture->getWidth(), kNailWidth) << design;
        EXPECT_EQ(picture->getHeight(), kNailHeight) << design;
    }
}

// The hand care counts a layer's pixels whose four channels are all above zero; a layer that counts none is
// finished before it is touched, and one that counts pixels under the tool tray (the layer's middle stands 350
// points up, the tray on the bottom edge) is never finished by a child who rubs what she sees.
TEST_F(NailPackTest, CareLayersFitTheScreenAndHavePixelsThatCountOnlyAboveTheTray) {
    engine::Ptr<engine::Image> tray = engine::Image::load("ui/studio_ui/hand/1.png");
    ASSERT_TRUE(tray);
    constexpr int kLayerMiddle = 350;
    for (int n = 1; n <= 3; ++n) {
        std::string layer = "content/nailpreset/" + std::to_string(n) + ".png";
        engine::Ptr<engine::Image> picture = engine::Image::load(layer);
        ASSERT_TRUE(picture) << layer;
        EXPECT_LE(picture->getWidth(), 640) << layer;
        EXPECT_LE(picture->getHeight(), 960) << layer;
        const int firstHiddenRow = kLayerMiddle + picture->getHeight() / 2 - tray->getHeight();
        int counted = 0, hidden = 0;
        for (int y = 0; y < picture->getHeight(); y += 2) {
            for (int x = 0; x < picture->getWidth(); x += 2) {
                engine::Color4B pixel = picture->getPixel(x, y);
                if (!(pixel.r && pixel.g && pixel.b && pixel.a)) continue;
                ++counted;
                if (y >= firstHiddenRow) ++hidden;
            }
        }
        EXPECT_GT(counted, 500) << layer;
        EXPECT_EQ(hidden, 0) << layer << " counts pixels under the tray, from row " << firstHiddenRow;
    }
}

TEST_F(NailPackTest, TheHandArmatureHasItsHandAndFiveNailsOfTheRendersSize) {
    engine::ArmatureDataManager::getInstance()->addArmatureFileInfo(kArmatureFile);
    engine::Armature* hand = engine::Armature::create("nail");
    ASSERT_NE(hand, nullptr);
    engine::Director::getInstance()->getRunningScene()->addChild(hand);
    engine::ArmatureBone* palm = hand->getBone("hand_1");
    ASSERT_NE(palm, nullptr);
    EXPECT_NE(palm->getDisplayRenderNode(), nullptr);
    for (int n = 1; n <= 5; ++n) {
        std::string name = "f_nail_" + std::to_string(n);
        engine::ArmatureBone* bone = hand->getBone(name);
        ASSERT_NE(bone, nullptr) << name;
        engine::Node* nail = bone->getDisplayRenderNode();
        ASSERT_NE(nail, nullptr) << name;
        // The render is the nail area with 200 points above it, shrunk by the bone.
        EXPECT_EQ(nail->getContentSize().width, kNailWidth) << name;
        EXPECT_EQ(nail->getContentSize().height, kNailHeight + 200) << name;
        float scale = bone->getNodeToArmatureTransform().applyToVector({1, 0}).length();
        EXPECT_GT(scale, 0.1f) << name;
        EXPECT_LT(scale, 0.35f) << name;
    }
}

TEST_F(NailPackTest, AFingerOfTheHandLiesUnderEachPlaceARingIsPut) {
    engine::Ptr<engine::Image> hand = engine::Image::load("content/nailpreset/hand.png");
    ASSERT_TRUE(hand);
    for (engine::Vec2 place : kRingPlaces) {
        // The hand picture's middle stands on the armature's origin.
        int x = static_cast<int>(place.x - kArmatureAt.x + hand->getWidth() / 2.0f);
        int y = static_cast<int>(hand->getHeight() / 2.0f - (place.y - kArmatureAt.y));
        EXPECT_EQ(hand->getPixel(x, y).a, 255) << place.x << ", " << place.y;
    }
}

}  // namespace
