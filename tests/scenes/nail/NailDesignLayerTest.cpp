#include "scenes/nail/NailDesignLayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "NailStage.h"
#include "engine/core/Ptr.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "framework/helpers/FileUtility.h"
#include "platform/jni/JavaVmHost.h"
#include "scribble/ScribbleShapeNode.h"
#include "support/TempFolder.h"
#include "widgets/grid/GridView.h"
#include "widgets/grid/IAPAdapterExt.h"
#include "widgets/pages/PageViewer.h"

using engine::Vec2;
using scenes::FingerLayer;
using scenes::NailController;
using scenes::NailDesignLayer;

namespace {

constexpr FingerLayer::FingerType kFinger = FingerLayer::Middle;
constexpr float kEntrance = NailDesignLayer::kEntranceDelay + NailDesignLayer::kEntranceScroll + 0.2f;
constexpr float kPanelOpens = NailDesignLayer::kPanelDelay + NailDesignLayer::kPanelSettle + 0.1f;
// Until the six icons have hopped and the row has slid back to its start.
constexpr float kRowSettles = kPanelOpens + 0.1f + 6 * 0.1f + 0.35f + 1.0f + 0.2f;
constexpr const char* kTapSound = "sound/ui/button_common.mp3";
constexpr const char* kPickSound = "sound/tools/select7.mp3";
constexpr const char* kDesignSound = "sound/ui/button_common2.mp3";
constexpr const char* kVoiceFolder = "sound/nail/voice/";

int count(const std::vector<std::string>& sounds, const std::string& prefix) {
    return static_cast<int>(std::count_if(sounds.begin(), sounds.end(),
                                          [&](const std::string& path) { return path.rfind(prefix, 0) == 0; }));
}

// The panel of one finger on the registry's five, over the real layout and icons; the icon folders are counted
// through the Java part, as on a device.
class NailDesignLayerTest : public NailStage {
protected:
    static void SetUpTestSuite() {
        if (platform::JavaVmHost::isRunning()) return;
        static support::TempFolder javaData;  // the Java part outlives every test of the program
        platform::JavaVmSettings settings;
        settings.contentFolder = support::Player::builtPack();
        settings.dataFolder = javaData.path();
        ASSERT_EQ(platform::JavaVmHost::start(settings), "");
    }

    void SetUp() override {
        NailStage::SetUp();
        NailDesignLayer::_isFirstTips = true;
        NailController::getInstance()->loadData();
    }

    // The panel on stage with its entrance over; it is the stage's, as the hand scene's UI layer holds it.
    NailDesignLayer* open(FingerLayer::FingerType type = kFinger) {
        NailDesignLayer* panel = NailDesignLayer::create(type);
        if (!panel) return nullptr;
        panel->setDelegate([this](FingerLayer::FingerType finger, engine::RenderTexture* texture, bool all) {
            handed.push_back({finger, texture, all});
        });
        stage()->addChild(panel);
        player->wait(kEntrance);
        return panel;
    }

    engine::ui::CheckBox* box(NailDesignLayer* panel, const std::string& tool) const {
        for (engine::ui::CheckBox* box : panel->getToolBoxes()) {
            if (box->getName() == tool) return box;
        }
        return nullptr;
    }

    // Taps the tool where the bar shows it, turning to its page first.
    void pick(NailDesignLayer* panel, const std::string& tool) {
        engine::ui::CheckBox* found = box(panel, tool);
        ASSERT_TRUE(found) << tool;
        int page = tool == NailDesignLayer::kSticker ? 2 : 1;
        if (panel->getPageViewer()->getCurPageIndex() != page - 1) {
            panel->getPageViewer()->scrollToPage(page, 0, nullptr);
            player->step(2);
        }
        fingers->tap(worldMiddle(found));
    }

    // Taps the design's cell in the grid, which must be on show.
    void tapDesign(NailDesignLayer* panel, long index) {
        engine::Node* cell = panel->getGridView()->getItemNode(index);
        ASSERT_TRUE(cell) << index;
        fingers->tap(worldMiddle(cell));
    }

    // The cells whose chosen marker shows, 1-based.
    static std::vector<long> marked(NailDesignLayer* panel) {
        std::vector<long> shown;
        widgets::GridView* grid = panel->getGridView();
        for (long i = 1; i <= static_cast<long>(grid->getItemCount()); ++i) {
            engine::Node* marker = grid->getItemNode(i)->getChildByTag(widgets::IAPAdapter::kMarkerTag);
            if (marker && marker->isVisible()) shown.push_back(i);
        }
        return shown;
    }

    static FingerLayer* finger(FingerLayer::FingerType type = kFinger) {
        return NailController::getInstance()->findFingerLayer(type);
    }

    static int icons(const std::string& tool) {
        return framework::FileUtility::getImgFileCount("content/nailpreset/" + tool + "/icon");
    }

    struct Handed {
        FingerLayer::FingerType finger;
        engine::Ptr<engine::RenderTexture> texture;
        bool applyToAll;
    };
    std::vector<Handed> handed;
};

// The finger is the panel's own child; the bar opens on the sticker page and turns back to the bottles.
TEST_F(NailDesignLayerTest, TheEntranceShowsTheFingerAndTurnsTheBarBackToTheBottles) {
    NailDesignLayer* panel = NailDesignLayer::create(kFinger);
    ASSERT_TRUE(panel);
    stage()->addChild(panel);
    player->step(2);
    EXPECT_EQ(finger()->getParent(), panel);
    EXPECT_EQ(finger()->getBrushPath(), NailDesignLayer::kBrush);
    ASSERT_EQ(panel->getPageViewer()->getPageCount(), 2);
    EXPECT_EQ(panel->getPageViewer()->getCurPageIndex(), 1) << "page 3 of two is the last";
    player->wait(NailDesignLayer::kEntranceDelay - 0.1f);
    EXPECT_EQ(panel->getPageViewer()->getCurPageIndex(), 1);
    player->wait(NailDesignLayer::kEntranceScroll + 0.3f);
    EXPECT_EQ(panel->getPageViewer()->getCurPageIndex(), 0);
    for (engine::ui::CheckBox* box : panel->getToolBoxes()) EXPECT_TRUE(box->isSelected()) << box->getName();

    // Shown again, it plays no second entrance.
    engine::Ptr<NailDesignLayer> keep(panel);
    panel->removeFromParent();
    panel->getPageViewer()->scrollToPage(2, 0, nullptr);
    stage()->addChild(panel);
    player->wait(kEntrance);
    EXPECT_EQ(panel->getPageViewer()->getCurPageIndex(), 1);
    EXPECT_FALSE(panel->onBackKeyDown());
}

// A bottle paints with the solid brush, the sticker sheet does not paint; each opens its own designs.
TEST_F(NailDesignLayerTest, APickedToolPaintsOnlyWhenItIsABottleAndShowsItsDesigns) {
    NailDesignLayer* panel = open();
    ASSERT_TRUE(panel);
    struct Case {
        const char* tool;
        bool paints;
    };
    for (const Case& c : {Case{NailDesignLayer::kBottle2, true}, Case{NailDesignLayer::kSticker, false},
                          Case{NailDesignLayer::kBottle1, true}}) {
        SCOPED_TRACE(c.tool);
        finger()->setUseBrush(FingerLayer::kRemoverTip);
        pick(panel, c.tool);
        player->wait(kPanelOpens + NailDesignLayer::kMenuLockSeconds);
        EXPECT_EQ(finger()->getPaintEnable(), c.paints);
        EXPECT_EQ(finger()->getBrushPath(), c.paints ? NailDesignLayer::kBrush : FingerLayer::kRemoverTip);
        EXPECT_TRUE(panel->isPanelOpen());
        EXPECT_EQ(panel->getItemAdapter()->getType(), c.tool);
        EXPECT_GT(icons(c.tool), 0);
        EXPECT_EQ(static_cast<int>(panel->getGridView()->getItemCount()), icons(c.tool));
    }

    // A swipe to the other page stops the painting and takes the designs away.
    widgets::PageViewer* bar = panel->getPageViewer();
    Vec2 middle = worldMiddle(bar);
    player->drag(middle + Vec2{150, 0}, middle - Vec2{150, 0});
    player->wait(0.5f);
    EXPECT_EQ(bar->getCurPageIndex(), 1);
    EXPECT_FALSE(finger()->getPaintEnable());
    EXPECT_FALSE(panel->isPanelOpen());
}

// While the designs come in, and for half a second after a pick, a tap on a tool only clicks.
TEST_F(NailDesignLayerTest, PicksAreLockedWhileTheDesignsComeInAndForHalfASecond) {
    NailDesignLayer* panel = open();
    ASSERT_TRUE(panel);
    std::size_t mark = player->soundsPlayed().size();
    panel->menuClick(box(panel, NailDesignLayer::kBottle1), 0, 0);
    EXPECT_TRUE(panel->isPanelBusy());
    EXPECT_FALSE(panel->isPanelOpen());
    EXPECT_FALSE(panel->isMenuClickable());
    EXPECT_EQ(count(player->soundsPlayedSince(mark), kPickSound), 1);

    player->wait(NailDesignLayer::kPanelDelay + 0.05f);
    EXPECT_TRUE(panel->isPanelOpen()) << "the designs are in at a quarter of a second";
    EXPECT_TRUE(panel->isPanelBusy());
    panel->menuClick(box(panel, NailDesignLayer::kBottle2), 0, 0);  // while they come in

    player->wait(NailDesignLayer::kPanelSettle - 0.03f);
    EXPECT_FALSE(panel->isPanelBusy());
    EXPECT_FALSE(panel->isMenuClickable());
    panel->menuClick(box(panel, NailDesignLayer::kBottle2), 0, 0);  // before the half second
    EXPECT_EQ(panel->getItemAdapter()->getType(), NailDesignLayer::kBottle1);

    player->wait(0.1f);
    EXPECT_TRUE(panel->isMenuClickable());
    auto sounds = player->soundsPlayedSince(mark);
    EXPECT_EQ(count(sounds, kTapSound), 3) << "every tap clicks";
    EXPECT_EQ(count(sounds, kPickSound), 1) << "only the first was taken";
    panel->menuClick(box(panel, NailDesignLayer::kBottle2), 0, 0);
    player->wait(kPanelOpens);
    EXPECT_EQ(panel->getItemAdapter()->getType(), NailDesignLayer::kBottle2);
}

// A bottle's design is the pattern a drag lays on the nail; the first one of the run shows the scribble hint.
TEST_F(NailDesignLayerTest, ABottleDesignIsPaintedOnTheNailByADrag) {
    NailDesignLayer* panel = open();
    ASSERT_TRUE(panel);
    pick(panel, NailDesignLayer::kBottle1);
    player->wait(kRowSettles);
    tapDesign(panel, 2);
    EXPECT_TRUE(finger()->getPaintEnable());
    EXPECT_FALSE(NailDesignLayer::_isFirstTips);
    EXPECT_TRUE(finger()->getFingerSkin()->getChildByTag(FingerLayer::kScribbleHintTag));
    EXPECT_EQ(marked(panel), std::vector<long>{2});

    const int before = coveredPixels(finger()->getScribbleShapeNode()->getCanvas());
    const engine::Rect nail = finger()->getNailRect();
    player->drag({nail.getMidX(), nail.getMaxY() - 60}, {nail.getMidX(), nail.getMinY() + 60});
    EXPECT_GT(coveredPixels(finger()->getScribbleShapeNode()->getCanvas()), before + 1000);
}

// The marker follows the grid, not the nail: design 1 starts chosen, so its first tap puts the sticker on and the
// marker off, and the next tap takes the sticker off and brings the marker back.
TEST_F(NailDesignLayerTest, AStickerGoesOnAndOffAndItsMarkerFollowsTheGrid) {
    NailDesignLayer* panel = open();
    ASSERT_TRUE(panel);
    pick(panel, NailDesignLayer::kSticker);
    player->wait(kRowSettles);
    EXPECT_EQ(marked(panel), std::vector<long>{}) << "no marker before the first choice shows";
    const std::string first = "content/nailpreset/sticker/1.png", second = "content/nailpreset/sticker/2.png";
    struct Tap {
        long design;
        std::string sticker;
        std::vector<long> marked;
    };
    for (const Tap& tap : {Tap{1, first, {}}, Tap{1, FingerLayer::kClearSticker, {1}}, Tap{2, second, {2}},
                           Tap{2, FingerLayer::kClearSticker, {}}}) {
        SCOPED_TRACE(tap.design);
        tapDesign(panel, tap.design);
        EXPECT_EQ(finger()->getSticker()->getName(), tap.sticker);
        EXPECT_EQ(marked(panel), tap.marked);
        EXPECT_FALSE(finger()->getPaintEnable());
    }
    EXPECT_TRUE(NailDesignLayer::_isFirstTips) << "a sticker does not use up the scribble hint";
}

// No tool offers gems or decorations; a grid of that category puts them on the nail.
TEST_F(NailDesignLayerTest, GemAndDecorationRowsPutTheirDesignOnTheNail) {
    support::TempFolder extra;
    for (const char* name : {"content/nailpreset/gem/1.png", "content/nailpreset/decorate/1.png"}) {
        NailPack::write(extra, name, 40, 40, 255);
    }
    auto* files = engine::FileUtils::getInstance();
    std::vector<std::string> paths = files->getSearchPaths();
    paths.push_back(extra.path());
    files->setSearchPaths(paths);

    NailDesignLayer* panel = open();
    ASSERT_TRUE(panel);
    struct Case {
        const char* category;
        engine::LayerColor* (FingerLayer::*layer)() const;
    };
    for (const Case& c : {Case{NailDesignLayer::kGem, &FingerLayer::getGemLayer},
                          Case{NailDesignLayer::kDecorate, &FingerLayer::getDecorateLayer}}) {
        SCOPED_TRACE(c.category);
        panel->getItemAdapter()->setData({engine::Sprite::create(NailPack::kGem)}, c.category);
        panel->getGridView()->refresh();
        engine::LayerColor* layer = (finger()->*c.layer)();
        ASSERT_TRUE(layer);
        const std::size_t before = layer->getChildren().size();
        panel->itemClick(panel->getGridView(), 1);
        player->wait(0.3f);
        EXPECT_GT(layer->getChildren().size(), before);
        auto* placed = dynamic_cast<scenes::NailDecoSprite*>(layer->getChildren().front().get());
        ASSERT_TRUE(placed);
        EXPECT_EQ(placed->getContentSize().width, 40);
    }
}

// Five quick design taps: one voice, five clicks; the next voice only after two seconds.
TEST_F(NailDesignLayerTest, AVoicePlaysAtMostOnceInTwoSeconds) {
    NailDesignLayer* panel = open();
    ASSERT_TRUE(panel);
    pick(panel, NailDesignLayer::kBottle1);
    player->wait(kRowSettles);
    std::size_t mark = player->soundsPlayed().size();
    for (long design = 1; design <= 5; ++design) {
        tapDesign(panel, design % 3 + 1);
        player->wait(0.3f);
    }
    auto sounds = player->soundsPlayedSince(mark);
    EXPECT_EQ(count(sounds, kVoiceFolder), 1);
    EXPECT_EQ(count(sounds, kDesignSound), 5);
    EXPECT_TRUE(panel->isVoiceBusy());
    player->wait(NailDesignLayer::kVoiceSeconds - 1.5f + 0.1f);
    EXPECT_FALSE(panel->isVoiceBusy());
    tapDesign(panel, 1);
    EXPECT_EQ(count(player->soundsPlayedSince(mark), kVoiceFolder), 2);
}

// Both buttons render the nail and hand it over, then close: no finger stays on the panel, no hint on a finger,
// and the panel itself is freed.
TEST_F(NailDesignLayerTest, TheApplyButtonsHandTheNailOverAndThePanelGoes) {
    struct Case {
        const char* button;
        bool applyToAll;
        long sticker;
    };
    for (const Case& c : {Case{"Button_6", false, 3}, Case{NailDesignLayer::kApplyAllName, true, 4}}) {
        SCOPED_TRACE(c.button);
        handed.clear();
        NailDesignLayer* opened = open();
        ASSERT_TRUE(opened);
        engine::WeakPtr<NailDesignLayer> panel(opened);
        pick(opened, NailDesignLayer::kSticker);
        player->wait(kRowSettles);
        tapDesign(opened, c.sticker);  // with a voice whose reset is still due when the panel goes
        finger()->showScribbleTips();

        player->tap(c.button);
        ASSERT_EQ(handed.size(), 1u);
        EXPECT_EQ(handed[0].finger, kFinger);
        EXPECT_EQ(handed[0].applyToAll, c.applyToAll);
        ASSERT_TRUE(handed[0].texture);
        EXPECT_EQ(handed[0].texture->getTexture()->getPixelsWide(),
                  static_cast<int>(finger()->getNailLayer()->getContentSize().width));
        const std::string sticker = "content/nailpreset/sticker/" + std::to_string(c.sticker) + ".png";
        EXPECT_EQ(finger()->getSticker()->getName(), sticker);
        EXPECT_EQ(finger(FingerLayer::Thumb)->getSticker()->getName() == sticker, c.applyToAll);

        for (const auto& model : NailController::getInstance()->fingerLayers) EXPECT_FALSE(model->getParent());
        EXPECT_FALSE(finger()->getFingerSkin()->getChildByTag(FingerLayer::kScribbleHintTag));
        player->step(2);
        EXPECT_FALSE(panel) << "the closed panel is freed";
        player->wait(NailDesignLayer::kVoiceSeconds);
    }
}

// Nothing in the layout: no tool bar, no item bar. The panel still paints and hands its nail over.
TEST_F(NailDesignLayerTest, APanelWithoutItsBarsStillDesignsAndHandsOver) {
    support::TempFolder empty;
    auto* files = engine::FileUtils::getInstance();
    const std::string root = files->getContentRoot();
    files->setContentRoot(empty.path());
    NailDesignLayer* panel = NailDesignLayer::create(kFinger);
    files->setContentRoot(root);
    ASSERT_TRUE(panel);
    stage()->addChild(panel);
    player->wait(kEntrance);
    EXPECT_FALSE(panel->getToolBar());
    EXPECT_FALSE(panel->getGridView());
    panel->menuClick(box(panel, NailDesignLayer::kBottle1), 0, 0);
    player->wait(kPanelOpens);
    EXPECT_TRUE(finger()->getPaintEnable());
    panel->itemClick(nullptr, 1);
    bool called = false;
    panel->setDelegate([&](FingerLayer::FingerType, engine::RenderTexture* texture, bool) { called = texture; });
    panel->startRender(false);
    EXPECT_TRUE(called);
}

}  // namespace
