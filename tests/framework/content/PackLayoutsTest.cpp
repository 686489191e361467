// The bars, dialogs and loading screen of the baked pack, laid out as the game lays them out, on the three
// screen shapes we ship for: their widgets are where the code looks for them, on screen and big enough to hit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Helper.h"
#include "engine/ui/LayoutReader.h"
#include "support/Player.h"

using engine::Node;
using engine::Rect;
using engine::Size;
using engine::Vec2;
using engine::ui::Helper;
using engine::ui::LayoutReader;
using engine::ui::LoadedLayout;

namespace {

// Every test below runs once for each size. Against the first, the second is wider and the third
// is taller, so pinned widgets move in both directions.
const std::vector<Size> kScreens = {{640, 960}, {720, 960}, {640, 1138}};

// Takes two opposite corners to world space and builds the rectangle from them. The minimum and
// the absolute difference keep it valid for a mirrored node: corners at x 300 and 200 give a left
// edge of 200 and a width of 100. The result fits nodes that are not tilted.
Rect worldRect(Node* node) {
    const Size& size = node->getContentSize();
    Vec2 a = node->convertToWorldSpace({0, 0});
    Vec2 b = node->convertToWorldSpace({size.width, size.height});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

// Shared edges count as inside, so a widget flush with the screen's border passes.
bool inside(const Rect& inner, const Rect& outer) {
    return inner.getMinX() >= outer.getMinX() && inner.getMaxX() <= outer.getMaxX() &&
           inner.getMinY() >= outer.getMinY() && inner.getMaxY() <= outer.getMaxY();
}

// A visible node under a hidden ancestor is not drawn, so the whole chain of parents is checked.
// Position and opacity play no part, and null gives true, so callers check for null first.
bool shownOnStage(Node* node) {
    for (Node* n = node; n; n = n->getParent()) {
        if (!n->isVisible()) return false;
    }
    return true;
}

class PackLayoutsTest : public ::testing::TestWithParam<Size> {
protected:
    void SetUp() override {
        // No content folder is set here, unlike in UiTest, so the layouts come from the baked pack
        // and not from files a test writes.
        support::Player::Options options;
        options.frameSize = GetParam();
        options.firstScene = [] { return engine::Scene::create(); };
        player = std::make_unique<support::Player>(options);
        ASSERT_TRUE(player->isReady());
    }

    // As the screens do it: the root takes the visible size, then the layout pass runs.
    LoadedLayout show(const std::string& path) {
        LoadedLayout loaded = LayoutReader::load(path);
        EXPECT_TRUE(loaded) << path << ": is the pack baked?";
        // A function that returns a value cannot use ASSERT, so a failed load is handed back as it
        // is and the caller's own ASSERT_TRUE ends the test.
        if (!loaded) return loaded;
        // The layout pass places widgets by the root's size, so the size has to be set first.
        loaded.root->setContentSize(GetParam());
        Helper::doLayout(loaded.root);
        player->runningScene()->addChild(loaded.root);
        return loaded;
    }

    Rect screen() const { return {0, 0, GetParam().width, GetParam().height}; }

    void expectButtonOnScreen(Node* root, const std::string& name) {
        Node* button = root->seekByName(name);
        // ASSERT leaves only this helper; the calling test goes on to its next button.
        ASSERT_NE(button, nullptr) << name;
        Rect rect = worldRect(button);
        EXPECT_GE(rect.size.width, 80) << name;
        EXPECT_TRUE(inside(rect, screen())) << name << " leaves the screen";
    }

    std::unique_ptr<support::Player> player;
};

TEST_P(PackLayoutsTest, BarsParkTheClosedListOffScreenAndOpenItOnScreen) {
    for (const char* path : {"ui/btn_1.csb", "ui/btn_3.csb"}) {
        SCOPED_TRACE(path);
        LoadedLayout bar = show(path);
        ASSERT_TRUE(bar);
        ASSERT_NE(bar.timeline, nullptr);
        ASSERT_TRUE(bar.timeline->hasAnimation("open") && bar.timeline->hasAnimation("close"));
        Node* more = bar.root->seekByName("public_btn_more");
        ASSERT_NE(more, nullptr);
        // Checked before any animation has played, so the layout itself must hold the closed
        // state.
        EXPECT_FALSE(worldRect(more).intersectsRect(screen())) << "the closed list shows more games";

        // The timeline advances only as an action of a node in the running scene; play() alone
        // would leave it on its first frame.
        bar.root->runAction(bar.timeline);
        bar.timeline->play("open", false);
        player->wait(1);
        std::vector<std::string> shown = {"public_btn_home", "public_btn_list", "public_btn_music", "public_btn_rate",
                                          "public_btn_more"};
        // This bar has two buttons of its own besides the five that both share.
        if (std::string(path) == "ui/btn_3.csb") shown.insert(shown.end(), {"btn_map", "btn_next"});
        for (const std::string& name : shown) expectButtonOnScreen(bar.root, name);
        for (size_t i = 0; i < shown.size(); ++i) {
            // Starting at i + 1 compares each pair once and no button with itself: five buttons
            // make 10 pairs, seven make 21.
            for (size_t j = i + 1; j < shown.size(); ++j) {
                Rect a = worldRect(bar.root->seekByName(shown[i]));
                Rect b = worldRect(bar.root->seekByName(shown[j]));
                // Buttons may touch or overlap by less than a point in one direction, which leaves
                // room for rounding.
                EXPECT_TRUE(a.intersection(b).size.width < 1 || a.intersection(b).size.height < 1)
                    << shown[i] << " covers " << shown[j];
            }
        }

        bar.timeline->play("close", false);
        player->wait(1);
        EXPECT_FALSE(worldRect(more).intersectsRect(screen())) << "closing leaves more games on screen";
        // Takes the bar off the stage before the next one is shown in the same scene.
        bar.root->removeFromParent();
    }
}

TEST_P(PackLayoutsTest, BarsHoldTheirOwnButtonsWithCompanionSoundsWhereTheCodeLeavesThemToTheLayout) {
    LoadedLayout map = show("ui/btn_1.csb");
    ASSERT_TRUE(map);
    // These names belong to the other bar, so finding them here would mean the two layouts had
    // been mixed up.
    EXPECT_EQ(map.root->seekByName("btn_next"), nullptr);
    EXPECT_EQ(map.root->seekByName("btn_map"), nullptr);

    LoadedLayout activity = show("ui/btn_3.csb");
    ASSERT_TRUE(activity);
    ASSERT_TRUE(activity.timeline && activity.timeline->hasAnimation("out"));
    Node* next = activity.root->seekByName("btn_next");
    ASSERT_NE(next, nullptr);
    EXPECT_TRUE(shownOnStage(next)) << "Next is shown until a scene hides it";
    // The tool tray takes the band above the banner, up to 305 points.
    EXPECT_GT(worldRect(next).getMinY(), 305);
    EXPECT_NE(activity.root->seekByName("public_btn_map"), nullptr);

    for (const LoadedLayout* bar : {&map, &activity}) {
        for (const char* name : {"public_btn_home", "public_btn_rate", "public_btn_list", "public_btn_music"}) {
            // A companion is a node named after its button with _Audio added, so public_btn_home
            // goes with public_btn_home_Audio.
            EXPECT_NE(bar->root->seekByName(std::string(name) + "_Audio"), nullptr) << name;
        }
        EXPECT_EQ(bar->root->seekByName("public_btn_more_Audio"), nullptr) << "the more-games button plays its own";
    }
    EXPECT_NE(activity.root->seekByName("btn_map_Audio"), nullptr);
    EXPECT_EQ(activity.root->seekByName("btn_next_Audio"), nullptr) << "every scene's Next plays its own";
}

TEST_P(PackLayoutsTest, DialogsShowTheirQuestionAndButtonsOnScreenWithoutCompanionSounds) {
    struct Dialog {
        const char* path;
        std::vector<std::string> pictures;
        std::vector<std::string> buttons;
    };
    // Pictures only have to exist under these names, while buttons must also be wide enough and on
    // screen once the opening animation has run.
    const std::vector<Dialog> dialogs = {
        {"ui/popup.csb", {"Image_1", "text2", "text3", "text4", "text5"}, {"btn_yes", "btn_no"}},
        {"ui/popup_1.csb", {"Image_1", "text2", "text3", "text4", "text5"}, {"btn_yes", "btn_no"}},
        {"ui/rateus.csb", {"popup"}, {"btn_yes", "btn_notnow"}},
    };
    for (const Dialog& dialog : dialogs) {
        SCOPED_TRACE(dialog.path);
        LoadedLayout loaded = show(dialog.path);
        ASSERT_TRUE(loaded);
        ASSERT_TRUE(loaded.timeline && loaded.timeline->hasAnimation("in") && loaded.timeline->hasAnimation("standby"));
        loaded.root->runAction(loaded.timeline);
        loaded.timeline->play("in", false);
        // The buttons are measured after a second of play, since the animation may still be moving
        // them before that.
        player->wait(1);
        for (const std::string& name : dialog.pictures) EXPECT_NE(loaded.root->seekByName(name), nullptr) << name;
        for (const std::string& name : dialog.buttons) {
            expectButtonOnScreen(loaded.root, name);
            // A companion here would sound on top of the one the dialog plays.
            EXPECT_EQ(loaded.root->seekByName(name + "_Audio"), nullptr) << "the dialog plays its own for " << name;
        }
        loaded.root->removeFromParent();
    }
}

TEST_P(PackLayoutsTest, LoadingBackdropCoversTheWholeScreenWhileItPlays) {
    LoadedLayout loading = show("ui/loading.csb");
    ASSERT_TRUE(loading);
    ASSERT_TRUE(loading.timeline && loading.timeline->hasAnimation("play"));
    loading.root->runAction(loading.timeline);
    loading.timeline->play("play", true);
    // Looks at the backdrop in the middle of a looping play, so it must cover the screen while
    // animated and not just as loaded.
    player->wait(0.7f);
    Node* backdrop = loading.root->seekByName("backdrop");
    ASSERT_NE(backdrop, nullptr);
    // The arguments are turned round from the button check: here the screen must lie within the
    // widget.
    EXPECT_TRUE(inside(screen(), worldRect(backdrop)));
}

// Names each run after its screen, such as 640x960, so a failure tells the size. GoogleTest needs
// these names to be unique, so two sizes may not share the same whole-number width and height.
INSTANTIATE_TEST_SUITE_P(Screens, PackLayoutsTest, ::testing::ValuesIn(kScreens), [](const auto& info) {
    return std::to_string(static_cast<int>(info.param.width)) + "x" +
           std::to_string(static_cast<int>(info.param.height));
});

}  // namespace
