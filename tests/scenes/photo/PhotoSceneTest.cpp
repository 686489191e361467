/*
 * Drives a PhotoScene inside a simulated Player by taps, drags and waits, then checks what the
 * scene, the sound log, the photo album and the alert recorder show. The fixture puts global game
 * state in place before the booth is built and clears it afterwards. Most tests go through
 * enter(), then shoot() for the first card or openDecoration() for the decoration bar, and from
 * there to the final card. Waits are part of the checks: the card, its touch barrier and the
 * swapping bar arrive at different times, so the length of a wait decides which state a tap meets.
 */
#include "scenes/photo/PhotoScene.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "../../widgets/Fingers.h"
#include "../makeup/MakeUpPlay.h"
#include "engine/animation/Atlas.h"
#include "engine/animation/AtlasPage.h"
#include "engine/animation/AtlasRegion.h"
#include "engine/animation/RegionAttachment.h"
#include "engine/animation/SkeletonNode.h"
#include "engine/animation/Slot.h"
#include "engine/core/FileUtils.h"
#include "engine/core/UserDefault.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/LayerColor.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "framework/dialogs/GuideLayer.h"
#include "framework/dialogs/PopDialog.h"
#include "framework/helpers/CMVisibleRect.h"
#include "navigation/RouteTable.h"
#include "navigation/SceneEnterController.h"
#include "navigation/UIButtonLayer.h"
#include "platform/permissions/RuntimePermissionManager.h"
#include "platform/system/QUVInternalLibManager.h"
#include "platform/system/SystemOverlay.h"
#include "scenes/photo/MusicLayer.h"
#include "state/GameData.h"
#include "support/Player.h"
#include "support/TempFolder.h"
#include "widgets/grid/GridView.h"
#include "widgets/sprites/MoveSprite.h"

using engine::Vec2;
using navigation::Route;
using navigation::RouteTable;
using scenes::PhotoScene;
using state::GameData;
using support::Player;
using ::testing::Contains;
using ::testing::ElementsAre;
namespace fs = std::filesystem;

namespace {

// The card and its barrier arrive apart. After kCardUp the card can be tapped but its barrier is
// not due; after kCardStill both are there. Tests of the gap wait the first time, tests of a
// settled card the second, so a change to the scene's delays has to keep 0.1 before the barrier
// and 0.5 after it.
constexpr float kCardUp = 0.1f;     // the card is on screen
constexpr float kCardStill = 0.5f;  // and its barrier stands
constexpr float kSwap = 0.6f;       // the decoration bar has left and come back
constexpr const char* kCameraSound = "sound/ui/button_camera.mp3";

// Stands in for the platform's overlay and keeps the text of alerts in the order they came. Other
// overlay kinds are dropped, so an exact match on the list is not upset by them.
class AlertRecorder : public platform::SystemOverlay {
public:
    void show(platform::OverlayKind kind, const std::string& text, const std::vector<std::string>&) override {
        if (kind == platform::OverlayKind::Alert) alerts.push_back(text);
    }
    std::vector<std::string> alerts;
};

// What the child did before coming to the booth. A number picks the picture of that name, so top =
// 3 shows content/dress_big/top/3.png, and -1 means nothing was chosen for that slot. The defaults
// leave the dress out and wear a top and a botum instead.
struct Visit {
    int dress = -1, top = 3, botum = 2, hair = 4;
    bool makeUp = true;
    bool moreGames = false;
    engine::Size frame{640, 960};
};

class PhotoSceneTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { MakeUpPlay::startTheJavaPart(); }

    void SetUp() override {
        // The map is replaced by a bare scene with a name, so a test can tell that it has arrived
        // by asking the running scene's name, without building the real map.
        RouteTable::set(Route::Map, [] {
            engine::Scene* map = engine::Scene::create();
            map->setName("map");
            return map;
        });
        // The overlay is given the address of a fixture member, so TearDown has to uninstall it
        // before the fixture is destroyed.
        platform::SystemOverlay::install(&alerts_);
    }
    // Everything reset here lives in singletons or static tables that outlast the test. By now the
    // test body's own Player is destroyed, since locals of the body go before TearDown runs.
    void TearDown() override {
        platform::SystemOverlay::install(nullptr);
        // A permission callback left over from one test would otherwise still be there for the
        // next.
        platform::RuntimePermissionManager::getInstance()->resultCallback = nullptr;
        GameData::getInstance()->setonMoreGame(false);
        GameData::getInstance()->setMakesprite(nullptr);
        RouteTable::clear();
    }

    // The booth as the map opens it, with the narration closed.
    std::unique_ptr<Player> enter(const Visit& visit = {}) {
        // Returns the player, which the test must keep alive as long as it uses scene_: the
        // fixture holds the scene by a raw pointer and does not own it.
        Player::Options options;
        options.designSize = {640, 960};
        options.frameSize = visit.frame;
        // The clothes, the flag and the face are stored before PhotoScene::scene() is called,
        // because the booth dresses her from them as it comes up. The map of choices is set up
        // first and the choices are written into it after. The visit is captured by value, so the
        // callback does not depend on the caller's argument.
        options.firstScene = [visit] {
            engine::FileUtils::getInstance()->setSearchPaths({"ui", "content", "studio", "sound", "particle"});
            framework::CMVisibleRect::setupVisibleRect(640, 960);
            GameData* data = GameData::getInstance();
            data->setupDressDataMap();
            data->setDressDataByName("dress", visit.dress);
            data->setDressDataByName("top", visit.top);
            data->setDressDataByName("botum", visit.botum);
            data->setDressDataByName("hair", visit.hair);
            data->setonMoreGame(visit.moreGames);
            // A null sprite stands for a face without make-up; the booth then hides the
            // model/makeup slot.
            engine::Sprite* face = visit.makeUp ? engine::Sprite::create("content/dress_big/bag/1.png") : nullptr;
            data->setMakesprite(face);
            return PhotoScene::scene();
        };
        auto player = std::make_unique<Player>(options);
        scene_ = player->waitFor<PhotoScene>();
        // Gives the narration time to appear. It is closed only if it is there, and the second
        // wait lets it leave before the test's first tap.
        player->wait(1.2f);
        if (player->find("guide_close")) {
            player->tap("guide_close");
            player->wait(0.6f);
        }
        return player;
    }

    // The middle is worked out in the node's own coordinates and then converted, so the node's
    // position, scale and parents are accounted for. A node of 100 by 40 is asked for its local
    // point (50, 20).
    static Vec2 centreOf(engine::Node* node) {
        const engine::Size& size = node->getContentSize();
        return node->convertToWorldSpace({size.width / 2, size.height / 2});
    }
    // The shutter's lower edge: the first card's Next stands over the rest of it.
    static Vec2 shutterPoint(Player& player) {
        // The 12 is measured upwards from the button's lower edge in its own coordinates, so the
        // point follows the button on each screen shape.
        engine::Node* shutter = player.find("btn_photo");
        return shutter->convertToWorldSpace({shutter->getContentSize().width / 2, 12});
    }
    // Takes the first photo and waits until the barrier stands. A failed ASSERT here leaves this
    // helper but not the calling test, which runs on; the same holds for openDecoration and pick.
    void shoot(Player& player) {
        ASSERT_NE(player.find("btn_photo"), nullptr);
        player.tap(shutterPoint(player));
        player.wait(kCardStill);
    }
    // Goes by way of the first card, so afterwards getPhotoTexture() already holds a photo. Tests
    // that expect a new final photo, or none, compare against that one.
    void openDecoration(Player& player) {
        shoot(player);
        ASSERT_NE(player.find("photo_next"), nullptr);
        player.tap("photo_next");
        player.wait(0.5f);
    }
    // Opens a category and taps one of its items, leaving the grid up. To open a different
    // category afterwards, the test first taps above the strip to bring the category buttons back.
    void pick(Player& player, const std::string& category, long item) {
        player.tap(category);
        player.wait(kSwap);
        // The row slides in from its far end; its items are picked once it has come to rest.
        ASSERT_TRUE(player.waitUntil([&] { return !scene_->getGridView()->isAutoScrolling(); }));
        // The cell is looked up after the row has stopped; a centre measured while it slides would
        // be stale by the time of the tap.
        engine::Node* cell = scene_->getGridView()->getItemNode(item);
        ASSERT_NE(cell, nullptr) << category << " " << item;
        player.tap(centreOf(cell));
        player.step(2);
    }
    // The bar's Next pressed and released with no frame after it: the desktop's answer (a grant, always) has not
    // come yet, and the test takes the scene's callback to answer in its place.
    std::function<void(int, bool)> askAndHoldTheAnswer() {
        // The handler is called directly because the answer must be taken before a frame runs. If
        // the button is missing, the result is an empty function, which callers catch with
        // ASSERT_TRUE(answer).
        navigation::UIButtonLayer* bar = scene_->getButtonBar();
        auto* next = bar->findViewByName<engine::ui::Button>(bar->getRootNode(), "btn_next");
        EXPECT_NE(next, nullptr);
        if (!next) return {};
        bar->onButtonClick(next, engine::ui::TouchEventType::Ended);
        auto* permissions = platform::RuntimePermissionManager::getInstance();
        std::function<void(int, bool)> answer = std::move(permissions->resultCallback);
        // A moved-from std::function is in an unspecified state, so it is emptied explicitly;
        // otherwise the manager might still hold something to call and the scene could be answered
        // twice.
        permissions->resultCallback = nullptr;
        return answer;
    }
    // Counts the colour layers among the photo panel's direct children. getPhotoBlocker() can
    // report one barrier at most, so a second one left behind shows up only in this count.
    int blockers() const {
        int count = 0;
        for (const auto& child : scene_->getPhotoPanel()->getChildren()) {
            if (dynamic_cast<engine::LayerColor*>(child.get())) ++count;
        }
        return count;
    }
    // Needs the decoration bar to be up with both buttons in it. True means both take touches;
    // false means at least one does not.
    bool barButtonsWork() const {
        navigation::UIButtonLayer* bar = scene_->getButtonBar();
        auto* next = bar->findViewByName<engine::ui::Widget>(bar->getRootNode(), "btn_next");
        auto* map = bar->findViewByName<engine::ui::Widget>(bar->getRootNode(), "btn_map");
        return next->isTouchEnabled() && map->isTouchEnabled();
    }
    // The texture behind what a slot wears, found through its attachment's atlas region and page.
    // The slot must hold a region attachment, since the cast is not checked.
    engine::Texture2D* shown(const std::string& slot) const {
        auto* region = static_cast<engine::RegionAttachment*>(scene_->getModel()->findSlot(slot)->getAttachment());
        return region->getRegion()->page->texture.get();
    }
    // Textures are compared by pointer, which relies on the cache giving the same object for the
    // same path: the booth's picture and this one match only if both came from one cache entry.
    static engine::Texture2D* picture(const std::string& path) {
        return engine::Director::getInstance()->getTextureCache()->addImage(path);
    }
    static fs::path album() {
        return fs::path(platform::QUVInternalLibManager::getInstance()->getSDCardPath()) / PhotoScene::kAlbum;
    }
    static std::vector<fs::path> albumPhotos() {
        std::vector<fs::path> photos;
        // A missing folder gives an empty list instead of an exception, and so does a plain file
        // standing at the album's path. The order of the photos is whatever the file system gives,
        // so callers must not rely on it.
        if (!fs::is_directory(album())) return photos;
        for (const auto& entry : fs::directory_iterator(album())) photos.push_back(entry.path());
        return photos;
    }

    // GoogleTest builds a new fixture for each test, so this list starts empty and holds the
    // alerts of one test alone.
    AlertRecorder alerts_;
    PhotoScene* scene_ = nullptr;
};

// With the default visit the dress is -1, so its slot is transparent while top, botum and hair
// show pictures 3, 2 and 4. The necklace is never chosen and has to be hidden too.
TEST_F(PhotoSceneTest, EnteringStoresTheFlagStartsTheMusicAndDressesHerAsChosen) {
    auto player = enter();
    ASSERT_NE(scene_, nullptr);
    // The fallback is false, so this passes only if the entrance really stored the flag.
    EXPECT_TRUE(engine::UserDefault::getInstance()->getBoolForKey("MAP_LEVEL_5", false));
    EXPECT_EQ(player->musicPath(), "sound/bgm/photo and voting.mp3");
    engine::SkeletonNode* model = scene_->getModel();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->findSlot("dress")->getAlpha(), 0.0f);
    EXPECT_EQ(shown("top"), picture("content/dress_big/top/3.png"));
    EXPECT_EQ(shown("botum"), picture("content/dress_big/botum/2.png"));
    EXPECT_EQ(shown("hair"), picture("content/dress_big/hair/4.png"));
    EXPECT_EQ(model->findSlot("model/makeup")->getAlpha(), 1.0f);
    EXPECT_EQ(model->findSlot("necklace")->getAlpha(), 0.0f);
}

// The two missing choices are treated differently: the make-up slot is made transparent, while the
// hair slot keeps the attachment from the model's own atlas, recognised by the texture of its
// first page.
TEST_F(PhotoSceneTest, WithoutMakeUpOrHairTheFaceSlotHidesAndHerOwnHairStays) {
    Visit visit;
    visit.makeUp = false;
    visit.hair = -1;
    auto player = enter(visit);
    engine::SkeletonNode* model = scene_->getModel();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->findSlot("model/makeup")->getAlpha(), 0.0f);
    EXPECT_EQ(shown("hair"), model->getAtlas()->getPages().front()->texture.get());
}

TEST_F(PhotoSceneTest, ASecondEntranceShowsNoSecondGuide) {
    auto player = enter();
    // The entrance is called by hand on a booth whose guide has already been closed. The count
    // allows one guide layer among the children, but none may offer a close button.
    scene_->onEnterTransitionDidFinish();
    player->step(2);
    int guides = 0;
    for (const auto& child : scene_->getChildren())
        guides += dynamic_cast<framework::GuideLayer*>(child.get()) != nullptr;
    EXPECT_LE(guides, 1);
    EXPECT_EQ(player->find("guide_close"), nullptr);
}

TEST_F(PhotoSceneTest, BackgroundTabsChangeTheBackgroundOnEveryTapAndSparkleOnceInTwoSeconds) {
    auto player = enter();
    player->tap("bg");
    player->wait(0.6f);
    EXPECT_TRUE(scene_->isBgPanelOpen());
    // Marked after the panel has opened, so sounds from the entrance and from opening it are not
    // counted.
    std::size_t mark = player->soundsPlayed().size();
    player->tap("bg3");
    player->wait(0.3f);
    EXPECT_EQ(scene_->getBackgroundSprite()->getTexture(), picture("content/bg/3.jpg"));
    player->tap("bg3");  // unselecting puts it up again
    player->wait(0.3f);
    EXPECT_EQ(scene_->getBackgroundSprite()->getTexture(), picture("content/bg/3.jpg"));
    // The three taps fall at about 0, 0.3 and 0.6 seconds, all within two seconds of the first
    // sparkle, so one sound is expected. The later wait of 2 puts the fourth tap at about 2.9
    // seconds, when a second may play.
    player->tap("bg1");
    player->wait(0.3f);
    EXPECT_EQ(scene_->getBackgroundSprite()->getTexture(), picture("content/bg/1.jpg"));
    // Only the tab of the background that shows is ticked.
    auto ticked = [&](const char* tab) { return player->find<engine::ui::CheckBox>(tab)->isSelected(); };
    EXPECT_TRUE(ticked("bg1"));
    EXPECT_FALSE(ticked("bg2"));
    EXPECT_FALSE(ticked("bg3"));
    auto sparkles = [&] {
        std::vector<std::string> since = player->soundsPlayedSince(mark);
        // rfind with position 0 can match only at the start, which makes it a prefix test. The dot
        // at the end leaves the extension open but keeps out longer names that begin with "magic".
        return std::count_if(since.begin(), since.end(),
                             [](const std::string& path) { return path.rfind("sound/ui/magic.", 0) == 0; });
    };
    EXPECT_EQ(sparkles(), 1);
    player->wait(2);
    player->tap("bg3");
    player->wait(0.1f);
    EXPECT_EQ(sparkles(), 2);
}

TEST_F(PhotoSceneTest, ThePhotoHoldsTheSceneButNoButtonAndFillsTheCard) {
    auto player = enter();
    shoot(*player);
    engine::RenderTexture* photo = scene_->getPhotoTexture();
    ASSERT_NE(photo, nullptr);
    EXPECT_TRUE(scene_->getPhotoPanel()->isVisible());
    EXPECT_TRUE(fs::exists(engine::FileUtils::getInstance()->getWritablePath() + PhotoScene::kPhotoFile));
    engine::Ptr<engine::Image> pixels = photo->newImage();
    ASSERT_NE(pixels, nullptr);
    EXPECT_EQ(pixels->getWidth(), 640);
    EXPECT_EQ(pixels->getHeight(), 960);
    // The model is in it: her middle is not the empty canvas.
    const unsigned char* data = pixels->getData();
    // Four bytes a pixel, row after row: row 480 and column 320 give (480 * 640 + 320) * 4 =
    // 1230080, and the alpha byte is 3 further on. An alpha of 0 would mean that nothing was drawn
    // there.
    std::size_t middle = (static_cast<std::size_t>(480) * 640 + 320) * 4;
    EXPECT_GT(data[middle + 3], 0);
    auto* shown = scene_->getPhotoPanel()->seekByName<engine::Sprite>("RenderSprite");
    ASSERT_NE(shown, nullptr);
    // The card's window is 428 wide and the photo 640, so the scale is 0.66875.
    EXPECT_FLOAT_EQ(shown->getScaleX(), 428.0f / 640);
    // The flag is raised by the shutter and has to be down again once the card stands, or no
    // further photo could be expected.
    EXPECT_FALSE(PhotoScene::isTakingPhoto());
}

// On every screen shape the photo fills the card's window, the card holds every touch, and its Next leads on.
TEST_F(PhotoSceneTest, TheCardFitsThePhotoAndLeadsOnOnEveryScreenShape) {
    // Each pass builds a new player and booth, and enter() points scene_ at the new one. The
    // larger of the two ratios is expected, so that the photo covers the window both ways: at 640
    // by 960 the width gives 0.669 and the height 0.661, and with 0.669 the photo is 642 high for
    // a window of 635.
    for (engine::Size frame :
         {engine::Size{640, 960}, engine::Size{540, 960}, engine::Size{720, 960}, engine::Size{640, 1136}}) {
        SCOPED_TRACE(std::to_string(frame.width) + "x" + std::to_string(frame.height));
        Visit visit;
        visit.frame = frame;
        auto player = enter(visit);
        shoot(*player);
        engine::Size visible = engine::Director::getInstance()->getVisibleSize();
        auto* shown = scene_->getPhotoPanel()->seekByName<engine::Sprite>("RenderSprite");
        ASSERT_NE(shown, nullptr);
        EXPECT_FLOAT_EQ(shown->getScaleX(), std::max(428 / visible.width, 635 / visible.height));
        ASSERT_NE(scene_->getPhotoBlocker(), nullptr);
        EXPECT_GE(scene_->getPhotoBlocker()->getContentSize().width, visible.width);
        EXPECT_GE(scene_->getPhotoBlocker()->getContentSize().height, visible.height);
        // Compared with its earlier value, so the check is that the tap changed nothing, whatever
        // state the panel was in.
        bool barWasOpen = scene_->isBgPanelOpen();
        player->tap("bg");  // beneath the card
        player->step(2);
        EXPECT_EQ(scene_->isBgPanelOpen(), barWasOpen);
        player->tap("photo_next");
        player->wait(0.5f);
        EXPECT_NE(player->find("Button_8"), nullptr);
    }
}

TEST_F(PhotoSceneTest, ATapWithinTheCardsDelayTakesNoSecondPhoto) {
    auto player = enter();
    player->tap(shutterPoint(*player));
    // Holding the first photo by a Ptr keeps it alive. If it were freed, a new texture could be
    // given the same address and the comparison would pass wrongly.
    engine::Ptr<engine::RenderTexture> first = scene_->getPhotoTexture();
    player->tap(shutterPoint(*player));
    EXPECT_EQ(scene_->getPhotoTexture(), first);
    player->wait(kCardStill);
    EXPECT_EQ(scene_->getPhotoTexture(), first);
}

// Taken again while the first card is arriving, the photo leaves one barrier, which the close takes away.
TEST_F(PhotoSceneTest, ASecondPhotoBeforeTheBarrierLeavesOneBarrierAndTheCloseFreesTheScene) {
    auto player = enter();
    player->tap(shutterPoint(*player));
    // Unlike the test before, the card is already up here, so the shutter works again and the
    // barrier of the first photo is still pending when the second photo asks for its own.
    player->wait(kCardUp);
    player->tap(shutterPoint(*player));
    player->wait(kCardStill);
    EXPECT_EQ(blockers(), 1);
    EXPECT_TRUE(scene_->hasPhotoTouchListener());
    player->tap("close_2");
    player->wait(0.2f);
    EXPECT_FALSE(scene_->getPhotoPanel()->isVisible());
    EXPECT_EQ(blockers(), 0);
    EXPECT_FALSE(scene_->hasPhotoTouchListener());
    player->tap("bg");
    player->wait(0.1f);
    EXPECT_TRUE(scene_->isBgPanelOpen());
}

// Next pressed before the barrier was due: the barrier never comes and the decoration bar takes touches.
TEST_F(PhotoSceneTest, LeavingTheCardBeforeItsBarrierKeepsTheSceneTouchable) {
    auto player = enter();
    player->tap(shutterPoint(*player));
    player->wait(kCardUp);
    ASSERT_NE(player->find("photo_next"), nullptr);
    player->tap("photo_next");
    // Counted from the press on Next, this goes well past the moment when the barrier would have
    // come, so its absence means it was cancelled and not merely late.
    player->wait(kCardStill);
    EXPECT_EQ(scene_->getPhotoBlocker(), nullptr);
    EXPECT_FALSE(scene_->hasPhotoTouchListener());
    player->tap("Button_8");
    player->wait(kSwap);
    ASSERT_NE(scene_->getGridView(), nullptr);
    EXPECT_TRUE(scene_->getGridView()->isVisible());
}

// The final card's close still works from the first card, so it can come before the barrier is due: the barrier
// never comes and the bar takes touches again.
TEST_F(PhotoSceneTest, ClosingTheFinalCardBeforeItsBarrierKeepsTheSceneTouchable) {
    auto player = enter();
    openDecoration(*player);
    player->tap("btn_next");
    // The final card follows the permission's answer, so its start is awaited first and the 0.26
    // seconds are counted from there. Waiting from the tap would leave the gap before the barrier
    // to chance.
    ASSERT_TRUE(player->waitUntil([&] { return scene_->getPhotoPanel()->isVisible(); }));
    player->wait(0.26f);  // the card has grown to its size, and its barrier is not due yet
    player->tap("close_2");
    player->wait(kCardStill);
    EXPECT_FALSE(scene_->getPhotoPanel()->isVisible());
    EXPECT_EQ(scene_->getPhotoBlocker(), nullptr);
    EXPECT_FALSE(scene_->hasPhotoTouchListener());
    EXPECT_TRUE(barButtonsWork());
    player->tap("Button_8");
    player->wait(kSwap);
    ASSERT_NE(scene_->getGridView(), nullptr);
    EXPECT_TRUE(scene_->getGridView()->isVisible());
}

// The category buttons and the grid take turns; only a tap above the bar's strip brings the buttons back.
TEST_F(PhotoSceneTest, TheBarSwapsItsButtonsForTheGridAndATapOnThePhotoSwapsThemBack) {
    auto player = enter();
    openDecoration(*player);
    ASSERT_NE(scene_->getGridView(), nullptr);
    EXPECT_FALSE(scene_->getGridView()->isVisible());
    EXPECT_TRUE(player->find("Button_8")->isVisible());
    player->tap("Button_10");
    // Half of kSwap: the bar is still leaving with its old contents, which are exchanged only
    // later in the swap.
    player->wait(0.3f);
    EXPECT_TRUE(player->find("Button_8")->isVisible());  // the bar is still on its way out
    player->wait(kSwap);
    EXPECT_FALSE(player->find("Button_8")->isVisible());
    EXPECT_TRUE(scene_->getGridView()->isVisible());
    engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    player->tap(Vec2{visible.width - 20, 230});  // inside the strip, beside the grid
    player->wait(kSwap);
    EXPECT_TRUE(scene_->getGridView()->isVisible());
    // At a visible height of 960 this is y = 576, well above the strip that y = 230 lies in.
    player->tap(Vec2{visible.width / 2, visible.height * 0.6f});
    player->wait(kSwap);
    EXPECT_TRUE(player->find("Button_8")->isVisible());
    EXPECT_FALSE(scene_->getGridView()->isVisible());
    // With the category buttons back, a tap on the photo has nothing left to swap.
    EXPECT_FALSE(scene_->isPanelSwitchable());
}

// A category's row that runs past the screen comes in from its far end and comes to rest at its first item, also
// when the row before it was left scrolled.
TEST_F(PhotoSceneTest, ACategorysRowComesInFromItsFarEndAndRestsAtItsStart) {
    auto player = enter();
    openDecoration(*player);
    widgets::GridView* grid = scene_->getGridView();
    ASSERT_NE(grid, nullptr);
    engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    for (const char* category : {"Button_10", "Button_9"}) {
        SCOPED_TRACE(category);
        player->tap(category);
        player->wait(kSwap);
        player->step(4);
        // Offset 0 is the row's start and the far end is negative. A maximum of 0 would mean the
        // row fits the screen, and then there would be no slide to check.
        ASSERT_LT(grid->getMaxOffset(), 0);  // the words and the stickers are wider than the screen
        EXPECT_LT(grid->getContentOffset(), 0);
        ASSERT_TRUE(player->waitUntil([&] { return !grid->isAutoScrolling(); }));
        EXPECT_FLOAT_EQ(grid->getContentOffset(), 0);
        // Leaves the row at its far end on purpose, so the next category shows whether it inherits
        // the old offset instead of resting at 0.
        grid->setContentOffset(grid->getMaxOffset());  // the child scrolls to the end and goes back to the buttons
        player->tap(Vec2{visible.width / 2, visible.height * 0.6f});
        player->wait(kSwap);
    }
}

// The layout's own close: the card plays out, then goes with its photo and its barrier.
TEST_F(PhotoSceneTest, TheLayoutsCloseDropsTheCardAndItsPhoto) {
    auto player = enter();
    shoot(*player);
    // The button is made by hand and passed straight to the handler, which goes by the sender's
    // name. The card is then still visible after 0.1 seconds, because its closing animation runs
    // first, and gone after 0.4.
    engine::Ptr<engine::ui::Button> close = engine::ui::Button::create("content/vote/anniu.png");
    close->setName("pubic_close");
    scene_->onButtonClick(close, engine::ui::TouchEventType::Ended);
    player->wait(0.1f);
    EXPECT_TRUE(scene_->getPhotoPanel()->isVisible());
    player->wait(0.3f);
    EXPECT_FALSE(scene_->getPhotoPanel()->isVisible());
    EXPECT_EQ(scene_->getPhotoTexture(), nullptr);
    EXPECT_EQ(scene_->getPhotoBlocker(), nullptr);
    EXPECT_FALSE(scene_->hasPhotoTouchListener());
    player->tap("bg");
    player->step(2);
    EXPECT_TRUE(scene_->isBgPanelOpen());
}

// A second frame replaces the first, so picking 3 and then 5 leaves picture 5, stretched by 640 /
// 460 to the full width. Stickers add up instead: item 1 of Button_9 twice and item 2 of Button_10
// once make three.
TEST_F(PhotoSceneTest, ADecoratedPhotoKeepsOneFrameAndEveryStickerAndItsFinalCardOffersTheSave) {
    auto player = enter();
    openDecoration(*player);
    pick(*player, "Button_8", 3);
    pick(*player, "Button_8", 5);
    engine::Sprite* frame = scene_->getFrameSprite();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->getTexture(), picture("content/photo/biankuang/5.png"));
    EXPECT_FLOAT_EQ(frame->getScaleX(), 640.0f / 460);
    player->tap(Vec2{320, 600});  // the category buttons come back
    player->wait(kSwap);
    pick(*player, "Button_9", 1);
    player->tap(centreOf(scene_->getGridView()->getItemNode(1)));
    player->step(2);
    player->tap(Vec2{320, 600});
    player->wait(kSwap);
    pick(*player, "Button_10", 2);
    int stickers = 0;
    for (const auto& child : scene_->getContentLayer()->getChildren()) {
        stickers += dynamic_cast<widgets::MoveSprite*>(child.get()) != nullptr;
    }
    EXPECT_EQ(stickers, 3);

    // Marked just before Next, so the camera sounds of the first photo stay out of the count.
    std::size_t mark = player->soundsPlayed().size();
    player->tap("btn_next");
    player->wait(kCardStill);
    std::vector<std::string> since = player->soundsPlayedSince(mark);
    EXPECT_EQ(std::count(since.begin(), since.end(), kCameraSound), 2);  // the permission's and the shutter's
    EXPECT_TRUE(scene_->getPhotoPanel()->isVisible());
    ASSERT_NE(player->find("downlow_3"), nullptr);
    EXPECT_TRUE(player->find("downlow_3")->isVisible());
    EXPECT_TRUE(player->find("Button_1")->isVisible());
}

// One icon tapped three times gives three stickers in one place; a drag takes the top one alone and, the sticker
// taking the touch before the area beneath it, leaves the grid up.
TEST_F(PhotoSceneTest, EachStickerIsDraggedOnItsOwnAndADragKeepsTheGrid) {
    auto player = enter();
    openDecoration(*player);
    pick(*player, "Button_9", 2);
    for (int more = 0; more < 2; ++more) {
        player->tap(centreOf(scene_->getGridView()->getItemNode(2)));
        player->step(2);
    }
    std::vector<widgets::MoveSprite*> stickers;
    for (const auto& child : scene_->getContentLayer()->getChildren()) {
        if (auto* sticker = dynamic_cast<widgets::MoveSprite*>(child.get())) stickers.push_back(sticker);
    }
    ASSERT_EQ(stickers.size(), 3u);
    // A copy, not a reference, as it must keep the place where the stickers began after they have
    // been dragged away.
    const Vec2 start = stickers[0]->getPosition();
    for (widgets::MoveSprite* sticker : stickers) EXPECT_EQ(sticker->getPosition(), start);
    // Gives one answer per sticker in child order, oldest first, so the last entry belongs to the
    // newest.
    auto moved = [&] {
        std::vector<bool> away;
        for (widgets::MoveSprite* sticker : stickers) away.push_back(sticker->getPosition() != start);
        return away;
    };

    const Vec2 from = centreOf(stickers[0]);
    player->drag(from, from + Vec2{-150, 200});
    player->wait(kSwap);
    EXPECT_THAT(moved(), ElementsAre(false, false, true));  // the newest lies on top
    EXPECT_TRUE(scene_->getGridView()->isVisible());
    EXPECT_FALSE(player->find("Button_8")->isVisible());
    // Starts from the same point as the first drag. The newest sticker has been carried off, so
    // the touch now finds the second newest, and the oldest stays where it was.
    player->drag(from, from + Vec2{150, 150});
    player->wait(kSwap);
    EXPECT_THAT(moved(), ElementsAre(false, true, true));
    EXPECT_TRUE(scene_->getGridView()->isVisible());
}

// The final photo draws the heroine first, then the stickers and texts, then the frame over them all.
TEST_F(PhotoSceneTest, TheFrameLiesOverTheStickersAndTheyOverTheHeroine) {
    auto player = enter();
    openDecoration(*player);
    pick(*player, "Button_8", 1);
    player->tap(Vec2{320, 600});
    player->wait(kSwap);
    pick(*player, "Button_10", 1);
    engine::Node* content = scene_->getContentLayer();
    // Children are put into drawing order before they are read; until then the list may still show
    // the order in which they were added.
    content->sortAllChildren();
    std::vector<std::string> order;
    for (const auto& child : content->getChildren()) {
        if (child.get() == scene_->getModel()) order.push_back("heroine");
        if (dynamic_cast<widgets::MoveSprite*>(child.get())) order.push_back("text");
        if (child.get() == scene_->getFrameSprite()) order.push_back("frame");
    }
    EXPECT_THAT(order, ElementsAre("heroine", "text", "frame"));
}

TEST_F(PhotoSceneTest, TheFinalPhotoIsSavedToTheAlbumAsAnUprightJpeg) {
    auto player = enter();
    player->tap("bg");
    player->wait(0.6f);
    player->tap("bg3");  // the cafe: a background that differs from top to bottom
    player->wait(0.3f);
    openDecoration(*player);
    // Kept alive so that the final photo cannot reuse its address, which would make the check for
    // a different texture meaningless.
    engine::Ptr<engine::RenderTexture> first = scene_->getPhotoTexture();
    player->tap("btn_next");
    player->wait(kCardStill);
    EXPECT_NE(scene_->getPhotoTexture(), first);
    EXPECT_TRUE(scene_->getPhotoPanel()->isVisible());
    EXPECT_TRUE(player->find("downlow_3")->isVisible());
    EXPECT_TRUE(player->find("Button_1")->isVisible());
    EXPECT_FALSE(player->find("photo_next")->isVisible());
    // The album may hold photos from earlier saves, so the new one is found as the path that is in
    // the second list but not in the first.
    std::vector<fs::path> before = albumPhotos();
    player->tap("downlow_3");
    player->wait(0.2f);
    EXPECT_THAT(alerts_.alerts, ElementsAre("Save Successfully!"));
    std::vector<fs::path> after = albumPhotos();
    ASSERT_EQ(after.size(), before.size() + 1);
    fs::path saved = *std::find_if(after.begin(), after.end(), [&](const fs::path& path) {
        return std::find(before.begin(), before.end(), path) == before.end();
    });
    EXPECT_EQ(saved.extension(), ".jpg");
    engine::Ptr<engine::Image> jpeg = engine::Image::load(saved.string());
    engine::Ptr<engine::Image> upright = scene_->getPhotoTexture()->newImage();
    ASSERT_NE(jpeg, nullptr);
    ASSERT_EQ(jpeg->getWidth(), upright->getWidth());
    ASSERT_EQ(jpeg->getHeight(), upright->getHeight());
    // Row for row like the photo: a picture upside down would differ by far more than the JPEG's loss.
    auto rowsDiffer = [&](int row) {
        long difference = 0;
        for (int x = 0; x < jpeg->getWidth(); ++x) {
            engine::Color4B saved = jpeg->getPixel(x, row), taken = upright->getPixel(x, row);
            difference += std::abs(saved.r - taken.r) + std::abs(saved.g - taken.g) + std::abs(saved.b - taken.b);
        }
        return difference / (jpeg->getWidth() * 3);
    };
    // The rows lie in pairs roughly mirrored about the middle, 40 with 920 and 300 with 700, so a
    // flipped picture would set unlike parts of the cafe against each other.
    for (int row : {40, 300, 700, 920}) EXPECT_LT(rowsDiffer(row), 12) << "row " << row;
}

TEST_F(PhotoSceneTest, AnUnwritableAlbumSaysSoAndPlayGoesOn) {
    auto player = enter();
    openDecoration(*player);
    fs::remove_all(album());
    // A plain file now has the album's name, so no folder can be made there and the save must
    // fail. The temporary stream closes at the end of the statement, which puts the file in place
    // before the save.
    std::ofstream(album().string()) << "in the way";
    player->tap("btn_next");
    player->wait(kCardStill);
    player->tap("downlow_3");
    player->wait(0.2f);
    // Removed before the checks, so that later tests find the path free whatever the outcome here.
    fs::remove(album());
    EXPECT_THAT(alerts_.alerts, ElementsAre("Save Failed!"));
    EXPECT_FALSE(PhotoScene::isSavingPhoto());
    player->tap("close_2");
    player->wait(0.2f);
    EXPECT_FALSE(scene_->getPhotoPanel()->isVisible());
    EXPECT_TRUE(barButtonsWork());
}

TEST_F(PhotoSceneTest, TheFinalCardsMapButtonGoesToTheMap) {
    auto player = enter();
    openDecoration(*player);
    player->tap("btn_next");
    player->wait(kCardStill);
    // The map reached here is the bare scene registered in SetUp, and its name is the sign of
    // arrival.
    player->tap("Button_1");
    EXPECT_TRUE(player->waitUntil([&] {
        engine::Scene* running = player->runningScene();
        return running && running->getName() == "map";
    }));
}

TEST_F(PhotoSceneTest, ARefusedPermissionTakesNoPhotoAndFreesTheBar) {
    auto player = enter();
    openDecoration(*player);
    engine::Ptr<engine::RenderTexture> first = scene_->getPhotoTexture();
    auto answer = askAndHoldTheAnswer();
    ASSERT_TRUE(answer);
    // While the question is open the bar is locked, so a second press cannot ask again. The
    // refusal has to unlock it, just as closing the final card does.
    EXPECT_FALSE(barButtonsWork());
    player->step(2);
    answer(1, false);
    player->wait(0.2f);
    EXPECT_EQ(scene_->getPhotoTexture(), first);
    EXPECT_FALSE(scene_->getPhotoPanel()->isVisible());
    EXPECT_TRUE(barButtonsWork());
    player->tap("btn_next");  // asked again, and this time granted by the desktop
    player->wait(kCardStill);
    EXPECT_NE(scene_->getPhotoTexture(), first);
    EXPECT_TRUE(scene_->getPhotoPanel()->isVisible());
}

TEST_F(PhotoSceneTest, AnAnswerAfterTheBoothHasGoneReachesNobody) {
    auto player = enter();
    openDecoration(*player);
    auto answer = askAndHoldTheAnswer();
    ASSERT_TRUE(answer);
    // The booth is replaced while its permission question is still open, and the half second after
    // the map's arrival lets it be destroyed. Its callback therefore outlives it and must notice
    // that before touching the scene.
    navigation::SceneEnterController::getInstance()->enterMapScene();
    ASSERT_TRUE(
        player->waitUntil([&] { return player->runningScene() && player->runningScene()->getName() == "map"; }));
    player->wait(0.5f);
    // Marked once the map has settled, so any sound after the answer could only come from the late
    // callback. A grant would normally bring the camera sound.
    std::size_t mark = player->soundsPlayed().size();
    answer(1, true);
    player->wait(0.2f);
    EXPECT_THAT(player->soundsPlayedSince(mark), ::testing::IsEmpty());
    EXPECT_FALSE(PhotoScene::isTakingPhoto());
}

TEST_F(PhotoSceneTest, ABoothGoneBeforeItsCardLeavesTheShutterFree) {
    auto player = enter();
    player->tap(shutterPoint(*player));
    ASSERT_TRUE(PhotoScene::isTakingPhoto());
    // The weak pointer goes null when the booth is destroyed, which proves that it is gone and not
    // just out of sight. The flag is static and outlives the scene, so a booth that leaves before
    // its card has to lower it itself; otherwise the next one would find the shutter still taken.
    engine::WeakPtr<PhotoScene> booth(scene_);
    engine::Director::getInstance()->replaceScene(engine::Scene::create());
    player->step(6);
    ASSERT_EQ(booth.get(), nullptr);
    EXPECT_FALSE(PhotoScene::isTakingPhoto());
}

// Steps that find nothing to work on do nothing.
TEST_F(PhotoSceneTest, StepsWithoutTheirObjectsAreSkipped) {
    auto player = enter();
    engine::Ptr<engine::ui::Button> stray = engine::ui::Button::create("content/vote/anniu.png");
    stray->setName("Button_9");
    scene_->onButtonClick(stray, engine::ui::TouchEventType::Ended);  // before the decoration bar
    EXPECT_EQ(scene_->getGridView(), nullptr);
    scene_->playBgChange("any", 1);  // no layer sprites
    // Effect 1 exists, as the named effect test shows; 0, 7 and -1 have to be turned away without
    // leaving an entry under the name.
    for (int index : {0, 7, -1}) {
        scene_->playParticleSystem("wrong", index);
        EXPECT_TRUE(scene_->getPlayingParticles().empty()) << index;
    }
    // No category is open yet, so the item click has no frame to put up.
    scene_->itemClick(nullptr, 1);
    EXPECT_EQ(scene_->getFrameSprite(), nullptr);
}

// Without its layouts, model and pictures the booth still comes up; a photo with no card to show it frees the shutter.
TEST_F(PhotoSceneTest, OnAnEmptyPackThePhotoStepsSkipWhatIsMissing) {
    // Declared before the player, so the folder is deleted after the player has been destroyed.
    // The booth is built directly and not by enter(), which would set up clothes and search paths.
    support::TempFolder empty;
    Player::Options options;
    options.contentFolder = empty.path();
    options.firstScene = [] { return PhotoScene::scene(); };
    Player player(options);
    scene_ = player.waitFor<PhotoScene>();
    ASSERT_NE(scene_, nullptr);
    EXPECT_EQ(scene_->getModel(), nullptr);
    EXPECT_EQ(scene_->getPhotoPanel(), nullptr);
    scene_->takePhoto();
    // The photo itself is taken even without a panel. The flag stays up until the delayed card
    // step runs, finds no card and lowers it.
    EXPECT_TRUE(PhotoScene::isTakingPhoto());
    player.wait(0.2f);
    EXPECT_FALSE(PhotoScene::isTakingPhoto());
    scene_->saveToPhotoAlbum(scene_->getPhotoTexture());
    player.step(2);
    EXPECT_FALSE(PhotoScene::isSavingPhoto());
    scene_->setButtonVisible(false);
    player.wait(0.5f);
    scene_->itemClick(nullptr, 1);
    scene_->setBtnTouchEnable(false);
    player.pressBack();
    player.step(2);
    // After all these steps, the back key included, the same booth must still be the one in play.
    EXPECT_EQ(player.waitFor<PhotoScene>(0), scene_);
}

// The name is the key and the number picks the effect. A second call under a name that is playing
// removes its entry instead of starting another, so "stars" is counted once and then not at all.
TEST_F(PhotoSceneTest, ANamedEffectPlaysOnTheFirstCallAndStopsOnTheSecond) {
    auto player = enter();
    scene_->playParticleSystem("stars", 1);
    ASSERT_EQ(scene_->getPlayingParticles().count("stars"), 1u);
    engine::Node* stars = scene_->getPlayingParticles().at("stars");
    EXPECT_EQ(stars->getParent(), scene_->getContentLayer());
    scene_->playParticleSystem("stars", 1);
    EXPECT_EQ(scene_->getPlayingParticles().count("stars"), 0u);
}

// The puzzle that the booth can open over itself: its layout steps aside, and comes back with Next when the sheet is
// done and the puzzle has gone.
TEST_F(PhotoSceneTest, TheMusicPuzzleTakesTheLayoutsPlaceUntilItIsSolved) {
    auto player = enter();
    std::size_t mark = player->soundsPlayed().size();
    scene_->enterAction();
    player->wait(0.5f);
    // Held by a Ptr because the puzzle removes itself when solved, and the last check still asks
    // it for its parent.
    engine::Ptr<scenes::MusicLayer> puzzle(player->waitFor<scenes::MusicLayer>());
    ASSERT_NE(puzzle, nullptr);
    EXPECT_EQ(puzzle->getParent(), scene_->getContentLayer());
    EXPECT_FLOAT_EQ(puzzle->getScale(), 1.0f);
    EXPECT_FALSE(scene_->getLayoutRoot()->isVisible());
    EXPECT_THAT(player->soundsPlayedSince(mark), Contains("sound/music/musicUp.mp3"));

    // A piece put in its spot leaves the list, so the first item is always the next one to place
    // and an empty list ends the loop. The item's tag names its spot.
    while (engine::Node* item = puzzle->getPieceList()->getItem(0)) {
        engine::Node* spot = puzzle->getSpot(item->getTag());
        ASSERT_NE(spot, nullptr);
        widgets_test::Fingers fingers(*player);
        fingers.down(0, centreOf(item));
        // A piece is lifted only after being held for kHoldToLift; the extra 0.05 seconds make
        // sure of it before the finger moves.
        player->wait(scenes::MusicLayer::kHoldToLift + 0.05f);
        fingers.move(0, centreOf(spot));
        fingers.up(0, centreOf(spot));
    }
    // The layout is back as soon as the last piece is placed, while the puzzle itself still needs
    // kShrinkSeconds to leave its parent.
    EXPECT_TRUE(scene_->getLayoutRoot()->isVisible());
    EXPECT_THAT(player->soundsPlayedSince(mark), Contains("sound/music/musicDown.mp3"));
    navigation::UIButtonLayer* bar = scene_->getButtonBar();
    EXPECT_TRUE(bar->findViewByName<engine::ui::Widget>(bar->getRootNode(), "btn_next")->isVisible());
    player->wait(scenes::MusicLayer::kShrinkSeconds + 0.1f);
    EXPECT_EQ(puzzle->getParent(), nullptr);
}

TEST_F(PhotoSceneTest, TheBackKeyAsksBeforeTheMapUnlessTheMoreGamesPageIsOpen) {
    // Each pass has its own player. The first leaves a dialog open, so the second, which expects
    // none, also relies on that dialog having gone with its player.
    for (bool moreGames : {false, true}) {
        SCOPED_TRACE(moreGames);
        Visit visit;
        visit.moreGames = moreGames;
        auto player = enter(visit);
        player->pressBack();
        player->wait(0.5f);
        EXPECT_EQ(framework::PopDialog::getOpenDialog() != nullptr, !moreGames);
    }
}

}  // namespace
