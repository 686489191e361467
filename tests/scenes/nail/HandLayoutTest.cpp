// What the three nail screens ask of the layout they share: its buttons, the tool bar and the item bar, the
// animations that bring them in and out, and a right edge left free for the buttons the nail screens add there.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/FileUtils.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Helper.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/Timeline.h"
#include "scenes/nail/CureHandScene.h"
#include "support/Player.h"

using support::Player;

namespace {

constexpr float kWidth = 640, kHeight = 960;
// The strip of the right edge, measured down from the top, where the nail screens put their own buttons.
constexpr float kFreeStripWidth = 120, kFreeFromTop = 130, kFreeToTop = 350;

class HandLayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        Player::Options options;
        options.firstScene = [] {
            engine::FileUtils::getInstance()->setSearchPaths({"ui", "content", "studio", "sound", "particle"});
            return engine::Scene::create();
        };
        player_ = std::make_unique<Player>(options);
        player_->step();
        layout_ = engine::ui::LayoutReader::load(scenes::CureHandScene::kLayout);
        ASSERT_TRUE(layout_);
        layout_.root->setContentSize(engine::Director::getInstance()->getVisibleSize());
        engine::ui::Helper::doLayout(layout_.root);
        player_->runningScene()->addChild(layout_.root);
        ASSERT_TRUE(layout_.timeline);
        layout_.root->runAction(layout_.timeline);
    }

    engine::Rect boxOf(const std::string& name) const {
        engine::Node* node = layout_.root->seekByName(name);
        if (!node) return {};
        engine::Size size = node->getContentSize();
        engine::Vec2 low = node->convertToWorldSpace({0, 0}),
                     high = node->convertToWorldSpace({size.width, size.height});
        return {low.x, low.y, high.x - low.x, high.y - low.y};
    }

    void playToTheEnd(const char* animation) {
        ASSERT_TRUE(layout_.timeline->hasAnimation(animation)) << animation;
        layout_.timeline->play(animation, false);
        for (int frame = 0; frame < 600 && layout_.timeline->isPlaying(); ++frame) player_->step();
        player_->step();
    }

    std::unique_ptr<Player> player_;
    engine::ui::LoadedLayout layout_;
};

TEST_F(HandLayoutTest, TheButtonsStandOnScreenClearOfTheRightEdgesStrip) {
    playToTheEnd("in1");
    engine::Rect strip{kWidth - kFreeStripWidth, kHeight - kFreeToTop, kFreeStripWidth, kFreeToTop - kFreeFromTop};
    engine::Rect screen{0, 0, kWidth, kHeight};
    for (const char* button : {"Button_3", "Button_4", "Button_5", "Button_6"}) {
        SCOPED_TRACE(button);
        engine::Rect box = boxOf(button);
        ASSERT_GT(box.size.width, 0);
        EXPECT_TRUE(screen.containsPoint({box.getMinX(), box.getMinY()}) &&
                    screen.containsPoint({box.getMaxX(), box.getMaxY()}));
        EXPECT_FALSE(box.intersectsRect(strip));
    }
}

// The tool bar comes in centred at the bottom; the item bar waits off the left edge until "in2" brings it in
// against that edge, and "out1" takes it away again.
TEST_F(HandLayoutTest, TheToolBarComesInCentredAndTheItemBarSlidesInFromTheLeft) {
    EXPECT_LE(boxOf("Sprite_4").getMaxX(), 0) << "the item bar is off screen at first";
    playToTheEnd("in1");
    engine::Rect toolBar = boxOf("Sprite_1");
    EXPECT_NEAR(toolBar.getMidX(), kWidth / 2, 1);
    EXPECT_NEAR(toolBar.size.width, 800, 20);
    EXPECT_GE(toolBar.getMinY(), -1);
    EXPECT_LE(boxOf("Sprite_4").getMaxX(), 0) << "the tool bar's entrance leaves the item bar out";

    playToTheEnd("in2");
    engine::Rect itemBar = boxOf("Sprite_4");
    EXPECT_NEAR(itemBar.getMinX(), 0, 1);
    EXPECT_NEAR(itemBar.size.width, 720, 20);
    EXPECT_GE(itemBar.getMinY(), toolBar.getMaxY() - 1) << "the item bar stands above the tool bar";

    playToTheEnd("out1");
    EXPECT_LE(boxOf("Sprite_4").getMaxX(), 0);
}

// A bar's picture is drawn at its own size, whatever box the layout gives it: one of another size would stand over
// the tools or leave the bar short.
TEST_F(HandLayoutTest, EachBarShowsAPictureOfItsOwnBox) {
    for (const char* bar : {"Sprite_1", "Sprite_4"}) {
        SCOPED_TRACE(bar);
        auto* sprite = dynamic_cast<engine::Sprite*>(layout_.root->seekByName(bar));
        ASSERT_TRUE(sprite && sprite->getTexture());
        EXPECT_EQ(sprite->getTextureRect().size.width, sprite->getContentSize().width);
        EXPECT_EQ(sprite->getTextureRect().size.height, sprite->getContentSize().height);
    }
}

}  // namespace
