/*
 * Plays the stage scene from its entrance to the map, partly by simulated touches and partly by
 * calling the scene or sending its event directly. The fixture's open() builds a player with the
 * stage as first scene, and the helpers then find tools, outlines, tabs and grid cells by name or
 * index and touch them at their centres. Play has two phases: four instruments go from the tray
 * onto the stage, then the tray leaves and a grid of decorations takes over. Helpers for the
 * second phase therefore need placeAll() first, and the touch tests close the guide before
 * anything else. Results are read from slot alphas, recorded sounds, the files that were not found
 * and the shared game data.
 */
#include "scenes/stage/StageScene.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "../makeup/MakeUpPlay.h"
#include "engine/animation/SkeletonNode.h"
#include "engine/animation/Slot.h"
#include "engine/core/FileUtils.h"
#include "engine/core/UserDefault.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Sprite.h"
#include "engine/input/Event.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/Timeline.h"
#include "framework/dialogs/PopDialog.h"
#include "framework/helpers/CMVisibleRect.h"
#include "navigation/RouteTable.h"
#include "scenes/map/MapScene.h"
#include "state/GameData.h"
#include "state/SoundLists.h"
#include "support/LogCapture.h"
#include "support/Player.h"
#include "support/TempFolder.h"
#include "tools/core/LogicData.h"
#include "tools/core/Tool.h"
#include "tools/core/ToolPageControl.h"
#include "widgets/grid/GridView.h"

using engine::Vec2;
using scenes::StageScene;
using support::Player;
using ::testing::Contains;
using ::testing::IsEmpty;
using ::testing::Not;

namespace {

constexpr float kEntrance = 2.6f;  // the screen lock, the tray band and the tray's roll to its first page
constexpr float kSettle = 0.8f;
// Also used to outlast the "in1" layout animation, which has to end before a tool can be taken.
constexpr float kPanelLeaves = 1.5f;
// The same name finds an instrument's tool, its outline and its slot in the skeleton.
const char* const kInstruments[] = {"guitar", "box", "kit", "microphone"};
// A path prefix, not a file: praises() counts every sound that begins with it.
constexpr const char* kPraise = "sound/nail/voice/";

int count(const std::vector<std::string>& sounds, const std::string& path) {
    return static_cast<int>(std::count(sounds.begin(), sounds.end(), path));
}

int praises(const std::vector<std::string>& sounds) {
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test.
    return static_cast<int>(std::count_if(sounds.begin(), sounds.end(),
                                          [](const std::string& sound) { return sound.rfind(kPraise, 0) == 0; }));
}

// Half the content size is a point in the node's own space; converting it gives the world position
// that tap() and drag() are handed.
Vec2 centreOf(engine::Node* node) {
    const engine::Size& size = node->getContentSize();
    return node->convertToWorldSpace({size.width / 2, size.height / 2});
}

class StageSceneTest : public ::testing::Test {
protected:
    // The rating test also calls this by hand between rounds, so it has to bear running twice in a
    // row. The observer captures the fixture and is taken off first; the route table and the game
    // data are shared between tests and are emptied so that nothing carries over.
    void TearDown() override {
        engine::FileUtils::getInstance()->setMissObserver(nullptr);
        player.reset();
        navigation::RouteTable::clear();
        state::GameData::getInstance()->setStageSprite(nullptr);
    }

    // The stage as the loading screen opens it, on the real pack; every load that finds nothing is written down.
    void open(int entries = 1, bool rated = false, const std::string& pack = "") {
        MakeUpPlay::startTheJavaPart();
        Player::Options options;
        options.contentFolder = pack;
        // The entry count and the rating flag are captured by value, and all shared state is set
        // before StageScene::scene() builds the stage, since whether the rating dialog opens
        // depends on them.
        options.firstScene = [this, entries, rated] {
            engine::FileUtils::getInstance()->setSearchPaths({"ui", "content", "studio", "sound", "particle"});
            engine::FileUtils::getInstance()->setMissObserver(
                [this](const std::string& name) { misses.push_back(name); });
            framework::CMVisibleRect::setupVisibleRect(640, 960);
            state::GameData::getInstance()->setRateUsTime(entries);
            state::GameData::getInstance()->setonMoreGame(false);
            engine::UserDefault::getInstance()->setBoolForKey(state::GameData::kRateUsKey, rated);
            navigation::RouteTable::set(navigation::Route::Map, scenes::MapScene::scene);
            return StageScene::scene();
        };
        player = std::make_unique<Player>(options);
        scene = player->waitFor<StageScene>();
        // A fatal assertion in a helper ends only the helper; the calling test carries on, so a
        // test that must not go on without a scene checks it again.
        ASSERT_NE(scene, nullptr);
        player->wait(kEntrance);
    }

    // Any touch on the card closes it; this one lands on the empty stage, far from its close button.
    void closeGuide() {
        ASSERT_NE(player->find("guide_close"), nullptr);
        player->tap(Vec2{320, 760} + framework::CMVisibleRect::getDesignOffset());
        player->wait(kSettle);
    }

    // Gives null both when the tray has gone, as it does after the fourth instrument, and when no
    // tool bears the name. The pointer is borrowed and should not be kept past the tray's
    // departure.
    tools::Tool* toolFor(const std::string& instrument) const {
        tools::ToolPageControl* tray = scene->getInstrumentTray();
        if (!tray) return nullptr;
        for (const auto& page : tray->getTools()) {
            for (const auto& tool : page) {
                if (StageScene::instrumentOf(tool->getBoneName()) == instrument) return tool.get();
            }
        }
        return nullptr;
    }

    engine::Sprite* outlineOf(const std::string& instrument) const {
        for (const auto& outline : scene->getInstrumentSprites()) {
            if (outline->getName() == instrument) return outline.get();
        }
        return nullptr;
    }

    // The instrument's tool carried from the tray onto its faded outline.
    void place(const std::string& instrument) {
        tools::Tool* tool = toolFor(instrument);
        engine::Sprite* outline = outlineOf(instrument);
        ASSERT_NE(tool, nullptr) << instrument;
        ASSERT_NE(outline, nullptr) << instrument;
        // The drag starts on the tool's normal sprite, where the tool lies in the tray, and ends
        // at the centre of the outline.
        player->drag(centreOf(tool->getNormalSprite()), centreOf(outline), 0.5f);
        player->wait(kSettle);
    }

    void placeAll() {
        for (const char* instrument : kInstruments) place(instrument);
        // The fourth instrument completes the stage; this wait lets the tray leave and the grid
        // come up before a tab or an item is touched.
        player->wait(kPanelLeaves);
    }

    void tapTab(const std::string& category) {
        auto* tab = player->find<engine::ui::CheckBox>(category);
        ASSERT_NE(tab, nullptr) << category;
        player->tap(centreOf(tab));
        // Tests that time something from a tab tap must count this 0.8 seconds as already spent.
        player->wait(kSettle);
    }

    void pickItem(long index) {
        widgets::GridView* grid = scene->getGridView();
        ASSERT_TRUE(grid && grid->isVisible());
        engine::Node* cell = grid->getItemNode(index);
        ASSERT_NE(cell, nullptr) << index;
        player->tap(centreOf(cell));
        // Just one frame passes, unlike the other touch helpers, so waits after a pick measure
        // time from the pick almost exactly.
        player->step();
    }

    float alphaOf(const std::string& slot) const {
        engine::Slot* found = scene->getModel() ? scene->getModel()->findSlot(slot) : nullptr;
        // A missing model or slot gives -1, which no visible or hidden slot has, so a check for 0
        // also proves that the slot exists.
        return found ? found->getAlpha() : -1;
    }

    // The logic's report, sent as a placed tool sends it.
    static void report(const std::string& name) {
        // The data lives on this stack frame, so a listener may use it only during the dispatch.
        // The pointer stays null: the report carries a name and nothing else.
        tools::LogicData data{nullptr, name};
        engine::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(tools::kLogicDoneEvent, &data);
    }

    std::unique_ptr<Player> player;
    // Borrowed from the player, set anew by each open() and no longer valid once TearDown() has
    // dropped the player.
    StageScene* scene = nullptr;
    std::vector<std::string> misses;
};

// --- Building ---------------------------------------------------------------------------------------------

TEST_F(StageSceneTest, OpensOnAnEmptyStageWithFadedOutlinesOverTheirSlotsAndNoMissingFile) {
    open();
    for (const char* slot : {"balloon", "light_1", "light_2", "microphone2", "kit2", "box2", "guitar2", "microphone",
                             "kit", "box", "guitar"}) {
        EXPECT_EQ(alphaOf(slot), 0) << slot;
    }
    EXPECT_EQ(alphaOf("bglight"), 1);
    EXPECT_EQ(alphaOf("stage"), 1);
    ASSERT_EQ(scene->getInstrumentSprites().size(), 4u);
    for (const char* instrument : kInstruments) {
        engine::Sprite* outline = outlineOf(instrument);
        ASSERT_NE(outline, nullptr) << instrument;
        EXPECT_EQ(outline->getOpacity(), 100) << instrument;
        // The slot's four corners are reduced to their bounding box, so the outline has to sit
        // over its slot but need not match its centre exactly.
        engine::Rect slot = scene->getModel()->findSlot(instrument)->getCorners().toRect();
        EXPECT_TRUE(slot.containsPoint(outline->getPosition())) << instrument;
    }
    ASSERT_NE(scene->getInstrumentTray(), nullptr);
    // Page 1 is where the opening roll ends; open() has already waited for it.
    EXPECT_EQ(scene->getInstrumentTray()->getCurPageIndex(), 1);
    EXPECT_FALSE(scene->getRootNode()->isVisible());
    ASSERT_NE(scene->nextButton(), nullptr);
    EXPECT_FALSE(scene->nextButton()->isVisible());
    EXPECT_EQ(player->musicPath(), "bgm/stage 4.mp3");
    EXPECT_THAT(player->soundsPlayed(), Contains("sound/story/story 5.mp3"));
    EXPECT_THAT(misses, IsEmpty());
}

TEST_F(StageSceneTest, InstrumentNamesAreTheBoneNamesWithoutTheirFramingCharacters) {
    struct Case {
        const char* boneName;
        const char* instrument;
    };
    for (const Case& c :
         {Case{"{guitar}", "guitar"}, Case{"{box}", "box"}, Case{"{}", ""}, Case{"x", ""}, Case{"", ""}}) {
        EXPECT_EQ(StageScene::instrumentOf(c.boneName), c.instrument) << c.boneName;
    }
}

// --- Entrance -------------------------------------------------------------------------------------------

TEST_F(StageSceneTest, EveryThirdEntryAsksForARatingUntilOneIsGivenAndTheGuideWaitsForTheAnswer) {
    struct Case {
        int entries;
        bool rated;
        bool asks;
    };
    // Entry counts 0 and 3 divide by three and ask; 4 does not. The last case repeats 3 with a
    // rating already given, which must silence the question.
    for (const Case& c : {Case{0, false, true}, Case{3, false, true}, Case{4, false, false}, Case{3, true, false}}) {
        open(c.entries, c.rated);
        EXPECT_EQ(framework::PopDialog::getOpenDialog() != nullptr, c.asks) << c.entries;
        // The guide and the dialog exclude each other at this point: where the question is asked,
        // the guide appears only after it is answered.
        EXPECT_EQ(player->find("guide_close") != nullptr, !c.asks) << c.entries;
        if (c.asks) {
            player->tap("btn_notnow");
            player->wait(kSettle);
            EXPECT_NE(player->find("guide_close"), nullptr) << c.entries;
        }
        // Each round needs a fresh player and clean shared state before the next open().
        TearDown();
    }
}

TEST_F(StageSceneTest, AnyTouchClosesTheGuide) {
    open();
    closeGuide();
    EXPECT_EQ(player->find("guide_close"), nullptr);
}

TEST_F(StageSceneTest, TheBackKeyAsksBeforeTheMapUnlessMoreGamesIsOpen) {
    open();
    closeGuide();
    state::GameData::getInstance()->setonMoreGame(true);
    player->pressBack();
    player->step();
    // While the flag is set the back key has to be ignored; the same key after the flag is cleared
    // shows that nothing else was holding the dialog back.
    EXPECT_EQ(framework::PopDialog::getOpenDialog(), nullptr);
    state::GameData::getInstance()->setonMoreGame(false);
    player->pressBack();
    player->step();
    EXPECT_NE(framework::PopDialog::getOpenDialog(), nullptr);
    player->tap("btn_yes");
    EXPECT_NE(player->waitFor<scenes::MapScene>(3), nullptr);
}

// --- The instrument phase ------------------------------------------------------------------------------

TEST_F(StageSceneTest, APlacedInstrumentShowsOnTheStageWithItsSoundAndLeavesTheTray) {
    open();
    closeGuide();
    // The mark is the number of sounds so far, so the later checks leave out those of the entrance
    // and the guide.
    std::size_t mark = player->soundsPlayed().size();
    place("microphone");
    EXPECT_EQ(alphaOf("microphone"), 1);
    EXPECT_EQ(outlineOf("microphone")->getOpacity(), 0);
    std::vector<std::string> sounds = player->soundsPlayedSince(mark);
    EXPECT_THAT(sounds, Contains("sound/stage/stage_stepover.mp3"));
    EXPECT_THAT(sounds, Contains("sound/show/microphone.mp3"));
    tools::Tool* microphone = toolFor("microphone");
    // The tool is hidden but remains in the tray's list, which is why toolFor() can still find it.
    EXPECT_FALSE(microphone->isVisible());
    EXPECT_FALSE(scene->isCompleted());
    EXPECT_EQ(outlineOf("guitar")->getOpacity(), 100);
}

TEST_F(StageSceneTest, AToolTakenWhileTheStageLayoutMovesIsNotTakenUp) {
    open();
    closeGuide();
    tools::Tool* microphone = toolFor("microphone");
    ASSERT_NE(microphone, nullptr);
    ASSERT_NE(scene->getTimeline(), nullptr);
    scene->getTimeline()->play("in1", false);
    std::size_t mark = player->soundsPlayed().size();
    // Called directly so that the attempt falls exactly while the layout is moving; the scene must
    // refuse it without a sound and without a current tool.
    scene->toolBegin(microphone);
    EXPECT_EQ(scene->getCurrentTool(), nullptr);
    EXPECT_THAT(player->soundsPlayedSince(mark), Not(Contains("sound/stage/stage_stepover.mp3")));
    player->wait(kPanelLeaves);
    // The same call with the layout at rest is accepted, so the earlier refusal came from the
    // movement and not from the tool.
    scene->toolBegin(microphone);
    EXPECT_EQ(scene->getCurrentTool(), microphone);
    EXPECT_THAT(player->soundsPlayedSince(mark), Contains("sound/stage/stage_stepover.mp3"));
}

TEST_F(StageSceneTest, AnInstrumentDroppedOffItsPlaceStaysInTheTray) {
    open();
    closeGuide();
    tools::Tool* guitar = toolFor("guitar");
    player->drag(centreOf(guitar->getNormalSprite()), Vec2{600, 900}, 0.5f);
    player->wait(kSettle);
    EXPECT_EQ(alphaOf("guitar"), 0);
    EXPECT_TRUE(guitar->isVisible());
}

TEST_F(StageSceneTest, OnlyTheFourthDistinctInstrumentCompletesAndOnlyOnce) {
    open();
    closeGuide();
    // Three of the four instruments are reported here. Counting the second guitar, or counting the
    // unknown drum, would bring the total to four and complete the stage too early.
    for (const char* name : {"guitar", "guitar", "box", "drum", "kit"}) report(name);
    EXPECT_FALSE(scene->isCompleted());
    // An unknown name is still remembered as done; it just does not count towards the four.
    EXPECT_TRUE(scene->isToolDid("drum"));
    report("microphone");
    EXPECT_TRUE(scene->isCompleted());
    // No frame has passed since the report, so the button and the root node must be shown within
    // the dispatch itself, while the tray leaves later.
    EXPECT_TRUE(scene->nextButton()->isVisible());
    EXPECT_TRUE(scene->getRootNode()->isVisible());
    player->wait(kPanelLeaves);
    EXPECT_EQ(scene->getToolPanel(), nullptr);
    EXPECT_EQ(scene->getInstrumentTray(), nullptr);
    EXPECT_EQ(scene->getCurrentType(), "bglight");
    EXPECT_TRUE(scene->getGridView()->isVisible());
    // A late report finds the panel gone and changes nothing.
    report("guitar");
    player->wait(kPanelLeaves);
    EXPECT_TRUE(scene->getGridView()->isVisible());
}

// --- The decoration phase ------------------------------------------------------------------------------

TEST_F(StageSceneTest, TheCurrentTabOnlyClicksAndStaysTheOneSelected) {
    open();
    closeGuide();
    placeAll();
    std::size_t mark = player->soundsPlayed().size();
    tapTab("bglight");
    // The whole list is compared: anything beyond the click, such as the tab's own sound, would
    // fail.
    EXPECT_EQ(player->soundsPlayedSince(mark), std::vector<std::string>{"sound/tool/select7.mp3"});
    for (const char* category : scenes::btnStage) {
        EXPECT_EQ(player->find<engine::ui::CheckBox>(category)->isSelected(), std::string(category) == "bglight");
    }
    mark = player->soundsPlayed().size();
    tapTab("stage");
    EXPECT_THAT(player->soundsPlayedSince(mark), Contains("sound/stage/stage.mp3"));
    EXPECT_EQ(scene->getCurrentType(), "stage");
}

TEST_F(StageSceneTest, BalloonsHushThePraiseForThreeSecondsAndPicksShareOneVoiceInThreeSeconds) {
    open();
    closeGuide();
    placeAll();
    std::size_t mark = player->soundsPlayed().size();
    tapTab("balloon");
    std::vector<std::string> sounds = player->soundsPlayedSince(mark);
    // Either of the two balloon sounds may play, so their counts are added and the sum must be
    // one.
    EXPECT_EQ(count(sounds, "sound/stage/balloon_1.mp3") + count(sounds, "sound/stage/balloon_2.mp3"), 1);
    pickItem(2);
    EXPECT_EQ(alphaOf("balloon"), 1);
    // The pick comes about 0.8 seconds after the tab tap, well inside the three quiet seconds.
    EXPECT_EQ(praises(player->soundsPlayedSince(mark)), 0);
    player->wait(3);
    mark = player->soundsPlayed().size();
    pickItem(3);
    player->wait(1);
    // About a second after the previous pick, so this one falls in the same three seconds: both
    // picks click and sparkle, but they share a single praise.
    pickItem(1);
    sounds = player->soundsPlayedSince(mark);
    EXPECT_EQ(praises(sounds), 1);
    EXPECT_EQ(count(sounds, "sound/tool/select7.mp3"), 2);
    EXPECT_EQ(count(sounds, "ui/magic.mp3"), 2);
}

TEST_F(StageSceneTest, TheFirstLightStartsTheLightsTakingTurnsAndEveryLightIsRemembered) {
    open();
    closeGuide();
    placeAll();
    tapTab("light");
    pickItem(2);
    EXPECT_EQ(state::GameData::getInstance()->getLightIndex(), 2);
    // The readings fall about 1.1 and 2.1 seconds after the pick, a tenth past the whole second,
    // and must find the two lights in opposite states.
    player->wait(1.1f);
    EXPECT_EQ(alphaOf("light_1"), 1);
    EXPECT_EQ(alphaOf("light_2"), 0);
    player->wait(1.0f);
    EXPECT_EQ(alphaOf("light_1"), 0);
    EXPECT_EQ(alphaOf("light_2"), 1);
    // A later pick has to update the stored index without stopping the lights that already blink.
    pickItem(4);
    EXPECT_EQ(state::GameData::getInstance()->getLightIndex(), 4);
    EXPECT_TRUE(scene->isLightBlinking());
}

// A slot called to the child's eye breathes: half a second out, a second in, over again; off, it is hidden and
// stays so.
TEST_F(StageSceneTest, AHintedSlotBreathesUntilTheHintGoesAndIsThenHidden) {
    open();
    closeGuide();
    ASSERT_EQ(alphaOf("balloon"), 0);
    scene->hintAniamtion("balloon", true);
    player->wait(0.45f);
    EXPECT_EQ(alphaOf("balloon"), 0);  // five steps down from nothing stay at nothing
    // One second in, the slot is halfway through its one-second rise, so it should be about half
    // visible; the bounds leave room for the steps.
    player->wait(0.55f);
    EXPECT_GT(alphaOf("balloon"), 0.3f);
    EXPECT_LT(alphaOf("balloon"), 0.8f);
    // At 1.45 seconds the rise is nearly over. The next reading, at 1.75, lies a quarter of a
    // second into the following fade.
    player->wait(0.45f);
    EXPECT_GT(alphaOf("balloon"), 0.85f);
    player->wait(0.3f);
    EXPECT_LT(alphaOf("balloon"), 0.85f);  // on its way out again
    scene->hintAniamtion("", false);
    EXPECT_EQ(alphaOf("balloon"), 0);
    // A hint still running would be about halfway up again after this second, so 0 shows that its
    // steps have stopped.
    player->wait(1.0f);
    EXPECT_EQ(alphaOf("balloon"), 0);
}

// --- The end -----------------------------------------------------------------------------------------------

TEST_F(StageSceneTest, PlayedByTouchTheStageIsSetItsPictureWrittenAndTheMapReached) {
    open();
    closeGuide();
    placeAll();
    tapTab("balloon");
    pickItem(2);
    tapTab("light");
    pickItem(3);
    tapTab("stage");
    pickItem(2);
    std::string picture = engine::FileUtils::getInstance()->getWritablePath() + StageScene::kPictureFile;
    // A picture left by an earlier run would let the load below succeed even if nothing were
    // written this time.
    std::remove(picture.c_str());
    std::size_t mark = player->soundsPlayed().size();
    player->tap("btn_next");
    player->step();
    EXPECT_THAT(player->soundsPlayedSince(mark), Contains("sound/ui/button_next.mp3"));
    // The lights normally take turns, but the picture needs both, so both must be fully on at once
    // after the tap, together with the four instruments.
    for (const char* slot : {"box", "kit", "microphone", "guitar", "light_1", "light_2"}) {
        EXPECT_EQ(alphaOf(slot), 1) << slot;
    }
    EXPECT_NE(state::GameData::getInstance()->getStageSprite(), nullptr);
    engine::Ptr<engine::Image> written = engine::Image::create();
    ASSERT_TRUE(written->initWithImageFile(picture));
    EXPECT_EQ(written->getWidth(), 640);
    EXPECT_EQ(written->getHeight(), 960);
    // Nothing is see-through: the skeleton paints the whole picture.
    const uint8_t* pixels = written->getData();
    // Four bytes a pixel with alpha last: row 100, column 320 is pixel 64320, whose alpha is byte
    // 257283.
    EXPECT_EQ(pixels[(100 * 640 + 320) * 4 + 3], 255);
    EXPECT_NE(player->waitFor<scenes::MapScene>(3), nullptr);
    // The voice gate's and the grid's delayed calls come due with the stage gone.
    player->wait(4);
    EXPECT_THAT(misses, IsEmpty());
}

// Without its pack the stage still stands: the tabs and the items find no grid to fill and say nothing more.
TEST_F(StageSceneTest, WithoutItsContentTheStageStillStandsAndAPickChangesNothing) {
    support::TempFolder emptyPack;
    // Created before open() so that messages logged while the stage is being built are counted
    // too.
    support::LogCapture log;
    open(1, false, emptyPack.path());
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->getGridView(), nullptr);
    // There are no cells to tap without a grid, so the scene's grid calls are made directly, and
    // each has to cope with the missing grid.
    scene->changeGridData("balloon");
    scene->showGrid();
    scene->itemClick(nullptr, 1);
    scene->hideGrid();
    player->wait(1);
    // The category is still taken over even though there is no grid to show it.
    EXPECT_EQ(scene->getCurrentType(), "balloon");
    // Exactly one error for the whole test: the four calls above must not add another.
    EXPECT_EQ(log.count(engine::LogLevel::Error, "no item host"), 1);
    EXPECT_EQ(log.count(engine::LogLevel::Error, "Assert failed"), 0);
    EXPECT_GE(log.count(engine::LogLevel::Info, StageScene::kNoAdapter), 1)
        << "a missing adapter is named, grid or none";
    EXPECT_EQ(player->runningScene(), scene->getScene());
}

}  // namespace
