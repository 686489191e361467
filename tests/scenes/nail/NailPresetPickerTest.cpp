// The hand's forms and rings picker, played by touch on the real pack.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "NailHandPlay.h"
#include "engine/animation/Armature.h"
#include "engine/animation/ArmatureBone.h"
#include "engine/graphics/ClippingNode.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/TextureCache.h"
#include "engine/ui/CheckBox.h"
#include "framework/helpers/CMVisibleRect.h"
#include "framework/helpers/FileUtility.h"
#include "scenes/nail/FingerLayer.h"
#include "scenes/nail/NailController.h"
#include "widgets/grid/IAPAdapterExt.h"

using scenes::FingerLayer;
using ::testing::Contains;
using ::testing::Not;

namespace {

constexpr const char* kBoxSound = "sound/ui/button_common.mp3";
constexpr const char* kPraise = "sound/side/";
constexpr const char* kVoice = "sound/nail/voice/";

class NailPresetPickerTest : public NailHandPlay {
protected:
    bool selected(const std::string& box) const { return player_->find<engine::ui::CheckBox>(box)->isSelected(); }

    static int iconsOf(const std::string& category) {
        return framework::FileUtility::getImgFileCount("content/nailpreset/" + category + "/icon");
    }

    // The item bar's left edge on the screen: 0 while it is in, off to the left while it is out.
    float itemBarLeft() const { return scene_->getItemBar()->convertToWorldSpace({0, 0}).x; }

    engine::Texture2D* nailShown(int nail) const {
        engine::ArmatureBone* bone = scene_->getHandArmature()->getBone("f_nail_" + std::to_string(nail));
        auto* display = bone ? dynamic_cast<engine::Sprite*>(bone->getDisplayRenderNode()) : nullptr;
        return display ? display->getTexture() : nullptr;
    }

    static engine::Texture2D* picture(const std::string& path) {
        return engine::Director::getInstance()->getTextureCache()->addImage(path);
    }
};

// Open with one box, switch with the other, close with the open one; the item bar follows.
TEST_F(NailPresetPickerTest, TheBoxesOpenSwitchAndCloseTheItemPanel) {
    enter();
    ASSERT_EQ(scene_->getCategoryBoxes().size(), 2u);
    EXPECT_TRUE(selected("nail_file") && selected("ring"));
    EXPECT_LT(itemBarLeft(), -1);

    player_->tap("nail_file");
    EXPECT_TRUE(scene_->isPanelBusy());
    EXPECT_FALSE(scene_->isPanelOpen());
    player_->wait(kPanelReady);
    EXPECT_TRUE(scene_->isPanelOpen());
    EXPECT_FALSE(scene_->isPanelBusy());
    EXPECT_EQ(scene_->getItemAdapter()->getType(), "nail_file");
    EXPECT_GT(iconsOf("nail_file"), 0);
    EXPECT_EQ(scene_->getGridView()->getItemCount(), static_cast<std::size_t>(iconsOf("nail_file")));
    EXPECT_FALSE(selected("nail_file"));
    EXPECT_TRUE(selected("ring"));
    player_->wait(0.3f);
    EXPECT_NEAR(itemBarLeft(), 0, 1);

    player_->tap("ring");
    player_->wait(kPanelReady);
    EXPECT_TRUE(scene_->isPanelOpen());
    EXPECT_EQ(scene_->getItemAdapter()->getType(), "ring");
    EXPECT_EQ(scene_->getGridView()->getItemCount(), static_cast<std::size_t>(iconsOf("ring")));
    EXPECT_TRUE(selected("nail_file"));
    EXPECT_FALSE(selected("ring"));

    player_->tap("ring");
    player_->wait(kPanelReady);
    EXPECT_FALSE(scene_->isPanelOpen());
    EXPECT_TRUE(selected("nail_file") && selected("ring"));
    EXPECT_LT(itemBarLeft(), -1);
}

// A tap while the panel opens, or within the half second after a tap was taken, is not heard and changes nothing.
TEST_F(NailPresetPickerTest, TapsWhileOpeningOrRestingAreIgnoredWithoutSound) {
    enter();
    player_->tap("nail_file");
    std::size_t mark = player_->soundsPlayed().size();
    player_->tap("ring");  // opening
    player_->wait(kPanelReady);
    EXPECT_THAT(player_->soundsPlayedSince(mark), Not(Contains(kBoxSound)));
    EXPECT_EQ(scene_->getItemAdapter()->getType(), "nail_file");

    player_->tap("nail_file");  // closes, and the boxes rest
    EXPECT_FALSE(scene_->isPanelOpen());
    mark = player_->soundsPlayed().size();
    player_->tap("ring");
    player_->wait(kPanelReady);
    EXPECT_THAT(player_->soundsPlayedSince(mark), Not(Contains(kBoxSound)));
    EXPECT_FALSE(scene_->isPanelOpen());
    EXPECT_TRUE(scene_->isMenuClickable());
}

// The chosen form goes into every finger's mask, and every nail of the hand shows its finger's new render.
TEST_F(NailPresetPickerTest, AFormChoiceReStencilsEveryFingerAndRefreshesTheNails) {
    enter();
    openPanel("nail_file");
    std::map<int, engine::Texture2D*> before;
    for (int nail = 1; nail <= 5; ++nail) before[nail] = nailShown(nail);
    tapCell(2);
    EXPECT_EQ(scene_->getFormIndex(), 2);
    engine::Texture2D* form = picture("content/nailpreset/nail_file/2_1.png");
    ASSERT_NE(form, nullptr);
    auto* registry = scenes::NailController::getInstance();
    ASSERT_EQ(registry->fingerLayers.size(), 5u);
    for (const auto& finger : registry->fingerLayers) {
        auto* stencil =
            dynamic_cast<engine::Sprite*>(finger->getClipingNode()->getChildByTag(FingerLayer::kStencilTag));
        ASSERT_NE(stencil, nullptr);
        EXPECT_EQ(stencil->getTexture(), form) << finger->getFingerType();
    }
    for (int nail = 1; nail <= 5; ++nail) {
        ASSERT_NE(nailShown(nail), nullptr) << nail;
        EXPECT_NE(nailShown(nail), before[nail]) << nail;
    }
}

// Each ring on its finger, in design points; the one ring sprite changes picture and place.
TEST_F(NailPresetPickerTest, ARingGoesOnItsFingerAndTheNextReusesTheSprite) {
    for (engine::Size frame : {engine::Size{640, 960}, engine::Size{540, 960}}) {
        SCOPED_TRACE(frame.width);
        enter(frame);
        openPanel("ring");
        tapCell(1);
        engine::Sprite* ring = scene_->getRingSprite();
        ASSERT_NE(ring, nullptr);
        EXPECT_EQ(ring->getParent(), scene_->getContentLayer());
        struct Case {
            long ring;
            engine::Vec2 design;
        };
        for (const Case& c : {Case{1, {440, 545}}, Case{4, {440, 545}}, Case{5, {235, 550}}, Case{8, {235, 550}},
                              Case{9, {333, 590}}}) {
            SCOPED_TRACE(c.ring);
            scene_->itemClick(scene_->getGridView(), c.ring);
            EXPECT_EQ(scene_->getRingSprite(), ring);
            EXPECT_EQ(ring->getTexture(), picture("content/nailpreset/ring/" + std::to_string(c.ring) + ".png"));
            engine::Vec2 expected = framework::CMVisibleRect::getPosition(c.design.x, c.design.y);
            EXPECT_NEAR(ring->getPositionX(), expected.x, 0.01f);
            EXPECT_NEAR(ring->getPositionY(), expected.y, 0.01f);
        }
        scene_->itemClick(scene_->getGridView(), 40);  // no such picture: the ring stays
        EXPECT_EQ(ring->getTexture(), picture("content/nailpreset/ring/9.png"));
    }
}

// One praise in four seconds and one voice line in two, however many choices; a tap is always heard.
TEST_F(NailPresetPickerTest, PraiseRestsFourSecondsAndTheVoiceTwo) {
    enter();
    openPanel("ring");
    struct Choice {
        float after;  // seconds since the choice before
        bool praise, voice;
    };
    const Choice choices[] = {{0, true, true}, {1.0f, false, false}, {1.1f, false, true}, {2.1f, true, true}};
    float at = 0;
    for (const Choice& choice : choices) {
        player_->wait(choice.after);
        at += choice.after;
        SCOPED_TRACE(at);
        std::size_t mark = player_->soundsPlayed().size();
        scene_->itemClick(scene_->getGridView(), 2);
        std::vector<std::string> heard = player_->soundsPlayedSince(mark);
        EXPECT_THAT(heard, Contains("sound/ui/button_common2.mp3"));
        EXPECT_EQ(countOf(heard, kPraise), choice.praise ? 1 : 0);
        EXPECT_EQ(countOf(heard, kVoice), choice.voice ? 1 : 0);
    }
}

// A layout without the bars still gives a hand; the picker's steps find nothing to work on and do nothing.
TEST_F(NailPresetPickerTest, WithoutTheBarsThePickerIsSkipped) {
    constexpr const char* kBareLayout =
        R"({"format": "layout", "version": 1, "size": [640, 960], "root": {"type": "Node", "name": "root"}})";
    enter({640, 960}, {{"ui/hand.csb", kBareLayout}});
    EXPECT_EQ(scene_->getItemBar(), nullptr);
    EXPECT_EQ(scene_->getGridView(), nullptr);
    EXPECT_TRUE(scene_->getCategoryBoxes().empty());
    scene_->showItemPanel("ring");
    player_->wait(kPanelReady);
    scene_->itemClick(nullptr, 3);
    EXPECT_EQ(scene_->getRingSprite(), nullptr) << "no category without a grid";
    scene_->setMenusState(false);
    scene_->hideItemPanel();
    EXPECT_FALSE(scene_->isPanelOpen());
}

}  // namespace
