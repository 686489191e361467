/*
 * Plays the make-up step from the closed narration to the map and checks, after each stretch of
 * play, what the scene, its trays, the grid, the stored data and the slot canvases hold. A test
 * begins with play(), which builds a player around the scene and hands both to the shared touch
 * helpers; those helpers work on nothing else. The preparation has to be finished before the
 * make-up tray can be reached, so tests of the second phase go through startMakeUp() first. Later
 * tests change the content pack or the frame shape and run the same path again. One more plays
 * both phases on the shipped pack and compares canvas pixels before and after each rub.
 */
#include "scenes/makeup/MakeUpScene.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>

#include "MakeUpPack.h"
#include "MakeUpPlay.h"
#include "engine/animation/SkeletonNode.h"
#include "engine/animation/Slot.h"
#include "engine/core/FileUtils.h"
#include "engine/core/UserDefault.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "framework/helpers/CMVisibleRect.h"
#include "navigation/RouteTable.h"
#include "navigation/UIButtonLayer.h"
#include "scenes/makeup/CafeEnding.h"
#include "scenes/map/MapScene.h"
#include "scribble/ScribbleSpineNode.h"
#include "state/GameData.h"
#include "support/Player.h"
#include "tools/core/Tool.h"
#include "tools/core/ToolPageControl.h"
#include "tools/logics/SpineLogic.h"
#include "tools/logics/SpineLogic_Ext.h"
#include "widgets/grid/GridView.h"
#include "widgets/grid/IAPAdapter.h"

using engine::Vec2;
using scenes::MakeUpScene;
using support::Player;
using ::testing::Contains;
using ::testing::Not;
using tools::Tool;

namespace {

// Design points on the heroine's face.
const Vec2 kCheek{150, 400};

// Matches whole paths exactly, so blusher1.mp3 and blusher2.mp3 are counted apart.
int count(const std::vector<std::string>& sounds, const std::string& path) {
    return static_cast<int>(std::count(sounds.begin(), sounds.end(), path));
}

// The touch helpers are a base class, so tests call use() or pickCell() directly. They act through
// `stage` and `scene`, which are null until play() has run.
class MakeUpSceneTest : public ::testing::Test, protected MakeUpPlay {
protected:
    // The player goes first, so the map route stays set for as long as the player exists. `stage`
    // and `scene` are plain pointers into it and must not be used after this.
    void TearDown() override {
        player.reset();
        navigation::RouteTable::clear();
    }

    // A failed ASSERT in here only returns from play(); the calling test goes on. The frame is the
    // screen shape, while the design area stays 640 by 960 whatever the frame is.
    void play(engine::Size frame = {640, 960}, std::string contentFolder = MakeUpPack::instance().path()) {
        Player::Options options;
        options.frameSize = frame;
        options.contentFolder = std::move(contentFolder);
        // Search paths and the visible rectangle are set before the scene is created, so that its
        // files are looked up and its nodes placed with them. The map route is what lets a test
        // end in MapScene.
        options.firstScene = [] {
            engine::FileUtils::getInstance()->setSearchPaths({"ui", "content", "studio", "sound", "particle"});
            framework::CMVisibleRect::setupVisibleRect(640, 960);
            // The step starts as not done, so the true value read in the café test has to come
            // from playing it.
            engine::UserDefault::getInstance()->setBoolForKey("MAP_LEVEL_3", false);
            navigation::RouteTable::set(navigation::Route::Map, scenes::MapScene::scene);
            return MakeUpScene::scene();
        };
        player = std::make_unique<Player>(options);
        stage = player.get();
        scene = player->waitFor<MakeUpScene>();
        ASSERT_NE(scene, nullptr);
        // The entrance has to run out before the card is closed: closeGuide() looks for the card's
        // button straight away and fails if it is not there.
        player->wait(kEntrance);
        closeGuide();
    }

    std::unique_ptr<Player> player;
};

TEST_F(MakeUpSceneTest, ThePrepTrayOpensOnTheFirstPageAfterTheEntrance) {
    play();
    ASSERT_NE(scene->getPrepTray(), nullptr);
    EXPECT_EQ(scene->getPrepTray()->getPageCount(), MakeUpScene::kPrepPages);
    EXPECT_EQ(scene->getPrepTray()->getCurPageIndex(), 1);
    EXPECT_FALSE(scene->getPrepTray()->isTouchLock());
    EXPECT_FALSE(nextOffered());
    EXPECT_FALSE(gridOpen());
}

TEST_F(MakeUpSceneTest, BlendingWipesTheContourAndHighlightStrokes) {
    play();
    // Counts the strokes held by the logic of the page's first tool. Asking the tool again at each
    // call shows what the third page's tool did to the lists of the other two.
    auto strokes = [&](int page) { return tool(page, 1)->getLogic()->getLogicResults().size(); };
    use(1, 1);
    use(2, 1);
    // Both lists must hold something first, or finding them empty after blending would prove
    // nothing.
    EXPECT_GT(strokes(1), 0u);
    EXPECT_GT(strokes(2), 0u);
    use(3, 1);
    EXPECT_EQ(strokes(1), 0u);
    EXPECT_EQ(strokes(2), 0u);
    EXPECT_FALSE(nextOffered()) << "only the powder finishes the preparation";
}

TEST_F(MakeUpSceneTest, PowderingLastOffersNextAndNextBringsTheMakeUpTray) {
    play();
    // The loop stops one page short, so that Next can be seen missing after each earlier page and
    // appearing only after the last.
    for (int page = 1; page < MakeUpScene::kPrepPages; ++page) {
        use(page, 1);
        EXPECT_FALSE(nextOffered()) << "after page " << page;
    }
    use(MakeUpScene::kPrepPages, 1);
    EXPECT_TRUE(nextOffered());
    EXPECT_THAT(player->soundsPlayed(), Contains("sound/makeup/over.mp3"));
    pressNext();
    // The phase changes before the new tray has settled, hence the second wait. From here on
    // tray() answers with the make-up tray, and the prep tray's getter gives null.
    ASSERT_TRUE(player->waitUntil([&] { return scene->isMakeupPhase(); }));
    player->wait(kEntrance);
    EXPECT_EQ(scene->getPrepTray(), nullptr);
    ASSERT_NE(scene->getMakeupTray(), nullptr);
    EXPECT_EQ(scene->getMakeupTray()->getPageCount(), MakeUpScene::kMakeUpPages);
    EXPECT_EQ(scene->getMakeupTray()->getCurPageIndex(), 1);
    EXPECT_FALSE(scene->getMakeupTray()->isTouchLock());
    EXPECT_FALSE(nextOffered());
}

// The prep tray may be left on any page; the make-up tray still comes to rest on page 1 and speaks as page 1.
TEST_F(MakeUpSceneTest, AToolOnTheFirstMakeUpPageSpeaksNoVoiceOfTheBrowOrLinerPage) {
    play();
    finishPreparation();
    // Finishing leaves the prep tray on its last page, so this swipes back to 3, the number of the
    // liner page in the make-up tray. Were that number carried over, the first tool used would
    // speak the eyeliner voice.
    turnTo(3);
    pressNext();
    ASSERT_TRUE(player->waitUntil([&] { return scene->isMakeupPhase(); }));
    player->wait(kEntrance);
    EXPECT_EQ(scene->getCurrentPage(), 1);
    use(1, 1);
    EXPECT_THAT(player->soundsPlayed(), Not(Contains("sound/makeup/eyeliner.mp3")));
    EXPECT_THAT(player->soundsPlayed(), Not(Contains("sound/makeup/brow.mp3")));
}

TEST_F(MakeUpSceneTest, EveryGridToolShowsItsOwnCategory) {
    play();
    startMakeUp();
    struct Case {
        int page, index;
        const char* category;
    };
    // The first tool of a page uses the bare category and later ones add their own index: page 2
    // gives "brow" for tool 1 and "brow4" for tool 4. The lens case has no number although it is
    // tool 2.
    const Case cases[] = {{1, 2, "contact_lens"}, {2, 1, "brow"},  {2, 4, "brow4"}, {3, 2, "eyeline2"},
                          {4, 2, "eyeshadow2"},   {5, 1, "blush"}, {5, 3, "blush3"}};
    for (const Case& c : cases) {
        tapTool(c.page, c.index);
        EXPECT_TRUE(gridOpen()) << c.category;
        EXPECT_EQ(gridCategory(), c.category);
        EXPECT_EQ(static_cast<int>(grid()->getItemCount()), MakeUpPack::instance().icons(c.category)) << c.category;
        // The same tool is tapped again while its grid is open, which has to close the grid and
        // not reload it.
        tapTool(c.page, c.index);
        EXPECT_FALSE(gridOpen()) << "a second tap closes " << c.category;
    }
}

TEST_F(MakeUpSceneTest, APickedLensIsStoredWornAndFramed) {
    play();
    startMakeUp();
    tapTool(1, 2);
    pickCell(3);
    // The cell's index is stored as it is, with no shift: cell 3 gives 3.
    EXPECT_EQ(state::GameData::getInstance()->getDressDataByName("contact_lens"), 3);
    EXPECT_THAT(player->soundsPlayed(), Contains("sound/tool/select7.mp3"));
    engine::Node* frame = grid()->getItemNode(3)->getChildByTag(widgets::IAPAdapter::kMarkerTag);
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->isVisible());
    // Looked at only if the model has this slot; the test on the shipped pack requires the slot to
    // be there.
    if (engine::Slot* lens = scene->getModel()->findSlot("modle/contact_lens")) {
        EXPECT_EQ(lens->getAlpha(), 1.0f);
    }
}

TEST_F(MakeUpSceneTest, APickRecoloursTheBrowTheChildIsUsing) {
    play();
    startMakeUp();
    // Rubbing a tool opens its grid just as a tap does, so no tap is needed before the pick.
    use(2, 3, {180, 505});
    ASSERT_TRUE(gridOpen());
    EXPECT_EQ(gridCategory(), "brow3");
    pickCell(2);
    auto* brow = dynamic_cast<tools::SpineLogic*>(tool(2, 3)->getLogic());
    ASSERT_NE(brow, nullptr);
    EXPECT_EQ(brow->getIndex(), 2);
    // The path joins the tool's category and the picked cell: tool 3 of the page gives "brow3" and
    // cell 2 gives "2.png".
    EXPECT_EQ(brow->getTargetPath(), "makeup/brow3/2.png");
}

TEST_F(MakeUpSceneTest, ABrowToolKeepsItsColourUntilAnotherBrowToolIsTaken) {
    play();
    startMakeUp();
    const Vec2 brows{180, 510};
    auto colour = [&](int index) { return dynamic_cast<tools::SpineLogic*>(tool(2, index)->getLogic())->getIndex(); };
    use(2, 2, brows);
    pickCell(3);
    use(2, 2, brows);
    EXPECT_EQ(colour(2), 3);
    // Colour 3 has just survived a second use of tool 2. Taking tool 1 ends that, so when tool 2
    // is taken again it is back at colour 1 and paints with brow2/1.png.
    use(2, 1, brows);
    use(2, 2, brows);
    EXPECT_EQ(colour(2), 1);
    EXPECT_EQ(dynamic_cast<tools::SpineLogic*>(tool(2, 2)->getLogic())->getTargetPath(), "makeup/brow2/1.png");
}

// A tap between two uses of the same tool shows another category; the next use must bring its own back.
TEST_F(MakeUpSceneTest, UsingAToolAgainAfterTappingAnotherShowsItsOwnColours) {
    play();
    startMakeUp();
    use(3, 1, {170, 470});
    EXPECT_EQ(gridCategory(), "eyeline");
    tapTool(3, 2);
    EXPECT_EQ(gridCategory(), "eyeline2");
    use(3, 1, {170, 470});
    EXPECT_EQ(gridCategory(), "eyeline");
    EXPECT_EQ(scene->getCurrentTool(), tool(3, 1));
}

TEST_F(MakeUpSceneTest, ALashColourRepaintsTheStyleToolsAndTheirStroke) {
    play();
    startMakeUp();
    tapTool(6, 3);
    EXPECT_EQ(scene->getLashColour(), 3);
    auto* textures = engine::Director::getInstance()->getTextureCache();
    for (int style = 5; style <= 8; ++style) {
        // Textures are compared by pointer, which relies on the cache giving the same texture for
        // the same path. The four style tools share one tray picture for each colour.
        EXPECT_EQ(tool(6, style)->getNormalSprite()->getTexture(), textures->addImage("content/makeup/6/3/d.png"));
        // Tools 5 to 8 hold styles 1 to 4, hence the minus 4: with colour 3, tool 6 shows
        // "content/makeup/6/3/2.png" in the hand.
        EXPECT_EQ(tool(6, style)->getUseSprite()->getTexture(),
                  textures->addImage("content/makeup/6/3/" + std::to_string(style - 4) + ".png"));
    }
    use(6, 6, {170, 470});
    auto* lashes = dynamic_cast<tools::SpineLogic3*>(tool(6, 6)->getLogic());
    ASSERT_NE(lashes, nullptr);
    // Colour comes first and style second: colour 3 and tool 6, which is style 2, give "3/2.png".
    EXPECT_EQ(lashes->getTargetPath(), "makeup/eyelash/3/2.png");
}

TEST_F(MakeUpSceneTest, EachLipColourToolPaintsItsOwnPictureOnBareLips) {
    play();
    startMakeUp();
    scribble::ScribbleSpineNode* lips = scribble::ScribbleSpineNode::getScribbleNodeIncache("modle/lip");
    ASSERT_NE(lips, nullptr);
    engine::Ptr<engine::Image> painted = lips->getCanvas()->newImage();
    ASSERT_NE(painted, nullptr);
    // Points at the middle pixel: half the rows times the width, plus half a row, times four
    // bytes. A canvas 100 wide and 50 high gives (25 * 100 + 50) * 4 = 10200. Byte 3 of the pixel
    // is its alpha. The pointer is good only while `painted` lives.
    const uint8_t* middle =
        painted->getData() + (painted->getHeight() / 2 * painted->getWidth() + painted->getWidth() / 2) * 4;
    EXPECT_EQ(middle[3], 255) << "the lips are painted in when the lip tools arrive";
    struct Case {
        int page, index;
        const char* target;
    };
    for (const Case& c : {Case{7, 5, "makeup/lipstick/5.png"}, Case{8, 2, "makeup/gloss/2.png"}}) {
        use(c.page, c.index, {251, 360});
        auto* logic = dynamic_cast<tools::SpineLogic_Ext*>(tool(c.page, c.index)->getLogic());
        ASSERT_NE(logic, nullptr);
        EXPECT_EQ(logic->getTargetPath(), c.target);
    }
}

TEST_F(MakeUpSceneTest, OneModelVoiceAPageVisitAndNeverTwoWithinTwoSeconds) {
    play();
    startMakeUp();
    use(5, 1, kCheek);
    use(5, 3, kCheek);
    EXPECT_EQ(count(player->soundsPlayed(), "sound/makeup/blusher1.mp3"), 1);
    EXPECT_EQ(count(player->soundsPlayed(), "sound/makeup/blusher2.mp3"), 0);
    // Until now the second tool could be silent for either reason, the short gap or the page
    // visit. After this wait only the page visit is left to keep it quiet, which is what the next
    // check tells apart.
    player->wait(MakeUpScene::kVoiceSeconds);
    use(5, 3, kCheek);
    EXPECT_EQ(count(player->soundsPlayed(), "sound/makeup/blusher2.mp3"), 0) << "same page visit";
    // Turning the page starts a new visit, so a voice may be heard again.
    turnTo(6);
    use(6, 5, {170, 470});
    EXPECT_EQ(count(player->soundsPlayed(), "sound/makeup/eyelash.mp3"), 1);
}

TEST_F(MakeUpSceneTest, TheLastPageOffersNextEvenWithNothingPaintedAndKeepsItOffered) {
    play();
    startMakeUp();
    turnTo(MakeUpScene::kLastPage);
    EXPECT_TRUE(nextOffered());
    turnTo(5);
    EXPECT_TRUE(nextOffered());
}

TEST_F(MakeUpSceneTest, TheCafeButtonGoesBackToTheMapWithTheStepDone) {
    play();
    startMakeUp();
    use(5, 2, kCheek);
    turnTo(MakeUpScene::kLastPage);
    pressNext();
    ASSERT_TRUE(player->waitUntil([&] { return player->find(scenes::CafeEnding::kButtonName) != nullptr; }));
    // The step is already marked as done when the café button appears, before anyone presses it.
    EXPECT_TRUE(engine::UserDefault::getInstance()->getBoolForKey("MAP_LEVEL_3", false));
    EXPECT_EQ(player->musicPath(), "sound/bgm/as-cool-as.mp3");
    EXPECT_FALSE(scene->getModel()->isVisible());
    engine::Sprite* made = state::GameData::getInstance()->getMakesprite();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->getContentSize(), engine::Size(512, 512));
    // Tapping this early shows that the button answers while the ending is still moving. The test
    // on the shipped pack waits for the movement to end instead.
    player->wait(0.1f);  // the picture is still growing
    player->tap(scenes::CafeEnding::kButtonName);
    EXPECT_NE(player->waitFor<scenes::MapScene>(), nullptr);
}

// The whole step on the pack as it ships, no stand-ins: each tool rubbed over the face shows on its slot, the
// lens case puts a lens in, and the painted face reaches the picture the later steps wear.
TEST_F(MakeUpSceneTest, BothPhasesPlayToTheMapOnTheShippedPackWithEveryPageUsed) {
    // A fatal failure inside a helper only leaves that helper. The wrapper ends the test here,
    // since the shipped pack's grid icons need the Java part running before play begins.
    ASSERT_NO_FATAL_FAILURE(startTheJavaPart());
    play({640, 960}, Player::builtPack());
    // Pixels of a slot's canvas that differ from what it showed before.
    std::map<std::string, std::vector<uint8_t>> before;
    // A slot without a canvas before the rub has an empty entry here. The sizes then differ, so
    // each pixel of the new canvas counts as changed.
    auto changed = [&](const std::string& slot) { return pixelsChanged(before[slot], canvasPixels(slot)); };
    // The tool is held so that its working end comes to rest on the design point.
    auto rub = [&](int page, int index, Vec2 tip, const std::string& slot) {
        // The page is turned before the tool is measured and the canvas copied, so neither happens
        // in the middle of a swipe. The turn inside use() then finds the page already there and
        // does nothing.
        turnTo(page);
        Tool* held = tool(page, index);
        ASSERT_NE(held, nullptr);
        before[slot] = canvasPixels(slot);
        use(page, index, gripFor(held, tip));
        EXPECT_GT(changed(slot), 30) << "(" << page << "," << index << ") on " << slot;
    };
    // Design points on her left brow, lid, lash line and lips.
    const Vec2 brow{175, 517}, lid{170, 485}, lashLine{167, 491}, lips{251, 360};

    rub(1, 1, kCheek, "modle/shadow");
    rub(2, 1, kCheek, "modle/highlight");
    use(3, 1, kCheek);
    use(4, 1, kCheek);
    ASSERT_TRUE(nextOffered());
    pressNext();
    ASSERT_TRUE(player->waitUntil([&] { return scene->isMakeupPhase(); }));
    player->wait(kEntrance);

    use(1, 1);
    tapTool(1, 2);
    ASSERT_EQ(gridCategory(), "contact_lens");
    pickCell(2);
    engine::Slot* lens = scene->getModel()->findSlot("modle/contact_lens");
    ASSERT_NE(lens, nullptr);
    EXPECT_EQ(lens->getAlpha(), 1.0f);
    EXPECT_EQ(state::GameData::getInstance()->getDressDataByName("contact_lens"), 2);

    struct Stroke {
        int page, index;
        Vec2 tip;
        const char* slot;
        long colour;  // a cell of the grid to pick after the first stroke, 0 for none
    };
    const Stroke strokes[] = {{2, 3, brow, "modle/brow", 3},        {3, 2, lashLine, "modle/eyeline", 2},
                              {4, 1, lid, "modle/eyeshadow", 3},    {5, 4, kCheek, "modle/blush", 2},
                              {6, 7, lashLine, "modle/eyelash", 0}, {7, 3, lips, "modle/lip", 0},
                              {8, 6, lips, "modle/lip", 0}};
    for (const Stroke& stroke : strokes) {
        // The lash tools take their colour from a tap on the same page and not from the grid, so
        // colour 2 is chosen before the style tool is rubbed.
        if (stroke.page == 6) tapTool(6, 2);
        rub(stroke.page, stroke.index, stroke.tip, stroke.slot);
        if (!stroke.colour) continue;
        ASSERT_TRUE(gridOpen()) << stroke.slot;
        pickCell(stroke.colour);
        player->wait(0.5f);  // the tool's answer to the pick
        // The same spot is rubbed again and compared with a fresh copy that already holds the
        // first colour. Painting the old colour over itself would change little, so this shows
        // that the pick reached the tool.
        rub(stroke.page, stroke.index, stroke.tip, stroke.slot);
    }
    EXPECT_EQ(scene->getLashColour(), 2);

    ASSERT_TRUE(nextOffered());
    pressNext();
    ASSERT_TRUE(player->waitUntil([&] { return player->find(scenes::CafeEnding::kButtonName) != nullptr; }));
    engine::Ptr<engine::Image> made = engine::Image::create();
    ASSERT_TRUE(made->initWithImageFile(engine::FileUtils::getInstance()->getWritablePath() + "make.png"));
    int painted = 0;
    // Starts at byte 3 and steps by four, so only alpha bytes are read and the count is of pixels
    // that are not fully transparent. In a 512 by 512 picture, 1000 pixels are less than half a
    // percent.
    for (std::size_t i = 3; i < made->getDataLen(); i += 4) painted += made->getData()[i] > 0;
    EXPECT_GT(painted, 1000) << "the painted face is in the picture";
    player->wait(scenes::CafeEnding::kWalkSeconds + scenes::CafeEnding::kPopSeconds);
    player->tap(scenes::CafeEnding::kButtonName);
    EXPECT_NE(player->waitFor<scenes::MapScene>(), nullptr);
}

// A pack with the tool tables and their pictures but no layout, bar or model.
TEST_F(MakeUpSceneTest, WithoutLayoutOrModelTheToolsStillWork) {
    support::TempFolder bare;
    namespace fs = std::filesystem;
    // The parent folders must exist before links can be made in them. Only the two tool folders
    // are linked, so whatever else the scene looks for in this pack is absent.
    fs::create_directories(bare / "content/makeup");
    fs::create_directories(bare / "makeup");
    fs::create_symlink(fs::path(MakeUpPack::instance().path()) / "makeup/tool", bare / "makeup/tool");
    fs::create_symlink(fs::path(MakeUpPack::instance().path()) / "content/makeup/tool", bare / "content/makeup/tool");
    play({640, 960}, bare.path());
    EXPECT_EQ(scene->getRootNode(), nullptr);
    EXPECT_EQ(scene->getModel(), nullptr);
    ASSERT_NE(scene->getPrepTray(), nullptr);
    EXPECT_FALSE(scene->getPrepTray()->isTouchLock());
    // Each tool must still come out of the tray and go back with no face to land on, and the
    // picture can still be made afterwards.
    for (int page = 1; page <= MakeUpScene::kPrepPages; ++page) use(page, 1);
    EXPECT_NE(scene->saveEyeShadow(), nullptr);
    // The wait has to return the very scene that was played, so nothing has replaced it on the
    // way.
    EXPECT_EQ(player->waitFor<MakeUpScene>(), scene);
}

// A layout whose timeline lacks the trays' animations: both trays still come to rest, unlocked, and the step
// goes on.
TEST_F(MakeUpSceneTest, WithoutTheTrayAnimationsBothTraysStillCome) {
    namespace fs = std::filesystem;
    support::TempFolder pack;
    const fs::path shipped = MakeUpPack::instance().path();
    for (const auto& entry : fs::directory_iterator(shipped)) {
        if (entry.path().filename() != "ui") fs::create_symlink(entry.path(), pack / entry.path().filename().string());
    }
    // This is a real folder with links inside, not one link to the whole. The changed layout can
    // then be written here without reaching the shared pack through a link.
    fs::create_directories(pack / "ui");
    for (const auto& entry : fs::directory_iterator(shipped / "ui")) {
        std::string name = entry.path().filename().string();
        if (name != "makeup.csb") fs::create_symlink(entry.path(), pack / ("ui/" + name));
    }
    std::string layout = support::TempFolder::read(shipped / "ui/makeup.csb");
    std::size_t animations = layout.find("\"animations\":[");
    ASSERT_NE(animations, std::string::npos);
    // Cuts from the start of the animations list up to and including the last closing bracket of
    // the file. With the list found at 100 and that bracket at 180, 81 characters are replaced.
    // This needs the animations to be the last list in the layout.
    layout.replace(animations, layout.rfind(']') + 1 - animations,
                   "\"animations\":[{\"name\":\"box_in\",\"from\":0,\"to\":10}]");
    pack.write("ui/makeup.csb", layout);

    play({640, 960}, pack.path());
    ASSERT_NE(scene->getPrepTray(), nullptr);
    EXPECT_EQ(scene->getPrepTray()->getCurPageIndex(), 1);
    EXPECT_FALSE(scene->getPrepTray()->isTouchLock());
    startMakeUp();
    ASSERT_NE(scene->getMakeupTray(), nullptr);
    EXPECT_EQ(scene->getMakeupTray()->getCurPageIndex(), 1);
    EXPECT_FALSE(scene->getMakeupTray()->isTouchLock());
}

// The spare picture operations of the base, for the screens that copy this one.
TEST_F(MakeUpSceneTest, TheMakeUpPictureIsMipmappedAndEverySavedSlotHasASprite) {
    play();
    engine::Ptr<engine::Sprite> picture = scene->saveMakeUpSprite(0, 0);
    ASSERT_NE(picture->getTexture(), nullptr);
    EXPECT_EQ(picture->getContentSize(), engine::Size(512, 512));
    EXPECT_TRUE(picture->getTexture()->hasMipmaps());
    std::map<std::string, engine::Ptr<engine::Sprite>> sprites;
    scene->saveMakeUpInMap(&sprites, true);
    // There is one entry for each saved slot name, even if that slot has no canvas yet. The size
    // is checked before the lookups below, because looking up a missing name in a map would add
    // it.
    EXPECT_EQ(sprites.size(), scene->getSaveBoneNames().size());
    engine::Sprite* contour = sprites["modle/shadow"].get();
    ASSERT_NE(contour, nullptr);
    ASSERT_NE(contour->getTexture(), nullptr) << "the prep tray made the contour's canvas";
    EXPECT_EQ(contour->getContentSize(), engine::Size(360, 395));
    EXPECT_FALSE(contour->getTexture()->hasMipmaps()) << "its sides are no powers of two";
    ASSERT_NE(sprites["modle/lip"], nullptr);
    EXPECT_EQ(sprites["modle/lip"]->getTexture(), nullptr) << "no lip canvas before the make-up tray";
}

TEST_F(MakeUpSceneTest, TheBackKeyAsksBeforeLeavingForTheMap) {
    play();
    player->pressBack();
    player->step(2);
    EXPECT_THAT(player->soundsPlayed(), Contains("ui/button_common.mp3"));
    // The key has only brought up the question; the map is reached after the yes button is tapped.
    ASSERT_NE(player->find("btn_yes"), nullptr);
    EXPECT_NE(player->runningScene(), nullptr);
    player->tap("btn_yes");
    EXPECT_NE(player->waitFor<scenes::MapScene>(), nullptr);
}

// The picture is the face window x -5..507, y 200..712 of the design area on every screen shape, so that the
// later steps can lay it over their own model.
class MakeUpPictureTest : public MakeUpSceneTest, public ::testing::WithParamInterface<engine::Size> {};

TEST_P(MakeUpPictureTest, PaintAtAFacePointLandsOnThePictureWhereThatPointIs) {
    play(GetParam());
    // The three colour values differ, so swapped channels would show in the checks below.
    const engine::Color4B paint{10, 200, 90, 255};
    // The picture is as large as the contour's canvas, 360 by 395, and one colour throughout, so
    // the dab has the same colour wherever it lands.
    MakeUpPack::instance().picture("content/test/solid.png", 360, 395, paint);
    scribble::ScribbleSpineNode* shadow = scribble::ScribbleSpineNode::getScribbleNodeIncache("modle/shadow");
    ASSERT_NE(shadow, nullptr);
    ASSERT_TRUE(shadow->useTarget("content/test/solid.png"));
    const Vec2 design{150, 600};
    // The canvas takes a point on the screen, so the design point is shifted by this frame's
    // offset. The expected pixel below is worked out without that offset, which is why it must be
    // the same for each screen shape.
    shadow->paint(onScreen(design));

    engine::Ptr<engine::Sprite> made = scene->saveEyeShadow();
    ASSERT_NE(made, nullptr);
    engine::Ptr<engine::Image> file = engine::Image::create();
    ASSERT_TRUE(file->initWithImageFile(engine::FileUtils::getInstance()->getWritablePath() + "make.png"));
    ASSERT_EQ(file->getWidth(), 512);
    ASSERT_EQ(file->getHeight(), 512);
    auto pixel = [&](int x, int row) { return file->getData() + (row * file->getWidth() + x) * 4; };
    // The window starts at x -5, and its rows count down from y 712. The design point (150, 600)
    // is therefore column 155 of row 112, and its bytes begin at (112 * 512 + 155) * 4 = 229996.
    const uint8_t* hit = pixel(int(design.x) + 5, 712 - int(design.y));
    EXPECT_EQ(hit[0], paint.r);
    EXPECT_EQ(hit[1], paint.g);
    EXPECT_EQ(hit[2], paint.b);
    EXPECT_EQ(hit[3], 255);
    EXPECT_EQ(pixel(int(design.x) + 5 + 60, 712 - int(design.y))[3], 0) << "beyond the dab";
    // Column 500 of row 10 is the design point (495, 702), far from the dab.
    EXPECT_EQ(pixel(500, 10)[3], 0) << "nothing painted in the corner";
}

INSTANTIATE_TEST_SUITE_P(ScreenShapes, MakeUpPictureTest,
                         ::testing::Values(engine::Size{640, 960}, engine::Size{720, 960}, engine::Size{540, 960}),
                         [](const ::testing::TestParamInfo<engine::Size>& info) {
                             // Names each run by its frame, such as "540x960". GoogleTest wants
                             // these names unique and made of letters, digits and underscores, so
                             // the sizes are cut to whole numbers to keep out a decimal point.
                             return std::to_string(int(info.param.width)) + "x" +
                                    std::to_string(int(info.param.height));
                         });

}  // namespace
