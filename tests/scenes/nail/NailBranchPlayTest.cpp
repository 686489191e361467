// The whole nail branch played by touch on the real pack: the hand cared for, a nail designed and applied to
// all, a new form, a ring, and the hand photographed into the album.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Armature.h"
#include "engine/animation/ArmatureBone.h"
#include "engine/core/FileUtils.h"
#include "engine/core/Ptr.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "framework/helpers/CMVisibleRect.h"
#include "navigation/RouteTable.h"
#include "platform/jni/JavaVmHost.h"
#include "platform/system/QUVInternalLibManager.h"
#include "scenes/nail/FingerLayer.h"
#include "scenes/nail/HandCareScene.h"
#include "scenes/nail/NailController.h"
#include "scenes/nail/NailDesignLayer.h"
#include "scenes/nail/NailPresetScene.h"
#include "scribble/ScribbleShapeNode.h"
#include "support/Player.h"
#include "support/TempFolder.h"
#include "widgets/Fingers.h"
#include "widgets/grid/GridView.h"
#include "widgets/pages/PageViewer.h"
#include "widgets/sprites/MoveSprite.h"

namespace fs = std::filesystem;
using engine::Vec2;
using navigation::Route;
using navigation::RouteTable;
using scenes::FingerLayer;
using scenes::HandCareScene;
using scenes::NailController;
using scenes::NailDesignLayer;
using scenes::NailPresetScene;
using support::Player;

namespace {

// Two slides and 0.7 seconds to spare. The next rubAway reads the tool's resting place at once,
// and would take a wrong home from a tool still sliding.
constexpr float kCareStepChange = 0.3f + 2 * HandCareScene::kSlideSeconds + 0.4f;
constexpr float kHandEntrance = 1.0f;
constexpr float kPanelEntrance = NailDesignLayer::kEntranceDelay + NailDesignLayer::kEntranceScroll + 0.2f;
constexpr float kRowOpens = 2.0f;  // the row slides in and its icons hop
constexpr float kPhotoShows = 0.6f;

// The content size gives the middle in the node's own space, whatever its anchor: (50, 20) for a
// 100 x 40 node. The conversion then takes in the parents' offsets and scales. The node must not
// be null.
Vec2 worldMiddle(const engine::Node* node) {
    const engine::Size& size = node->getContentSize();
    return node->convertToWorldSpace({size.width / 2, size.height / 2});
}

// The helpers hold ASSERT macros, which end only the function they stand in: after a failed one
// the test body carries on with its next line.
class NailBranchPlayTest : public ::testing::Test {
protected:
    // The icon folders are counted, the permission answered and the album written by the Java part.
    static void SetUpTestSuite() {
        // A process has room for one Java machine, so one already running is kept with the folders
        // it was given. The folder below is static because the machine goes on using it after this
        // function returns.
        if (platform::JavaVmHost::isRunning()) return;
        static support::TempFolder javaData;
        platform::JavaVmSettings settings;
        settings.contentFolder = Player::builtPack();
        settings.dataFolder = javaData.path();
        ASSERT_EQ(platform::JavaVmHost::start(settings), "");
    }

    void SetUp() override {
        // Set before the care scene runs, as leaving that scene has to find the nail route;
        // TearDown empties the table again.
        RouteTable::set(Route::Nail, NailPresetScene::scene);
        Player::Options options;
        options.designSize = {640, 960};
        options.firstScene = [] {
            engine::FileUtils::getInstance()->setSearchPaths({"ui", "content", "studio", "sound", "particle"});
            framework::CMVisibleRect::setupVisibleRect(640, 960);
            return HandCareScene::scene();
        };
        player = std::make_unique<Player>(options);
        ASSERT_TRUE(player->isReady());
        fingers = std::make_unique<widgets_test::Fingers>(*player);
    }

    void TearDown() override {
        // The fingers were made from the player, so they go before it.
        fingers.reset();
        player.reset();
        RouteTable::clear();
    }

    // The tool held and its working point swept row by row over the whole hand.
    void rubAway(HandCareScene* care) {
        widgets::MoveSprite* tool = care->getCareTool();
        ASSERT_TRUE(tool);
        // The gap between the grip and the tool's position stays fixed during the drag, so a
        // target for the tool becomes down + (target - home) for the finger. With home (300, 100)
        // and down (310, 140), the target (40, 40) puts the finger at (50, 80).
        Vec2 down = worldMiddle(tool), home = tool->getPosition();
        fingers->down(1, down);
        player->step();
        bool rightwards = true;
        // Rows lie 14 units apart, 63 of them from y 40 to 908, with moves 56 units apart along a
        // row. Turning round after a row keeps the finger from jumping back across the hand.
        for (float y = 40; y <= 920; y += 14, rightwards = !rightwards) {
            for (float t = 0; t <= 1.0f; t += 0.1f) {
                float x = rightwards ? 40 + 560 * t : 600 - 560 * t;
                fingers->move(1, down + (Vec2{x, y} - home));
                player->step();
            }
        }
        fingers->up(1, down);
        player->step();
        player->wait(kCareStepChange);
    }

    engine::ui::CheckBox* toolBox(NailDesignLayer* panel, const std::string& tool) const {
        for (engine::ui::CheckBox* box : panel->getToolBoxes()) {
            if (box->getName() == tool) return box;
        }
        return nullptr;
    }

    // A tool of the panel's bar tapped on its page, then the design of that tool.
    void design(NailDesignLayer* panel, const std::string& tool, int page, long item) {
        // The page argument and scrollToPage count from 1, getCurPageIndex from 0: page 2 is
        // showing when the index is 1. The scroll takes no time, and two frames pass before a
        // box's place on screen is read.
        if (panel->getPageViewer()->getCurPageIndex() != page - 1) {
            panel->getPageViewer()->scrollToPage(page, 0, nullptr);
            player->step(2);
        }
        engine::ui::CheckBox* box = toolBox(panel, tool);
        ASSERT_TRUE(box) << tool;
        fingers->tap(worldMiddle(box));
        player->wait(kRowOpens);
        engine::Node* cell = panel->getGridView()->getItemNode(item);
        ASSERT_TRUE(cell) << tool << " " << item;
        fingers->tap(worldMiddle(cell));
        player->step(2);
    }

    // A category of the hand's picker opened, then its item.
    void choose(NailPresetScene* hand, const std::string& category, long item) {
        engine::ui::CheckBox* box = nullptr;
        // The loop does not stop at a match, so of two boxes with one name the last is taken,
        // whereas toolBox takes the first.
        for (const auto& candidate : hand->getCategoryBoxes()) {
            if (candidate->getName() == category) box = candidate.get();
        }
        ASSERT_TRUE(box) << category;
        fingers->tap(worldMiddle(box));
        player->wait(kRowOpens);
        engine::Node* cell = hand->getGridView()->getItemNode(item);
        ASSERT_TRUE(cell) << category << " " << item;
        fingers->tap(worldMiddle(cell));
        player->step(2);
    }

    static fs::path album() {
        return fs::path(platform::QUVInternalLibManager::getInstance()->getSDCardPath()) / NailPresetScene::kAlbum;
    }
    static std::size_t albumPhotos() {
        // A directory_iterator on a missing folder throws, so a missing album counts as empty.
        // Entries of any kind are counted, which makes only the growth of the number meaningful.
        if (!fs::is_directory(album())) return 0;
        return static_cast<std::size_t>(std::distance(fs::directory_iterator(album()), fs::directory_iterator()));
    }

    std::unique_ptr<Player> player;
    std::unique_ptr<widgets_test::Fingers> fingers;
};

TEST_F(NailBranchPlayTest, CaredForDesignedAndPhotographed) {
    auto* care = player->waitFor<HandCareScene>();
    ASSERT_TRUE(care);
    player->wait(kHandEntrance);
    for (int step = 1; step <= HandCareScene::kStepCount; ++step) {
        SCOPED_TRACE(step);
        rubAway(care);
        // A layer still there ends the test, since the next pass relies on this step being over.
        ASSERT_FALSE(care->getCareLayer(step)) << "the layer is rubbed away";
    }
    player->tap("Button_6");
    auto* hand = player->waitFor<NailPresetScene>(HandCareScene::kLeaveSeconds + 1);
    ASSERT_TRUE(hand);
    player->wait(kHandEntrance);

    // The index finger's nail: a polish pattern painted over it and a sticker, then onto every finger.
    engine::Node* indexNail = hand->getUILayer()->getChildByName("f_nail_2");
    ASSERT_TRUE(indexNail);
    player->tap(indexNail->getPosition());
    auto* panel = dynamic_cast<NailDesignLayer*>(hand->getDesignPanel());
    ASSERT_TRUE(panel);
    // Node names count from 1 and finger types from 0, so f_nail_2 goes with Index, whose value is
    // 1.
    EXPECT_EQ(panel->getFingerType(), FingerLayer::Index);
    player->wait(kPanelEntrance);
    design(panel, NailDesignLayer::kBottle1, 1, 1);
    FingerLayer* index = NailController::getInstance()->findFingerLayer(FingerLayer::Index);
    const engine::Rect nail = index->getNailRect();
    // The two strokes cross at the nail's middle and stop 20 units short of its edges, so they
    // begin and end on the nail.
    player->drag({nail.getMinX() + 20, nail.getMidY()}, {nail.getMaxX() - 20, nail.getMidY()});
    player->drag({nail.getMidX(), nail.getMinY() + 20}, {nail.getMidX(), nail.getMaxY() - 20});
    engine::Ptr<engine::Image> polish(index->getScribbleShapeNode()->getCanvas()->newImage());
    int painted = 0;
    // Four bytes make a pixel, with alpha last: pixel 2 has its alpha at byte 11. The comparison
    // adds 1 for a pixel that is not fully transparent.
    for (int i = 0; i < polish->getWidth() * polish->getHeight(); ++i) painted += polish->getData()[i * 4 + 3] > 0;
    EXPECT_GT(painted, 0) << "the strokes laid polish on the nail";
    design(panel, NailDesignLayer::kSticker, 2, 1);
    const std::string sticker = NailController::getInstance()->getCurFile();
    EXPECT_FALSE(sticker.empty());
    engine::Node* applyAll = panel->getUILayer()->getChildByName(NailDesignLayer::kApplyAllName);
    ASSERT_TRUE(applyAll);
    // The thumb stands for the nails that were not designed. If its bone shows no sprite yet, this
    // stays null, and the later comparison only says that the nail has some texture.
    engine::Texture2D* before = nullptr;
    if (auto* thumb =
            dynamic_cast<engine::Sprite*>(hand->getHandArmature()->getBone("f_nail_1")->getDisplayRenderNode())) {
        before = thumb->getTexture();
    }
    fingers->tap(worldMiddle(applyAll));
    player->step(2);
    EXPECT_FALSE(hand->getDesignPanel()) << "the panel closes once it has handed the nail over";
    engine::Texture2D* applied = nullptr;
    for (int n = 1; n <= 5; ++n) {
        SCOPED_TRACE(n);
        EXPECT_FALSE(hand->getUILayer()->getChildByName("nail_tips_" + std::to_string(n)));
        auto* shown = dynamic_cast<engine::Sprite*>(
            hand->getHandArmature()->getBone("f_nail_" + std::to_string(n))->getDisplayRenderNode());
        ASSERT_TRUE(shown);
        // The thumb's texture becomes the measure for the other four, so one shared render is
        // proved by pointer, not by looking at pixels.
        if (!applied) applied = shown->getTexture();
        EXPECT_EQ(shown->getTexture(), applied) << "the index finger's render on every nail";
        EXPECT_NE(shown->getTexture(), before);
        FingerLayer* finger =
            NailController::getInstance()->findFingerLayer(static_cast<FingerLayer::FingerType>(n - 1));
        EXPECT_TRUE(finger->getSticker() && finger->getSticker()->isVisible()) << "every finger wears the sticker";
    }

    // A new form for all five, then a ring.
    choose(hand, "nail_file", 2);
    EXPECT_EQ(hand->getFormIndex(), 2);
    // The new form gets time to settle before the next category is tapped.
    player->wait(0.6f);
    choose(hand, "ring", 3);
    ASSERT_TRUE(hand->getRingSprite());
    EXPECT_EQ(hand->getRingSprite()->getParent(), hand->getContentLayer());

    // The hand photographed and saved.
    std::size_t saved = albumPhotos();
    player->tap("btn_photo");
    player->wait(kPhotoShows);
    ASSERT_TRUE(hand->getPhotoPanel() && hand->getPhotoPanel()->isVisible());
    auto* download = dynamic_cast<engine::ui::Widget*>(hand->getPhotoPanel()->seekByName("downlow_3"));
    ASSERT_TRUE(download);
    fingers->tap(worldMiddle(download));
    // Asked again for up to 5 seconds, as the file need not be there in the frame of the tap.
    EXPECT_TRUE(player->waitUntil([&] { return albumPhotos() > saved; }, 5)) << "the photo reaches the album";
}

}  // namespace
