// The photo of the hand: the picture, its panel, the permission and the album "Tavorine".
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "NailHandPlay.h"
#include "engine/core/FileUtils.h"
#include "engine/graphics/GLView.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/LayerColor.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Sprite.h"
#include "engine/ui/ImageView.h"
#include "platform/system/QUVInternalLibManager.h"

using scenes::NailPresetScene;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
namespace fs = std::filesystem;

namespace {

// Both sounds belong to one shot. The first test looks for them as a subset, so their order and
// other sounds in between do not matter.
constexpr const char* kShutter = "sound/ui/public/button_camera.mp3";
constexpr const char* kCamera = "sound/ui/button_camera.mp3";

// Takes pictures mostly by tapping the hand scene's own buttons, and reads the outcome from the
// photo panel, the album folder and the alerts gathered in alerts_.
class NailPresetPhotoTest : public NailHandPlay {
protected:
    // Returns only after kPhotoStill, so a caller may check the panel at once. Tests that need an
    // earlier moment tap btn_photo themselves.
    void shoot() {
        player_->tap("btn_photo");
        player_->wait(kPhotoStill);
    }

    // The touch barrier is a LayerColor placed directly on the photo panel, so a missing barrier
    // counts as 0 and a doubled one as 2.
    int blockers() const {
        int count = 0;
        for (const auto& child : scene_->getPhotoPanel()->getChildren()) {
            count += dynamic_cast<engine::LayerColor*>(child.get()) != nullptr;
        }
        return count;
    }

    // Whether a tap on the forms box reaches it: it opens the item panel.
    bool boxesTakeTaps() {
        // Needs the item panel closed on entry: if this box's panel were already open, the tap
        // would close it and the answer would be false. The second tap undoes the first.
        player_->tap("nail_file");
        player_->wait(kPanelReady);
        bool open = scene_->isPanelOpen();
        if (open) {
            player_->tap("nail_file");
            player_->wait(kPanelReady);
        }
        return open;
    }

    // Null when the panel has no Image_1 or the image has no renderer. Tests compare the pointer
    // to tell one picture from another.
    engine::Texture2D* shownPicture() const {
        auto* image = scene_->getPhotoPanel()->seekByName<engine::ui::ImageView>("Image_1");
        return image && image->getRenderer() ? image->getRenderer()->getTexture() : nullptr;
    }

    // Presses and releases the save button with no frame after the release: the desktop's answer (a grant,
    // always) has not come yet, and the test takes the scene's callback to answer in its place.
    std::function<void(int, bool)> askAndHoldTheAnswer() {
        engine::Node* save = player_->find("downlow_3");
        // ASSERT cannot be used in a function that returns a value. The empty function returned
        // instead fails the caller's ASSERT_TRUE(answer).
        EXPECT_NE(save, nullptr);
        if (!save) return {};
        engine::Director* director = engine::Director::getInstance();
        engine::Vec2 frame = director->convertToUI(middleOf(save));
        intptr_t ids[] = {1};
        float xs[] = {frame.x}, ys[] = {frame.y};
        director->getOpenGLView()->handleTouchesBegin(1, ids, xs, ys);
        // One frame separates the press from the release. None runs after the release, so the
        // answer is still waiting in resultCallback.
        player_->step();
        director->getOpenGLView()->handleTouchesEnd(1, ids, xs, ys);
        auto* permissions = platform::RuntimePermissionManager::getInstance();
        std::function<void(int, bool)> answer = std::move(permissions->resultCallback);
        // A moved-from std::function is left in an unspecified state, so this assignment is what
        // ensures the desktop's own answer finds nothing to call.
        permissions->resultCallback = nullptr;
        return answer;
    }

    static fs::path album() {
        return fs::path(platform::QUVInternalLibManager::getInstance()->getSDCardPath()) / "Tavorine";
    }
    static std::size_t albumPhotos() {
        // The folder may not exist yet, or a plain file may stand in its place. Iterating either
        // would throw, so both count as no photos.
        if (!fs::is_directory(album())) return 0;
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(album()), fs::directory_iterator()));
    }
};

// Each picture replaces "photo.png", and the panel shows the new one filling its window.
TEST_F(NailPresetPhotoTest, ThePanelShowsEachNewPictureFillingItsWindow) {
    enter();
    std::size_t mark = player_->soundsPlayed().size();
    shoot();
    EXPECT_THAT(player_->soundsPlayedSince(mark), ::testing::IsSupersetOf({kShutter, kCamera}));
    ASSERT_NE(scene_->getPhotoTexture(), nullptr);
    EXPECT_TRUE(scene_->getPhotoPanel()->isVisible());
    EXPECT_TRUE(fs::exists(engine::FileUtils::getInstance()->getWritablePath() + NailPresetScene::kPhotoFile));
    EXPECT_FALSE(player_->find("Button_1")->isVisible()) << "the booth's map button has no place here";
    engine::Texture2D* first = shownPicture();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getPixelsWide(), 640);
    auto* image = scene_->getPhotoPanel()->seekByName<engine::ui::ImageView>("Image_1");
    const engine::Size& window = image->getParent()->getContentSize();
    // The picture must cover its window in both directions, with half a point allowed for
    // rounding: a window 400 wide accepts 399.5 but not 399.
    EXPECT_GE(image->getContentSize().width * image->getScaleX(), window.width - 0.5f);
    EXPECT_GE(image->getContentSize().height * image->getScaleY(), window.height - 0.5f);
    float scale = image->getScaleX();

    player_->tap("close_2");
    player_->wait(0.2f);
    shoot();
    EXPECT_NE(shownPicture(), first) << "the panel showed the cached picture of the path";
    // The same widget is fitted twice, so a fit worked out from its already scaled size would show
    // up here as a changed scale.
    EXPECT_FLOAT_EQ(image->getScaleX(), scale);
}

// The picture is the screen without its UI layer: the hand and its ring, but not the button, the tip guides or
// the bars.
TEST_F(NailPresetPhotoTest, ThePictureHoldsTheHandButNoButtonGuideOrBar) {
    enter();
    openPanel("ring");
    tapCell(1);
    player_->tap("ring");
    player_->wait(kPanelReady);
    engine::Ptr<engine::Image> screen = player_->readPixels({0, 0, 640, 960});
    scene_->getUILayer()->setVisible(false);
    engine::Ptr<engine::Image> bare = player_->readPixels({0, 0, 640, 960});
    // The UI layer is shown again before the shot, so the scene itself has to keep it out of the
    // picture.
    scene_->getUILayer()->setVisible(true);
    scene_->takePicture();
    player_->wait(kPhotoStill);
    ASSERT_TRUE(screen && bare && scene_->getPhotoTexture());
    engine::Ptr<engine::Image> photo = scene_->getPhotoTexture()->newImage();
    ASSERT_EQ(photo->getWidth(), 640);
    ASSERT_EQ(photo->getHeight(), 960);

    auto near = [](engine::Color4B a, engine::Color4B b) {
        // Adds the differences of three channels and ignores alpha: (100, 100, 100) and (102, 102,
        // 102) differ by 6 and match, while a difference of 7 does not.
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) <= 6;
    };
    struct Point {
        const char* what;
        engine::Vec2 design;
        bool onUi;
    };
    std::vector<Point> points{{"hand", {330, 400}, false}, {"ring", middleOf(scene_->getRingSprite()), false}};
    for (const char* ui : {"btn_photo", "Sprite_1", "nail_tips_3"}) {
        engine::Node* node = player_->find(ui);
        ASSERT_NE(node, nullptr) << ui;
        points.push_back({ui, middleOf(node), true});
    }
    for (const Point& p : points) {
        SCOPED_TRACE(p.what);
        // Design y grows upwards and image rows downwards, so the hand point at y 400 is read from
        // row 959 - 400 = 559.
        int x = static_cast<int>(p.design.x), row = 959 - static_cast<int>(p.design.y);
        EXPECT_TRUE(near(photo->getPixel(x, row), bare->getPixel(x, row)));
        // Shows that the point really lies on its widget. A point that missed it would pass the
        // check above without proving anything.
        if (p.onUi) {
            EXPECT_FALSE(near(screen->getPixel(x, row), bare->getPixel(x, row))) << "not on the screen";
        }
    }
}

// Open, the panel holds every touch; closed, by then or before its barrier was due, it holds none. A second
// picture while the panel arrives still leaves one barrier.
TEST_F(NailPresetPhotoTest, ThePanelHoldsTouchesUntilItIsClosed) {
    struct Case {
        const char* what;
        float secondShotAt;  // 0: none
        // Counted in seconds from the first tap, also when there is a second one.
        float closeAt;
    };
    for (const Case& c : {Case{"closed open", 0, kPhotoStill}, Case{"closed within 0.3 s", 0, 0.28f},
                          Case{"shot twice", 0.3f, kPhotoStill + 0.3f}}) {
        SCOPED_TRACE(c.what);
        enter();
        player_->tap("btn_photo");
        float at = 0;
        if (c.secondShotAt > 0) {
            player_->wait(c.secondShotAt);
            at = c.secondShotAt;
            player_->tap("btn_photo");
        }
        // With a second shot at 0.3 s this waits kPhotoStill + 0.3 - 0.3, a full kPhotoStill after
        // that shot.
        player_->wait(c.closeAt - at);
        if (c.closeAt >= kPhotoStill) {
            EXPECT_EQ(blockers(), 1);
            EXPECT_TRUE(scene_->hasPhotoTouchListener());
            EXPECT_FALSE(boxesTakeTaps());
        }
        player_->tap("close_2");
        // Long enough for a barrier still due at closing time to turn up and be counted below.
        player_->wait(kPhotoStill);
        EXPECT_FALSE(scene_->getPhotoPanel()->isVisible());
        EXPECT_EQ(blockers(), 0);
        EXPECT_EQ(scene_->getPhotoBlocker(), nullptr);
        EXPECT_FALSE(scene_->hasPhotoTouchListener());
        EXPECT_TRUE(boxesTakeTaps());
    }
}

// The grant saves the last picture once, and the alert says how it went.
TEST_F(NailPresetPhotoTest, AGrantSavesThePictureOnceIntoItsAlbum) {
    struct Case {
        bool albumWritable;
        const char* alert;
    };
    for (const Case& c : {Case{true, "Save Successfully!"}, Case{false, "Save Failed!"}}) {
        SCOPED_TRACE(c.alert);
        alerts_.alerts.clear();
        enter();
        shoot();
        if (!c.albumWritable) {
            // A plain file with the album's name takes the folder's place, so no picture can be
            // stored under that path.
            fs::remove_all(album());
            std::ofstream(album().string()) << "in the way";
        }
        // Counted once the obstacle is in place, so the blocked case starts from 0 and must stay
        // there.
        std::size_t before = albumPhotos();
        player_->tap("downlow_3");
        player_->wait(0.3f);
        EXPECT_THAT(alerts_.alerts, ElementsAre(c.alert));
        EXPECT_EQ(albumPhotos(), before + (c.albumWritable ? 1 : 0));
        EXPECT_FALSE(NailPresetScene::isSavingPhoto);
        if (!c.albumWritable) fs::remove(album());
    }
}

// A refusal saves nothing and says nothing; neither does a grant that comes once the hand has gone.
TEST_F(NailPresetPhotoTest, ARefusalOrALateGrantSavesNothing) {
    enter();
    shoot();
    std::size_t before = albumPhotos();
    auto answer = askAndHoldTheAnswer();
    ASSERT_TRUE(answer);
    answer(1, false);
    player_->wait(0.3f);
    EXPECT_THAT(alerts_.alerts, IsEmpty());
    EXPECT_EQ(albumPhotos(), before);

    answer = askAndHoldTheAnswer();
    ASSERT_TRUE(answer);
    // The weak pointer does not keep the scene alive. The ASSERT below makes sure that the grant
    // comes after the scene is gone, and that the held answer does not own it.
    engine::WeakPtr<NailPresetScene> hand(scene_);
    engine::Director::getInstance()->replaceScene(engine::Scene::create());
    player_->step(6);
    ASSERT_EQ(hand.get(), nullptr);
    std::size_t mark = player_->soundsPlayed().size();
    answer(1, true);
    player_->wait(0.3f);
    EXPECT_THAT(player_->soundsPlayedSince(mark), IsEmpty());
    EXPECT_THAT(alerts_.alerts, IsEmpty());
    EXPECT_EQ(albumPhotos(), before);
}

// isTakingPicture is static and outlives the scene, so a scene that leaves between the tap and the
// panel has to clear it. The ASSERT on the flag shows that a shot was under way.
TEST_F(NailPresetPhotoTest, AHandGoneBeforeItsPanelLeavesTheShutterFree) {
    enter();
    player_->tap("btn_photo");
    ASSERT_TRUE(NailPresetScene::isTakingPicture);
    engine::WeakPtr<NailPresetScene> hand(scene_);
    engine::Director::getInstance()->replaceScene(engine::Scene::create());
    player_->step(6);
    ASSERT_EQ(hand.get(), nullptr);
    EXPECT_FALSE(NailPresetScene::isTakingPicture);
}

// No picture, no save; a panel without its widgets still comes and goes, and the shutter is free again.
TEST_F(NailPresetPhotoTest, WhatIsMissingIsSkipped) {
    constexpr const char* kBarePanel =
        R"({"format": "layout", "version": 1, "size": [640, 960], "root": {"type": "Node", "name": "root"}})";
    enter({640, 960}, {{NailPresetScene::kPhotoLayout, kBarePanel}});
    // Neither a null picture nor a grant without any picture taken may leave the static saving
    // flag set.
    scene_->saveToPhotoAlbum(nullptr);
    EXPECT_FALSE(NailPresetScene::isSavingPhoto);
    scene_->onPermissionGrantedResult(1, true);
    player_->wait(0.2f);
    EXPECT_FALSE(NailPresetScene::isSavingPhoto);
    EXPECT_THAT(alerts_.alerts, IsEmpty());

    shoot();
    EXPECT_FALSE(NailPresetScene::isTakingPicture);
    EXPECT_TRUE(scene_->getPhotoPanel()->isVisible());
    EXPECT_TRUE(scene_->hasPhotoTouchListener());
}

}  // namespace
