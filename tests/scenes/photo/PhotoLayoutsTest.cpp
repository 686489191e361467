// What the booth's code asks of its three layouts: the widgets it looks up, the animations it plays, the widgets
// whose visibility it alone decides, and where the decoration bar and the photo's window may lie.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Helper.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Timeline.h"
#include "scenes/photo/PhotoScene.h"
#include "support/Player.h"

using scenes::PhotoScene;
using support::Player;

namespace {

// The close button's standby pulse grows it to this at its largest.
constexpr float kLargestPulse = 1.1f;

struct LayoutCase {
    const char* file;
    std::vector<const char*> widgets;     // looked up by the code
    std::vector<const char*> animations;  // played by the code
    std::vector<const char*> codeShown;   // shown and hidden by the code only
};

const LayoutCase kLayouts[] = {
    {PhotoScene::kLayout, {"btn_photo", "bg", "bg1", "bg2", "bg3"}, {"in", "out"}, {}},
    {PhotoScene::kPreviewLayout,
     {"Image_1", "photobox_1", "Button_1", "downlow_3", "close_2"},
     {"in", "standby", "out"},
     {"Button_1", "downlow_3"}},
    {PhotoScene::kDecorationLayout,
     {"Button_8", "Button_9", "Button_10", "Sprite_3"},
     {"in", "out"},
     {"Button_8", "Button_9", "Button_10"}},
};

class PhotoLayoutsTest : public ::testing::TestWithParam<LayoutCase> {
protected:
    void SetUp() override {
        Player::Options options;
        options.firstScene = [] {
            engine::FileUtils::getInstance()->setSearchPaths({"ui", "content", "studio", "sound", "particle"});
            return engine::Scene::create();
        };
        player_ = std::make_unique<Player>(options);
        player_->step();
    }

    // The layout as a screen puts it up: sized to the visible area, laid out and on stage.
    engine::ui::LoadedLayout putUp(const std::string& file) {
        engine::ui::LoadedLayout layout = engine::ui::LayoutReader::load(file);
        if (!layout) return layout;
        layout.root->setContentSize(engine::Director::getInstance()->getVisibleSize());
        engine::ui::Helper::doLayout(layout.root);
        player_->runningScene()->addChild(layout.root);
        if (layout.timeline) layout.root->runAction(layout.timeline);
        return layout;
    }

    // Plays the animation to its end, calling `each` on every frame; the frames it took.
    int play(engine::ui::Timeline* timeline, const char* name, const std::function<void()>& each) {
        timeline->play(name, false);
        int frames = 0;
        while (timeline->isPlaying() && frames < 600) {
            player_->step();
            ++frames;
            each();
        }
        return frames;
    }

    static void forEachNode(engine::Node* node, const std::function<void(engine::Node*)>& visit) {
        visit(node);
        for (const auto& child : node->getChildren()) forEachNode(child.get(), visit);
    }

    std::unique_ptr<Player> player_;
};

TEST_P(PhotoLayoutsTest, HoldsWhatTheCodeLooksUpAndPlaysAndKeysNothingTheCodeShows) {
    const LayoutCase& layout = GetParam();
    engine::ui::LoadedLayout loaded = putUp(layout.file);
    ASSERT_TRUE(loaded) << layout.file;
    for (const char* name : layout.widgets) EXPECT_NE(loaded.root->seekByName(name), nullptr) << name;
    // The layout's own close would close the final card without freeing the bar.
    EXPECT_EQ(loaded.root->seekByName("pubic_close"), nullptr);
    ASSERT_NE(loaded.timeline, nullptr);
    for (const char* name : layout.codeShown) loaded.root->seekByName(name)->setVisible(false);
    for (const char* animation : layout.animations) {
        SCOPED_TRACE(animation);
        ASSERT_TRUE(loaded.timeline->hasAnimation(animation));
        play(loaded.timeline, animation, [&] {
            for (const char* name : layout.codeShown) ASSERT_FALSE(loaded.root->seekByName(name)->isVisible()) << name;
        });
    }
}

INSTANTIATE_TEST_SUITE_P(Booth, PhotoLayoutsTest, ::testing::ValuesIn(kLayouts),
                         [](const auto& info) { return std::to_string(info.index); });

class PhotoDecorationBarTest : public PhotoLayoutsTest {};

// The bar stays in the bottom 240 points while it moves, and leaves within the swap's wait.
TEST_F(PhotoDecorationBarTest, StaysInTheBottomStripAndLeavesWithinTheSwap) {
    engine::ui::LoadedLayout loaded = putUp(PhotoScene::kDecorationLayout);
    ASSERT_TRUE(loaded);
    float highest = 0;
    auto measure = [&] {
        forEachNode(loaded.root, [&](engine::Node* node) {
            if (node == loaded.root.get()) return;
            const engine::Size& size = node->getContentSize();
            highest = std::max(highest, node->convertToWorldSpace({size.width, size.height}).y);
        });
    };
    measure();
    int inFrames = play(loaded.timeline, "in", measure);
    int outFrames = play(loaded.timeline, "out", measure);
    EXPECT_GT(inFrames, 0);
    EXPECT_LE(outFrames / engine::ui::Timeline::kFramesPerSecond, PhotoScene::kSwapSeconds);
    EXPECT_LE(highest, 240);
}

class PhotoCardTest : public PhotoLayoutsTest {};

// The photo is taller than the window on a tall screen: the window clips it, and the buttons stand outside it.
TEST_F(PhotoCardTest, ThePhotosWindowClipsAndNoButtonIsInsideIt) {
    engine::ui::LoadedLayout loaded = putUp(PhotoScene::kPreviewLayout);
    ASSERT_TRUE(loaded);
    engine::Node* window = loaded.root->seekByName("Image_1");
    ASSERT_NE(window, nullptr);
    auto* clip = dynamic_cast<engine::ui::Panel*>(window->getParent());
    ASSERT_NE(clip, nullptr);
    EXPECT_TRUE(clip->isClippingEnabled());
    const engine::Rect shown{
        clip->convertToWorldSpace({0, 0}),
        engine::Size(clip->convertToWorldSpace({clip->getContentSize().width, clip->getContentSize().height}) -
                     clip->convertToWorldSpace({0, 0}))};
    for (const char* name : {"Button_1", "downlow_3", "close_2"}) {
        engine::Node* button = loaded.root->seekByName(name);
        ASSERT_NE(button, nullptr) << name;
        for (engine::Node* up = button->getParent(); up; up = up->getParent()) EXPECT_NE(up, clip) << name;
        // Nor does a round button cover a corner of the photo, even at the top of the close button's pulse.
        const engine::Size& size = button->getContentSize();
        const engine::Vec2 middle = button->convertToWorldSpace({size.width / 2, size.height / 2});
        const float radius = size.width / 2 * kLargestPulse;
        const float nearestX = std::clamp(middle.x, shown.getMinX(), shown.getMaxX());
        const float nearestY = std::clamp(middle.y, shown.getMinY(), shown.getMaxY());
        EXPECT_GE(middle.distance({nearestX, nearestY}), radius) << name;
    }
}

}  // namespace
