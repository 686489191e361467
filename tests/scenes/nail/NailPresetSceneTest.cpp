/*
 * Runs the hand scene in a headless-style player and checks what it shows and where it leads. The
 * fixture registers a map holding only a marker, starts the scene as the player's first one and
 * keeps a plain pointer to it. Tests then touch nails by their places on the armature or call the
 * scene's handlers directly, and read the outcome from the nail displays, the guides in the UI
 * layer and the sounds played. The scene shares its fingers through the NailController singleton,
 * and dialogs, routes and the more-games flag are global too, so TearDown resets those three for
 * the next test.
 */
#include "scenes/nail/NailPresetScene.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "../ShellPack.h"
#include "engine/animation/Armature.h"
#include "engine/animation/ArmatureBone.h"
#include "engine/animation/ArmatureDataManager.h"
#include "engine/core/FileUtils.h"
#include "engine/core/UserDefault.h"
#include "engine/graphics/ClippingNode.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "framework/dialogs/PopDialog.h"
#include "framework/helpers/BoneDisplays.h"
#include "framework/helpers/CMVisibleRect.h"
#include "navigation/RouteTable.h"
#include "navigation/loading/LoadingScene.h"
#include "scenes/nail/FingerLayer.h"
#include "scenes/nail/NailController.h"
#include "scenes/nail/NailDesignLayer.h"
#include "state/GameData.h"
#include "support/Player.h"
#include "support/TempFolder.h"
#include "widgets/Fingers.h"
#include "widgets/grid/GridView.h"
#include "widgets/grid/IAPAdapterExt.h"

using engine::Vec2;
using navigation::Route;
using navigation::RouteTable;
using scenes::FingerLayer;
using scenes::NailController;
using scenes::NailPresetScene;
using support::Player;

namespace {

constexpr const char* kMapMarker = "map";
constexpr const char* kTapSound = "sound/ui/button_common2.mp3";

// Some tests call TearDown and SetUp inside a loop to get a new scene for each case, so the two
// must work repeatedly within one test.
class NailPresetSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The map is nothing but a named node, so a test knows that the map has come when it finds
        // that name.
        RouteTable::set(Route::Map, [] {
            engine::Scene* map = engine::Scene::create();
            engine::Node* marker = engine::Node::create();
            marker->setName(kMapMarker);
            map->addChild(marker);
            return map;
        });
        Player::Options options;
        options.designSize = {640, 960};
        options.firstScene = [this] {
            auto* files = engine::FileUtils::getInstance();
            // The test's own folder comes first, ahead of the pack's folders, so that files
            // written there during a test can be found by relative path.
            files->setSearchPaths({own.path(), "ui", "content", "studio", "sound", "particle"});
            // Set before the scene is built, because layout positions are worked out from the
            // visible rectangle.
            framework::CMVisibleRect::setupVisibleRect(640, 960);
            return NailPresetScene::scene();
        };
        player = std::make_unique<Player>(options);
        ASSERT_TRUE(player->isReady());
        fingers = std::make_unique<widgets_test::Fingers>(*player);
        scene = player->waitFor<NailPresetScene>();
        ASSERT_TRUE(scene);
        player->step();
    }

    void TearDown() override {
        framework::PopDialog::clearDialog();
        // Fingers was built on a reference to the player, so it has to go before the player does.
        fingers.reset();
        player.reset();
        RouteTable::clear();
        // GameData is a singleton that outlives the player; a flag left on would keep the back key
        // from asking in a later test.
        state::GameData::getInstance()->setonMoreGame(false);
    }

    // One name serves two things: the nail's bone in the armature and its touch area in the UI
    // layer.
    static std::string nail(int n) { return "f_nail_" + std::to_string(n); }
    static std::string tip(int n) { return "nail_tips_" + std::to_string(n); }

    // Null when the bone is missing or shows something other than a sprite. Tests compare the
    // sprite's texture to learn which render a nail carries.
    engine::Sprite* display(int n) const {
        engine::ArmatureBone* bone = scene->getHandArmature()->getBone(nail(n));
        return bone ? dynamic_cast<engine::Sprite*>(bone->getDisplayRenderNode()) : nullptr;
    }
    bool hasTip(int n) const { return scene->getUILayer()->getChildByName(tip(n)) != nullptr; }
    // The nails that still have their guide, in rising order, so that the result can be compared
    // with a plain list.
    std::vector<int> tips() const {
        std::vector<int> left;
        for (int n = 1; n <= 5; ++n) {
            if (hasTip(n)) left.push_back(n);
        }
        return left;
    }
    // The size of a finger's render: its nail layer's.
    static engine::Size rendered() {
        // Needs a living scene, since the controller's fingers are gone once the scene has left.
        return NailController::getInstance()
            ->getFingerLayerByType(FingerLayer::Middle)
            ->getNailLayer()
            ->getContentSize();
    }
    // The middle of the nail's touch area, in world points.
    Vec2 nailMiddle(int n) const {
        engine::Node* area = scene->getUILayer()->getChildByName(nail(n));
        // A missing area gives a point off the screen, so a touch there hits no nail and the test
        // fails on its own checks instead of crashing.
        return area ? area->getPosition() : Vec2{-100, -100};
    }
    // Counts the panels really attached to the UI layer. getDesignPanel gives only one pointer and
    // could not reveal a second panel.
    std::size_t panels() const {
        std::size_t count = 0;
        for (const auto& child : scene->getUILayer()->getChildren()) {
            count += dynamic_cast<scenes::NailDesignLayer*>(child.get()) != nullptr;
        }
        return count;
    }
    // Counts over the whole life of the player, not from a mark, and compares the full path
    // exactly.
    int timesPlayed(const std::string& sound) const {
        const auto& played = player->soundsPlayed();
        return static_cast<int>(std::count(played.begin(), played.end(), sound));
    }

    support::TempFolder own;
    std::unique_ptr<Player> player;
    std::unique_ptr<widgets_test::Fingers> fingers;
    // Not owned here: it dangles once a test replaces the scene, so such tests watch the scene
    // through a WeakPtr or stop using it.
    NailPresetScene* scene = nullptr;
};

// The hand shows finger 2's design upright on all five nails, each nail pulsing under its guide, and the
// guides and the touch areas stand on the nails themselves.
TEST_F(NailPresetSceneTest, TheHandStartsWithTheMiddleFingersDesignOnEveryNailUnderFiveGuides) {
    ASSERT_TRUE(scene->getHandArmature());
    EXPECT_EQ(scene->getName(), "NailPreset");
    EXPECT_EQ(scene->getFormIndex(), 1);
    EXPECT_EQ(scene->getLengthIndex(), 1);
    ASSERT_TRUE(display(3));
    // All five nails are compared with this one texture by pointer, which proves a shared render
    // and not just equal pictures.
    engine::Texture2D* first = display(3)->getTexture();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->getContentSize(), rendered()) << "a finger's render";
    for (int n = 1; n <= 5; ++n) {
        SCOPED_TRACE(n);
        engine::Sprite* nailDisplay = display(n);
        ASSERT_TRUE(nailDisplay);
        EXPECT_EQ(nailDisplay->getTexture(), first) << "one render on every nail";
        EXPECT_TRUE(nailDisplay->isFlippedY()) << "the render is upside down";
        auto* guide = dynamic_cast<engine::Sprite*>(scene->getUILayer()->getChildByName(tip(n)));
        ASSERT_TRUE(guide);
        EXPECT_GT(guide->getNumberOfRunningActions(), 0u);
        Vec2 centre = framework::BoneDisplays::displayCentreInWorld(*scene->getHandArmature()->getBone(nail(n)));
        EXPECT_EQ(nailMiddle(n), centre);
        // Nail 1's guide sits 10 points further left than the others. With a centre at (300, 700)
        // it stands at (290, 680), any other guide at (300, 680).
        Vec2 offset = n == 1 ? Vec2{-10, -20} : Vec2{0, -20};
        EXPECT_EQ(guide->getPosition(), centre + offset);
        // The guide outlines its nail: between 0.8 and 1.05 of the nail's width on the hand, never the canvas's.
        engine::Node* area = scene->getUILayer()->getChildByName(nail(n));
        float nailWidth = area->getContentSize().width * area->getScaleX();
        float guideWidth = guide->getContentSize().width * guide->getScaleX();
        // The extra point on either side allows for rounding: a nail 50 points wide accepts a
        // guide from 39 to 53.5.
        EXPECT_GE(guideWidth, 0.8f * nailWidth - 1);
        EXPECT_LE(guideWidth, 1.05f * nailWidth + 1);
    }
    // Finger 2's nail on the hand is where the armature puts that bone: over the hand, not at its origin.
    EXPECT_GT(nailMiddle(3).y, 600);
    EXPECT_EQ(timesPlayed("sound/tools/slide_in_2.mp3"), 1);
    scene->onEnterTransitionDidFinish();
    EXPECT_EQ(timesPlayed("sound/tools/slide_in_2.mp3"), 1) << "the entrance plays once per scene";
}

// A nail opens on release; the panel is that finger's, and only the tapped nail loses its guide.
TEST_F(NailPresetSceneTest, ATappedNailLosesItsGuideAndOpensItsFingersPanel) {
    fingers->down(1, nailMiddle(4));
    player->step();
    EXPECT_EQ(panels(), 0u) << "a touch that only begins opens nothing";
    // The cancel ends the touch without a release, so the nail must stay closed and keep its guide
    // for the tap that follows.
    fingers->cancel(1, nailMiddle(4));
    player->step();
    EXPECT_EQ(panels(), 0u) << "nor one that is cancelled";
    EXPECT_EQ(tips().size(), 5u);

    std::size_t mark = player->soundsPlayed().size();
    player->tap(nailMiddle(3));
    player->step();
    ASSERT_EQ(panels(), 1u);
    auto* panel = dynamic_cast<scenes::NailDesignLayer*>(scene->getDesignPanel());
    ASSERT_TRUE(panel);
    // Finger types count from 0 and nails from 1, so nail 3 belongs to Middle, whose value is 2.
    EXPECT_EQ(panel->getFingerType(), FingerLayer::Middle);
    EXPECT_EQ(panel->getLocalZOrder(), 120);
    EXPECT_EQ(tips(), (std::vector<int>{1, 2, 4, 5}));
    EXPECT_THAT(player->soundsPlayedSince(mark), ::testing::Contains(kTapSound));
}

// Two fingers on two nails: the first release opens a panel, the second is dropped while that panel stands.
TEST_F(NailPresetSceneTest, ASecondNailReleasedWhileAPanelIsOpenIsIgnored) {
    // Both touches begin while no panel is open, so the second nail has already taken its touch
    // when the first release opens the panel.
    fingers->down(1, nailMiddle(2));
    fingers->down(2, nailMiddle(5));
    player->step();
    fingers->up(1, nailMiddle(2));
    player->step();
    fingers->up(2, nailMiddle(5));
    player->step();
    EXPECT_EQ(panels(), 1u);
    ASSERT_TRUE(scene->getDesignPanel());
    EXPECT_EQ(dynamic_cast<scenes::NailDesignLayer*>(scene->getDesignPanel())->getFingerType(), FingerLayer::Index);
    EXPECT_TRUE(hasTip(5));
    // The panel holds the controller's own finger layer as a child, not a copy, so work done in
    // the panel is done on the shared finger.
    EXPECT_EQ(NailController::getInstance()->getFingerLayerByType(FingerLayer::Index)->getParent(),
              scene->getDesignPanel());

    // The node has no parent to hold it, so the Ptr keeps it alive for the call. uiClick is given
    // only its name to go by.
    engine::Ptr<engine::Node> next = engine::Node::create();
    next->setName("next");
    scene->uiClick(next, engine::ui::TouchEventType::Ended);
    EXPECT_EQ(panels(), 1u) << "the uncalled next opens no second panel either";
}

// The uncalled "btn_next" leaves a second later, unless the scene has gone by then.
TEST_F(NailPresetSceneTest, TheDelayedLeaveDiesWithTheScene) {
    for (bool leaveFirst : {false, true}) {
        SCOPED_TRACE(leaveFirst);
        // The framework has already run SetUp once, so each pass first takes down the scene it
        // finds.
        TearDown();
        SetUp();
        // Set again in each pass, because TearDown clears the whole route table.
        RouteTable::set(Route::Dress, [] { return engine::Scene::create(); });
        engine::Ptr<engine::Node> next = engine::Node::create();
        next->setName("btn_next");
        scene->uiClick(next, engine::ui::TouchEventType::Ended);
        if (leaveFirst) engine::Director::getInstance()->replaceScene(engine::Scene::create());
        player->wait(0.9f);
        EXPECT_FALSE(dynamic_cast<navigation::LoadingScene*>(player->runningScene())) << "not before a second";
        // Together with the 0.9 s above this watches until 2.4 s after the click. If the scene has
        // left, the wait runs out and gives false, which is the expected answer.
        bool loading = player->waitUntil(
            [&] { return dynamic_cast<navigation::LoadingScene*>(player->runningScene()) != nullptr; }, 1.5f);
        EXPECT_EQ(loading, !leaveFirst);
    }
}

// Which nails a design handed back reaches, and which guides it takes away.
TEST_F(NailPresetSceneTest, TheDesignGoesOnItsOwnNailOrOnAllOfThem) {
    struct Case {
        FingerLayer::FingerType type;
        bool applyToAll;
        std::vector<int> changed;
    };
    // Index reaches nail 2 alone. Little would reach only nail 5, but apply-to-all spreads it over
    // all five. None belongs to no nail and changes nothing.
    const Case cases[] = {
        {FingerLayer::Index, false, {2}},
        {FingerLayer::Little, true, {1, 2, 3, 4, 5}},
        {FingerLayer::None, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        TearDown();
        SetUp();
        engine::Ptr<engine::RenderTexture> design = engine::RenderTexture::create(240, 580);
        // Nail 1 can speak for all of them, since every nail starts with the same render.
        engine::Texture2D* before = display(1)->getTexture();
        scene->nailDesignCallBack(c.type, design, c.applyToAll);
        std::vector<int> changed, guides;
        for (int n = 1; n <= 5; ++n) {
            if (display(n)->getTexture() == design->getTexture()) changed.push_back(n);
            // A nail may show either the old render or the new design; a third texture would slip
            // past the list of changed nails, so it is reported here.
            if (display(n)->getTexture() != before && display(n)->getTexture() != design->getTexture()) {
                ADD_FAILURE() << "nail " << n << " shows something else";
            }
            EXPECT_TRUE(display(n)->isFlippedY()) << "a finger's design keeps the nail upright";
            if (!hasTip(n)) guides.push_back(n);
        }
        EXPECT_EQ(changed, c.changed);
        EXPECT_EQ(guides, c.changed) << "the guides of the nails designed go";
    }
    // Runs on the scene of the last case, None, where all five guides still stand. After a case
    // that removes guides the count of 5 would not hold.
    scene->nailDesignCallBack(FingerLayer::Index, nullptr, true);
    EXPECT_EQ(tips().size(), 5u) << "no picture, no change";
}

// A new form goes on every finger and each nail shows its own finger's render again; only the forms category
// may change it.
TEST_F(NailPresetSceneTest, ANewFormReRendersEachNailWithItsOwnFinger) {
    engine::TextureCache* cache = engine::Director::getInstance()->getTextureCache();
    // Finds the form by its tag among the clipping node's children, and gives null when no child
    // carries that tag.
    auto formOf = [](FingerLayer::FingerType type) -> engine::Texture2D* {
        FingerLayer* finger = NailController::getInstance()->getFingerLayerByType(type);
        for (const auto& child : finger->getClipingNode()->getChildren()) {
            if (child->getTag() == FingerLayer::kStencilTag)
                return dynamic_cast<engine::Sprite*>(child.get())->getTexture();
        }
        return nullptr;
    };
    engine::Texture2D* first = display(1)->getTexture();
    scene->prepareItemData("ring");
    // Called directly with the rings as the current category, to show that the method itself
    // checks the category before it touches a nail.
    scene->changeNailFormsAndHandColor();
    EXPECT_EQ(display(1)->getTexture(), first) << "rings change no form";

    scene->prepareItemData("nail_file");
    scene->itemClick(scene->getGridView(), 3);
    EXPECT_EQ(scene->getFormIndex(), 3);
    EXPECT_EQ(scene->getLengthIndex(), 1);
    // The file name is built from form 3 and length 1. The cache returns the texture it already
    // holds for a path, so comparing pointers is enough.
    engine::Texture2D* form = cache->addImage("content/nailpreset/nail_file/3_1.png");
    ASSERT_TRUE(form);
    std::vector<engine::Texture2D*> shown;
    for (int n = 1; n <= 5; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(formOf(static_cast<FingerLayer::FingerType>(n - 1)), form);
        engine::Texture2D* texture = display(n)->getTexture();
        EXPECT_NE(texture, first);
        EXPECT_EQ(texture->getContentSize(), rendered());
        // Each texture is looked up among those of the nails before it, so five passes prove five
        // different renders where there was one at the start.
        EXPECT_EQ(std::count(shown.begin(), shown.end(), texture), 0) << "each nail its own finger's render";
        EXPECT_TRUE(display(n)->isFlippedY());
        shown.push_back(texture);
    }
}

// Ring pictures of a set go on the ring bones in order; the first bone may take the set's colour picture; a bone
// without a picture is hidden.
TEST_F(NailPresetSceneTest, RingBonesWithoutAPictureAreHidden) {
    // Every picture has its own width, 10, 30, 31 or 32, so the width a bone shows tells which
    // file it took.
    ShellPack::picture(own, "ring_test/ring.png", 10, 10);
    ShellPack::picture(own, "content/nailpreset/ring/1_1.png", 30, 20);
    ShellPack::picture(own, "content/nailpreset/ring/1_2.png", 31, 20);
    ShellPack::picture(own, "content/nailpreset/ch_color/ring_2.png", 32, 20);
    // There is no ring_4, so ring_5 lies behind a gap in the numbering and must keep its own
    // picture.
    own.write("ring_test/ring.ExportJson", R"({"format": "armature", "version": 1, "armatures": [{"name": "rings",
        "bones": [{"name": "root"},
                  {"name": "ring_1", "parent": "root", "displays": [{"image": "ring.png"}]},
                  {"name": "ring_2", "parent": "root", "displays": [{"image": "ring.png"}]},
                  {"name": "ring_3", "parent": "root", "displays": [{"image": "ring.png"}]},
                  {"name": "ring_5", "parent": "root", "displays": [{"image": "ring.png"}]}]}]})");
    ASSERT_TRUE(engine::ArmatureDataManager::getInstance()->addArmatureFileInfo("ring_test/ring.ExportJson"));
    struct Case {
        long set;
        bool hideMissing;
        std::vector<float> widths;  // of bones 1 to 3; 0 for a hidden bone
    };
    // Set 1 has pictures for bones 1 and 2 (30, 31) and none for bone 3. Set 2 has only the colour
    // picture (32) for bone 1; its other bones are hidden, or keep their original 10 when
    // hideMissing is false.
    for (const Case& c : {Case{1, true, {30, 31, 0}}, Case{2, true, {32, 0, 0}}, Case{2, false, {32, 10, 10}}}) {
        SCOPED_TRACE(c.set);
        // A new armature for each case, since the displays changed by the case before would
        // otherwise remain.
        engine::Ptr<engine::Armature> rings = engine::Armature::create("rings");
        ASSERT_TRUE(rings);
        scene->changeClothes(rings, "ring", c.set, c.hideMissing);
        for (int i = 1; i <= 3; ++i) {
            engine::Node* shown = rings->getBone("ring_" + std::to_string(i))->getDisplayRenderNode();
            EXPECT_EQ(shown ? shown->getContentSize().width : 0, c.widths[i - 1]) << i;
        }
        EXPECT_TRUE(rings->getBone("ring_5")->getDisplayRenderNode()) << "the bones end at the first gap";
    }
    // The data manager is shared by all tests, so the test's armature file is taken out again.
    engine::ArmatureDataManager::getInstance()->removeArmatureFileInfo("ring_test/ring.ExportJson");
}

// Next marks the nails done before the switch to the map begins.
TEST_F(NailPresetSceneTest, NextStoresTheNailsAsDoneBeforeGoingToTheMap) {
    // Stored values can outlast a scene, so the flag is cleared first to prove that the click sets
    // it.
    engine::UserDefault::getInstance()->setBoolForKey("MAP_LEVEL_5", false);
    scene->onButtonClick(player->find("Button_6"), engine::ui::TouchEventType::Ended);
    EXPECT_TRUE(engine::UserDefault::getInstance()->getBoolForKey("MAP_LEVEL_5", false));
    EXPECT_FALSE(player->find(kMapMarker)) << "the map comes after the flag";
    EXPECT_EQ(timesPlayed("sound/ui/button_next.mp3"), 1);
    EXPECT_TRUE(player->waitUntil([&] { return player->find(kMapMarker) != nullptr; }, 2));
}

// The back key is always taken; it asks about the map unless the more-games page is open, one dialog at a time.
TEST_F(NailPresetSceneTest, TheBackKeyAsksAboutTheMapUnlessMoreGamesIsOpen) {
    state::GameData::getInstance()->setonMoreGame(true);
    std::size_t mark = player->soundsPlayed().size();
    EXPECT_TRUE(scene->onBackKeyDown());
    EXPECT_FALSE(framework::PopDialog::getOpenDialog());
    EXPECT_TRUE(player->soundsPlayedSince(mark).empty());

    state::GameData::getInstance()->setonMoreGame(false);
    EXPECT_TRUE(scene->onBackKeyDown());
    framework::PopDialog* dialog = framework::PopDialog::getOpenDialog();
    EXPECT_TRUE(dialog);
    // A second press while the dialog is open must leave the same dialog standing, neither
    // replacing nor closing it.
    EXPECT_TRUE(scene->onBackKeyDown());
    EXPECT_EQ(framework::PopDialog::getOpenDialog(), dialog);
    // Three presses but two sounds: the one made while the more-games page was open stays silent.
    EXPECT_EQ(timesPlayed("ui/button_common.mp3"), 2);
}

// Leaving lets go of the fingers, the armature's data and a picture that never came.
TEST_F(NailPresetSceneTest, LeavingClearsTheFingersTheArmatureAndThePictureFlag) {
    // Both ASSERTs make sure there is something to let go of; otherwise the checks after leaving
    // would pass without meaning.
    ASSERT_EQ(NailController::getInstance()->fingerLayers.size(), 5u);
    ASSERT_TRUE(engine::ArmatureDataManager::getInstance()->isFileAdded(NailPresetScene::kArmatureFile));
    // Set by hand to act as a shot whose panel never arrives. The flag is static, so only the
    // leaving scene can clear it here.
    NailPresetScene::isTakingPicture = true;
    engine::WeakPtr<NailPresetScene> gone(scene);
    engine::Director::getInstance()->replaceScene(engine::Scene::create());
    // The checks wait until the scene object is really gone, as replaceScene does not promise that
    // it ends at once.
    EXPECT_TRUE(player->waitUntil([&] { return !gone; }, 1));
    EXPECT_TRUE(NailController::getInstance()->fingerLayers.empty());
    EXPECT_FALSE(engine::ArmatureDataManager::getInstance()->isFileAdded(NailPresetScene::kArmatureFile));
    EXPECT_FALSE(NailPresetScene::isTakingPicture);
}

}  // namespace
