#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "../makeup/MakeUpPlay.h"
#include "../spa/SpaPlay.h"
#include "engine/animation/AtlasPage.h"
#include "engine/animation/AtlasRegion.h"
#include "engine/animation/RegionAttachment.h"
#include "engine/animation/SkeletonNode.h"
#include "engine/animation/Slot.h"
#include "engine/core/FileUtils.h"
#include "engine/core/UserDefault.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "navigation/RouteTable.h"
#include "platform/system/InGameOverlay.h"
#include "platform/system/QUVInternalLibManager.h"
#include "scenes/dress/DressUpScene.h"
#include "scenes/hair/HairScene.h"
#include "scenes/home/HomeScene.h"
#include "scenes/makeup/CafeEnding.h"
#include "scenes/makeup/MakeUpScene.h"
#include "scenes/map/MapScene.h"
#include "scenes/photo/PhotoScene.h"
#include "scenes/story/StoryScene.h"
#include "scenes/vote/VotingScene.h"
#include "state/GameData.h"
#include "support/RunWatch.h"
#include "widgets/grid/GridView.h"
#include "widgets/sprites/MoveSprite.h"

// The whole story as a child plays it on a first launch, by touch alone, on the real pack with the real desktop Java
// part: the splash, the home screen, the story pages, then each point of the map in turn (the spa, the make-up
// table, the hair and the outfit, the photo booth, the show), each back to the map, which opens one point more.
// A step that cannot go on fails the running test.
class StoryRoad : public SpaHands {
public:
    static constexpr float kSplash = 8;
    static constexpr float kLoading = 6;
    static constexpr float kMapHoldsThePointsBack = 8.5f;  // on its first visit of a run
    static constexpr float kMapSettles = 2;
    static constexpr float kGuideCloses = 1;
    static constexpr float kCombing = 2.5f;
    static constexpr float kDressUpEntrance = 4.1f;
    static constexpr float kDrawerIn = 1.5f;
    static constexpr float kGuideUp = 1.2f;
    static constexpr float kDialogIn = 1.2f;
    static constexpr float kShowStepAtMost = 30;
    static constexpr float kCardStill = 0.5f;
    static constexpr float kPanelSwap = 0.6f;

    // The game from its first launch, in a fresh data folder, on the player's options with the game's frame.
    void launch(support::Player::Options options = {}) {
        options.designSize = {640, 960};
        options.application = [this] { return launchTheGame(); };
        options.windowOpen = [] { MakeUpPlay::startTheJavaPart(true); };  // as the desktop starts it
        player = std::make_unique<support::Player>(options);
        fingers = std::make_unique<widgets_test::Fingers>(*player);
        ASSERT_EQ(platform::JavaVmHost::finishStart(), "");
    }

    // Tears the game down, and the state it leaves behind it.
    void end() {
        state::GameData::getInstance()->setMakesprite(nullptr);
        fingers.reset();
        player.reset();
        navigation::RouteTable::clear();
    }

    // The points of the map after the story pages, each played to its end and back on the map.
    void playEveryPoint() {
        playTheSpa();
        backOnTheMap(2);
        playTheMakeUp();
        backOnTheMap(3);
        playTheHair();
        playTheDressUp();
        backOnTheMap(4);
        playThePhotoBooth();
        backOnTheMap(5);
        playTheShow();
        backOnTheMap(1);
    }

    // From the splash through the home screen's play button and the three story pages to the map.
    void reachTheMap() {
        ASSERT_TRUE(player->waitFor<scenes::HomeScene>(kSplash));
        player->wait(1);
        player->tap("play");
        for (int page = 0; page < 3; ++page) {
            ASSERT_TRUE(player->waitFor<scenes::StoryScene>(kLoading));
            player->wait(1.2f);
            player->tap("skip");
        }
        ASSERT_TRUE(player->waitFor<scenes::MapScene>(kLoading));
        player->wait(kMapHoldsThePointsBack);
    }

    static bool done(int level) {
        return engine::UserDefault::getInstance()->getBoolForKey(("MAP_LEVEL_" + std::to_string(level)).c_str(), false);
    }

    // Back on the map, nothing of the step left sounding, and the next point open to a touch.
    void backOnTheMap(int nextPoint) {
        ASSERT_TRUE(player->waitFor<scenes::MapScene>(12));
        player->wait(kMapSettles);
        EXPECT_EQ(player->loopingEffects(), std::vector<std::string>{}) << "looped sounds left on the map";
        // Now and then the map asks for a rating; "not now" twice lets her play on.
        while (player->find("popup")) {
            player->tap("btn_notnow");
            player->wait(kDialogIn);
        }
        auto* point = player->find<engine::ui::Button>("map_point_" + std::to_string(nextPoint));
        ASSERT_TRUE(point);
        EXPECT_TRUE(point->isEnabled());
    }

    // The spa's shortest road to its end: the fruit game frees the brush and the mask sets on the face.
    void playTheSpa() {
        player->tap("map_point_1");
        spa = player->waitFor<scenes::SpaScene>(12);
        ASSERT_TRUE(spa);
        waitForTheTray();
        winMiniGame();
        spreadMask(scenes::SpaScene::kMaskStrokesToFinish + 10);
        player->wait(scenes::SpaScene::kMaskSeconds + 0.5f);
        player->tap("btn_next");
    }

    // Both trays: the four preparation tools, then a lipstick, the last page and Next; the café sends her back.
    void playTheMakeUp() {
        player->tap("map_point_2");
        makeUp.stage = player.get();
        makeUp.scene = player->waitFor<scenes::MakeUpScene>(12);
        ASSERT_TRUE(makeUp.scene);
        player->wait(MakeUpPlay::kEntrance);
        makeUp.closeGuide();
        makeUp.startMakeUp();
        makeUp.use(7, 3, {251, 360});
        makeUp.turnTo(scenes::MakeUpScene::kLastPage);
        makeUp.pressNext();
        ASSERT_TRUE(player->waitUntil([&] { return player->find(scenes::CafeEnding::kButtonName) != nullptr; }));
        EXPECT_TRUE(state::GameData::getInstance()->getMakesprite());
        player->wait(1);
        player->tap(scenes::CafeEnding::kButtonName);
    }

    // A style from the box, the comb through it until it is done, and Next on to the outfit.
    void playTheHair() {
        player->tap("map_point_3");
        ASSERT_TRUE(player->waitFor<scenes::HairScene>(12));
        player->wait(kGuideCloses);
        player->tap("guide_close");
        player->wait(kGuideCloses);
        player->tap("hair2");
        player->wait(scenes::HairScene::kCombSlideSeconds + 0.2f);
        auto* comb = player->find<widgets::MoveSprite>("comb");
        auto* hair = player->find<engine::Sprite>("hair");
        ASSERT_TRUE(comb && hair);
        player->drag(centreOf(comb), centreOf(hair), kCombing);
        player->tap("btn_next");
    }

    // One top from the drawer, then Next.
    void playTheDressUp() {
        auto* dressUp = player->waitFor<scenes::DressUpScene>(12);
        ASSERT_TRUE(dressUp);
        player->wait(kDressUpEntrance);
        player->tap("top");
        player->wait(kDrawerIn);
        engine::Node* cell = dressUp->getGridView() ? dressUp->getGridView()->getItemNode(2) : nullptr;
        ASSERT_TRUE(cell);
        player->tap(centreOf(cell));
        player->wait(1);
        EXPECT_EQ(state::GameData::getInstance()->getDressDataByName("top"), 2);
        player->tap("btn_next");
    }

    // A photo, a frame and a sticker on it, the final photo through the permission, saved to the album, and the
    // card's map button.
    void playThePhotoBooth() {
        player->tap("map_point_4");
        auto* booth = player->waitFor<scenes::PhotoScene>(12);
        ASSERT_TRUE(booth);
        player->wait(kGuideUp);
        player->tap("guide_close");
        player->wait(kGuideCloses);
        EXPECT_TRUE(done(5)) << "the booth counts as soon as she is in";
        wearsWhatSheChose(booth->getModel(), "model/makeup");
        engine::Node* shutter = player->find("btn_photo");
        ASSERT_TRUE(shutter);
        player->tap(shutter->convertToWorldSpace({shutter->getContentSize().width / 2, 12}));
        player->wait(kCardStill);
        player->tap("photo_next");
        player->wait(kCardStill);
        for (auto [category, item] : {std::pair{"Button_8", 2}, std::pair{"Button_9", 4}}) {
            player->tap(category);
            player->wait(kPanelSwap);
            engine::Node* cell = booth->getGridView() ? booth->getGridView()->getItemNode(item) : nullptr;
            ASSERT_TRUE(cell) << category;
            player->tap(centreOf(cell));
            player->tap(engine::Vec2{320, 640});  // the category buttons come back
            player->wait(kPanelSwap);
        }
        ASSERT_TRUE(booth->getFrameSprite());
        std::size_t photos = albumPhotos();
        player->tap("btn_next");
        player->wait(kCardStill);
        player->tap("downlow_3");
        player->wait(kCardStill);
        EXPECT_EQ(albumPhotos(), photos + 1);
        // The system's word on the save holds every touch until she closes it.
        auto* alert = player->waitFor<platform::InGameOverlay>(2);
        ASSERT_TRUE(alert);
        EXPECT_TRUE(showsPicture(alert->getPanel(), "desktop/words/Save Successfully!.png")) << "in words she can see";
        player->tap(centreOf(alert->getCloseButton()));
        player->wait(kGuideCloses);
        player->tap("Button_1");
    }

    // The show: the compere's welcome, five votes, the ranking, and the story's last picture, which ends it.
    void playTheShow() {
        player->tap("map_point_5");
        auto* show = player->waitFor<scenes::VotingScene>(12);
        ASSERT_TRUE(show);
        wearsWhatSheChose(show->getModel(), "dress/modle/makeup");
        player->wait(kGuideUp);
        player->tap("guide_close");
        tapWhenOffered(scenes::VotingScene::kGoOnName);
        for (int vote = 0; vote < scenes::VotingScene::kVotes; ++vote)
            tapWhenOffered(vote % 2 ? "Button_2" : "Button_1");
        tapWhenOffered(scenes::VotingScene::kStoryCloseName);
    }

    static bool showsPicture(engine::Node* parent, const std::string& picture) {
        engine::Texture2D* wanted = engine::Director::getInstance()->getTextureCache()->addImage(picture);
        for (const auto& child : parent->getChildren()) {
            auto* sprite = dynamic_cast<engine::Sprite*>(child.get());
            if (sprite && wanted && sprite->getTexture() == wanted) return true;
        }
        return false;
    }

    // The top and the hair picked in the hair and dress-up steps, and the face painted at the make-up table.
    static void wearsWhatSheChose(engine::SkeletonNode* model, const std::string& makeUpSlot) {
        ASSERT_TRUE(model);
        auto* cache = engine::Director::getInstance()->getTextureCache();
        auto shows = [&](const std::string& slot, const std::string& picture) {
            auto* region = dynamic_cast<engine::RegionAttachment*>(model->findSlot(slot)->getAttachment());
            return region && region->getRegion()->page->texture.get() == cache->addImage(picture);
        };
        EXPECT_TRUE(shows("top", "content/dress_big/top/2.png"));
        EXPECT_TRUE(shows("hair", "content/dress_big/hair/2.png"));
        ASSERT_TRUE(model->findSlot(makeUpSlot));
        EXPECT_EQ(model->findSlot(makeUpSlot)->getAlpha(), 1.0f) << "her make-up";
        EXPECT_EQ(model->findSlot("dress")->getAlpha(), 0.0f);
    }

    // Waits until the button has grown in and takes touches, then taps it, as a child waits for it.
    void tapWhenOffered(const std::string& name) {
        auto offered = [&] {
            auto* button = player->find<engine::ui::Button>(name);
            return button && button->isTouchEnabled() && button->isVisible() && button->getScale() >= 1.0f;
        };
        ASSERT_TRUE(player->waitUntil(offered, kShowStepAtMost)) << name << " never offered";
        player->tap(name);
    }

    static std::size_t albumPhotos() {
        std::filesystem::path album =
            std::filesystem::path(platform::QUVInternalLibManager::getInstance()->getSDCardPath()) /
            scenes::PhotoScene::kAlbum;
        if (!std::filesystem::is_directory(album)) return 0;
        return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(album), {}));
    }

    MakeUpPlay makeUp;
    // Every load that found nothing in the pack.
    std::vector<std::string> misses;

private:
    // The game from its first launch, in a fresh data folder (its Java part starts once the window is open); every
    // load that finds nothing in the pack is written down.
    std::unique_ptr<engine::Application> launchTheGame() {
        engine::FileUtils::getInstance()->setMissObserver([this](const std::string& name) { misses.push_back(name); });
        return support::launchTheGameAfresh();
    }
};
