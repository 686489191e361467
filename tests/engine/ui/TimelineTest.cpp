/*
 * Loads a small layout with keyed animations and steps its timeline frame by frame, checking the
 * values the keys give to the widgets. SetUp writes the layout file, loads it, lays it out and
 * runs the timeline as an action on the root; from then on the timeline advances with the player's
 * steps, but only while an animation is playing. The star panel carries opacity, offset,
 * visibility and scale keys, and one further panel for each easing carries rotation keys.
 */
#include "engine/ui/Timeline.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/ui/Helper.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/UiTest.h"

using namespace engine;
using namespace engine::ui;
using ::testing::ElementsAre;

namespace {

// Makes a panel named after its easing that turns from 0 to 100 over ten frames, so the rotation
// at a frame reads as the eased progress in percent.
std::string turning(const char* ease) {
    return std::string(R"({"type": "Panel", "name": ")") + ease + R"(", "keys": {"rotation": [
        {"frame": 0, "value": 0, "ease": ")" +
           ease + R"("}, {"frame": 10, "value": 100}]}})";
}

class TimelineTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        std::string eases;
        for (const char* ease : {"linear", "step", "quadIn", "quadOut", "sineInOut", "backIn", "bounceOut"}) {
            // The comma comes first because these panels follow the star in the same JSON array.
            eases += "," + turning(ease);
        }
        layout("ui/timeline.csb",
               R"({"type": "Node", "children": [
            {"type": "Panel", "name": "star", "size": [10, 10], "opacity": 200, "pin": {"left": 100}, "keys": {
                "opacity": [{"frame": 0, "value": 0}, {"frame": 10, "value": 255}],
                "offset": [{"frame": 0, "value": [0, 0]}, {"frame": 10, "value": [50, 0]}],
                "visible": [{"frame": 0, "value": true}, {"frame": 15, "value": false}],
                "scale": [{"frame": 11, "value": [1, 1]}, {"frame": 20, "value": [2, 2]}]}})" +
                   eases + "]}",
               R"([{"name": "in", "from": 0, "to": 10}, {"name": "standby", "from": 11, "to": 20}])");
        LoadedLayout loaded = LayoutReader::load("ui/timeline.csb");
        ASSERT_TRUE(loaded);
        ASSERT_NE(loaded.timeline, nullptr);
        root = loaded.root;
        timeline = loaded.timeline;
        // The size has to be set before the layout pass, which puts the star at its pinned x of
        // 100, the base that the offset keys add to.
        root->setContentSize({640, 960});
        Helper::doLayout(root);
        scene()->addChild(root);
        root->runAction(timeline);
        star = root->seekByName("star");
    }

    Ptr<Node> root;
    Ptr<Timeline> timeline;
    Node* star = nullptr;
};

TEST_F(TimelineTest, NothingPlaysUntilPlayedAndASinglePassStopsOnItsLastFrame) {
    player->step(3);
    EXPECT_FALSE(timeline->isPlaying());
    EXPECT_EQ(star->getOpacity(), 200) << "loading applies no key";
    EXPECT_FLOAT_EQ(star->getPositionX(), 100);

    timeline->play("in", false);
    EXPECT_TRUE(timeline->isPlaying());
    EXPECT_EQ(star->getOpacity(), 0) << "the first frame applies at once";
    player->step(5);
    // Halfway between 0 and 255 is 127.5, which is rounded up to 128.
    EXPECT_EQ(star->getOpacity(), 128);
    EXPECT_FLOAT_EQ(star->getPositionX(), 125) << "the offset adds to the laid-out place";
    player->step(5);
    EXPECT_FALSE(timeline->isPlaying());
    player->step(5);
    EXPECT_EQ(timeline->getCurrentFrame(), 10);
    EXPECT_EQ(star->getOpacity(), 255);

    // The layout pass works out the pinned x of 100 again, and the offset of 50 from the last
    // frame must survive it.
    Helper::doLayout(root);
    EXPECT_FLOAT_EQ(star->getPositionX(), 150) << "laid out again, the offset stays added";
}

TEST_F(TimelineTest, ALoopStartsAgainAtItsFirstFrame) {
    timeline->play("standby", true);
    // From frame 11, nine steps reach the last frame, 20. The tenth goes back to 11, so both ends
    // of the loop are shown for a step.
    player->step(9);
    EXPECT_FLOAT_EQ(star->getScaleX(), 2);
    player->step(1);
    EXPECT_EQ(timeline->getCurrentFrame(), 11);
    EXPECT_FLOAT_EQ(star->getScaleX(), 1);
    EXPECT_TRUE(timeline->isPlaying());
}

TEST_F(TimelineTest, TheLastFrameCallbackMayReplaceItselfAndPlaySomethingElse) {
    std::vector<std::string> heard;
    timeline->setLastFrameCallFunc([&] {
        heard.push_back("in ended at " + std::to_string(timeline->getCurrentFrame()));
        // This drops the function that is still running and puts another in its place, so the
        // timeline must not depend on its stored callback while it calls it.
        timeline->clearLastFrameCallFunc();
        timeline->setLastFrameCallFunc([&] { heard.push_back("standby turned"); });
        timeline->play("standby", true);
    });
    timeline->play("in", false);
    player->step(10);
    EXPECT_THAT(heard, ElementsAre("in ended at 10"));
    EXPECT_TRUE(timeline->isPlaying());
    EXPECT_EQ(timeline->getCurrentFrame(), 11) << "the new play starts on its own first frame";

    // Nine steps go from 11 to 20 and give the first turn; the next ten wrap to 11 and reach 20
    // again for the second.
    player->step(9);
    player->step(10);
    EXPECT_THAT(heard, ElementsAre("in ended at 10", "standby turned", "standby turned"));
}

TEST_F(TimelineTest, GoingToAFrameAppliesItAndPauses) {
    timeline->play("in", false);
    timeline->gotoFrameAndPause(5);
    EXPECT_FALSE(timeline->isPlaying());
    EXPECT_EQ(star->getOpacity(), 128);
    player->step(10);
    EXPECT_EQ(timeline->getCurrentFrame(), 5);

    // Visibility has keys at 0 and 15 and is not blended, so frame 14 still has the value of frame
    // 0.
    timeline->gotoFrameAndPause(14);
    EXPECT_TRUE(star->isVisible()) << "true and false hold until the next key";
    timeline->gotoFrameAndPause(15);
    EXPECT_FALSE(star->isVisible());
}

TEST_F(TimelineTest, AnUnknownAnimationChangesNothing) {
    timeline->play("nowhere", false);
    EXPECT_FALSE(timeline->isPlaying());
    EXPECT_EQ(star->getOpacity(), 200);

    timeline->play("in", false);
    player->step(3);
    // An unknown name leaves the running animation alone, its loop setting included in the call or
    // not: 3 steps before and 2 after give frame 5.
    timeline->play("nowhere", true);
    player->step(2);
    EXPECT_EQ(timeline->getCurrentFrame(), 5);
    EXPECT_TRUE(timeline->isPlaying());
}

TEST_F(TimelineTest, EachKeyEasesTowardsTheNext) {
    timeline->gotoFrameAndPause(5);
    struct Case {
        const char* ease;
        float halfway;
    };
    // Frame 5 is progress 0.5: quadIn gives 0.5 x 0.5 = 25 percent and quadOut 75. Step holds its
    // first value until the next key, and backIn dips below its start before it rises.
    const Case cases[] = {{"linear", 50},    {"step", 0},          {"quadIn", 25},         {"quadOut", 75},
                          {"sineInOut", 50}, {"backIn", -8.7698f}, {"bounceOut", 76.5625f}};
    for (const Case& c : cases) EXPECT_NEAR(root->seekByName(c.ease)->getRotation(), c.halfway, 1e-3f) << c.ease;
}

}  // namespace
