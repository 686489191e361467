/*
 * Checks how the back key travels through the CFLayers on stage, and how a CFLayer stacks its
 * three sub-layers. Layers register with KeypadDispatchCenter while they are on stage, and a key
 * release is offered to them from the newest to the oldest until one answers yes. The fixture's
 * layers write their names into asked when they are consulted, so its content is the path the key
 * took. Keys are sent through the engine's dispatcher or the player, not by calling the center.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/input/Event.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "framework/FrameworkTest.h"
#include "framework/layers/CFLayer.h"
#include "framework/layers/KeypadDispatchCenter.h"

using engine::KeyCode;
using framework::CFLayer;
using framework::KeypadDispatchCenter;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class KeypadDispatchTest : public FrameworkTest {
protected:
    // A layer that notes being asked and answers as told; a layer with no answer keeps the default.
    CFLayer* layer(const std::string& name, engine::Node* parent, int answer = -1) {
        // The answer is 1 for yes and 0 for no; a negative one sets no back function at all. The
        // order of these calls matters to the tests, since a layer enters the stage when it is
        // added to a parent that is already there.
        CFLayer* made = CFLayer::create();
        if (answer >= 0) {
            made->setBackFunc([this, name, answer] {
                asked.push_back(name);
                return answer == 1;
            });
        }
        parent->addChild(made);
        return made;
    }

    void key(KeyCode code, bool pressed) {
        engine::EventKeyboard event(code, pressed);
        engine::Director::getInstance()->getEventDispatcher()->dispatchEvent(&event);
        // Runs a frame after the event, so that whatever the key set off is done before the test
        // looks.
        player->step();
    }

    std::vector<std::string> asked;
};

TEST_F(KeypadDispatchTest, TheNewestLayerIsAskedFirstAndTheFirstYesEndsTheWalk) {
    struct Case {
        int screen, bar, dialog;
        std::vector<std::string> heard;
    };
    const std::vector<Case> cases = {
        {0, 0, 0, {"dialog", "bar", "screen"}},
        {0, 1, 0, {"dialog", "bar"}},
        {1, 1, 1, {"dialog"}},
    };
    for (const Case& c : cases) {
        // Each case starts with an empty record. The layers of the last one left the stage
        // together with their screen.
        asked.clear();
        CFLayer* screen = layer("screen", scene(), c.screen);
        layer("bar", screen, c.bar);
        layer("dialog", screen, c.dialog);  // opened later over the running screen
        player->pressBack();
        EXPECT_EQ(asked, c.heard);
        // Removing the screen takes its children bar and dialog along, so no layer of this case is
        // asked in the next.
        screen->removeFromParent();
    }
}

TEST_F(KeypadDispatchTest, ALayerWithoutABackFunctionPassesTheKeyOn) {
    CFLayer* screen = layer("screen", scene(), 1);
    CFLayer* quiet = layer("quiet", screen);
    // With no function set the answer is no, which is what lets the key go on to the screen below.
    EXPECT_FALSE(quiet->onBackKeyDown());
    player->pressBack();
    EXPECT_THAT(asked, ElementsAre("screen"));
}

TEST_F(KeypadDispatchTest, OnlyTheReleaseOfTheBackKeyCounts) {
    // This layer would say yes to anything, so an empty record proves that it was not asked,
    // rather than that it refused.
    layer("screen", scene(), 1);
    key(KeyCode::KEY_BACK, true);
    key(KeyCode::KEY_MENU, false);
    key(KeyCode::KEY_ENTER, false);
    EXPECT_THAT(asked, IsEmpty());
    key(KeyCode::KEY_BACK, false);
    EXPECT_THAT(asked, ElementsAre("screen"));
}

TEST_F(KeypadDispatchTest, ALayerTakesPartOnlyWhileOnStageAndIsKeptAliveMeanwhile) {
    CFLayer* off = CFLayer::create();
    // Holds the layer that gets no parent, so that it is still alive when the key is pressed.
    engine::Ptr<CFLayer> keep(off);
    off->setBackFunc([this] {
        asked.push_back("off");
        return true;
    });
    player->pressBack();
    EXPECT_THAT(asked, IsEmpty()) << "never entered the stage";

    CFLayer* screen = layer("screen", scene(), 0);
    engine::WeakPtr<CFLayer> watch(screen);
    // A reference to the center's own list, so the check after the removal sees the list as it is
    // then.
    auto& delegates = KeypadDispatchCenter::getInstance()->getDelegates();
    ASSERT_EQ(delegates.size(), 1u);
    EXPECT_EQ(delegates.front().get(), screen);
    screen->removeFromParent();
    EXPECT_THAT(delegates, IsEmpty());
    player->pressBack();
    EXPECT_THAT(asked, IsEmpty());
    // A frame has to pass before the layer is expected to be gone. If the center still held it,
    // the weak pointer would stay set.
    player->step();
    EXPECT_FALSE(watch) << "unregistered, nothing holds it";
}

TEST_F(KeypadDispatchTest, TheSubLayersStackBackgroundContentInterface) {
    CFLayer* screen = layer("screen", scene());
    EXPECT_EQ(screen->getBgLayer()->getLocalZOrder(), 0);
    EXPECT_EQ(screen->getContentLayer()->getLocalZOrder(), 50);
    EXPECT_EQ(screen->getUILayer()->getLocalZOrder(), 100);
    auto* node = engine::Node::create();
    // The order goes before the tag: 7 becomes the local order inside the content layer and 3 the
    // tag.
    screen->addToContentLayer(node, 7, 3);
    EXPECT_EQ(node->getParent(), screen->getContentLayer());
    EXPECT_EQ(node->getLocalZOrder(), 7);
    EXPECT_EQ(node->getTag(), 3);

    auto* hidden = engine::Node::create();
    screen->addToUILayer(hidden);
    EXPECT_TRUE(screen->isNodeVisiable(hidden));
    // The node's own flag is not touched. The answer turns to no only because the check climbs
    // through the parents.
    screen->getUILayer()->setVisible(false);
    EXPECT_FALSE(screen->isNodeVisiable(hidden)) << "an ancestor hides it";
}

}  // namespace
