/*
 * Drives the armature, touch-tuning and margin calls of the shared NodeHelper against a small
 * armature built from files written on the spot. The fixture registers those files, creates the
 * armature and puts it in the running scene before a test body starts. Tests then call the helper
 * and read the result back from bones, widgets, the event dispatcher or the captured log. Anything
 * spread over frames, such as movement chains, actions and drags, advances when the test steps,
 * waits or plays touches through the player. Bad input is checked by counting log messages, so
 * several calls often share one expected count.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/animation/Armature.h"
#include "engine/animation/ArmatureAnimation.h"
#include "engine/animation/ArmatureBone.h"
#include "engine/animation/ArmatureDataManager.h"
#include "engine/graphics/BlendFunc.h"
#include "engine/graphics/LayerColor.h"
#include "engine/graphics/Sprite.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Widget.h"
#include "framework/FrameworkTest.h"
#include "framework/helpers/NodeHelper.h"

using engine::Color4B;
using engine::Vec2;
using framework::NodeHelper;

namespace {

constexpr Color4B kRed{255, 0, 0, 255};
constexpr Color4B kGreen{0, 255, 0, 255};
// Stands for "leave this side as it is" in the margin calls, so it must be the helper's own
// constant and not a copied number.
constexpr float kKeep = NodeHelper::kKeepMargin;

// A hand whose "hand_1" bone shows a 20 x 10 picture and whose "bare" bone shows nothing; three movements of a
// few frames, "c" looped.
class NodeHelperArmatureTest : public FrameworkTest {
protected:
    // The pictures and the description are written first because the armature is built from them.
    // The picture sizes differ (20 x 10 against 30 x 30), so a content size alone tells which one
    // a node shows. Both child bones sit at (50, 40), the position the scaled placement test works
    // from.
    void SetUp() override {
        FrameworkTest::SetUp();
        picture("hand/skin.png", 20, 10, kRed);
        picture("hand/other.png", 30, 30, kGreen);
        file("hand/hand.ExportJson", R"({"format": "armature", "version": 1, "armatures": [{"name": "hand",
            "bones": [{"name": "root"},
                      {"name": "hand_1", "parent": "root", "x": 50, "y": 40, "displays": [{"image": "skin.png"}]},
                      {"name": "bare", "parent": "root", "x": 50, "y": 40}],
            "movements": [{"name": "a", "frames": 6}, {"name": "b", "frames": 6},
                          {"name": "c", "frames": 6, "loop": true}]}]})");
        // The armature is created by name, so its description has to be registered before
        // create("hand") is called.
        ASSERT_TRUE(engine::ArmatureDataManager::getInstance()->addArmatureFileInfo("hand/hand.ExportJson"));
        hand = engine::Armature::create("hand");
        ASSERT_NE(hand, nullptr);
        scene()->addChild(hand);
    }

    // The armature leaves the scene first and the data manager goes last, so the armature data is
    // not torn down while the scene still holds an armature using it.
    void TearDown() override {
        hand->removeFromParent();
        FrameworkTest::TearDown();
        engine::ArmatureDataManager::destroyInstance();
    }

    NodeHelper* helper() const { return NodeHelper::getInstance(); }
    engine::ArmatureBone* bone(const std::string& name) const { return hand->getBone(name); }

    // A plain pointer without ownership: the scene keeps the armature alive from SetUp until
    // TearDown removes it.
    engine::Armature* hand = nullptr;
};

// Covers both ways to pass a skin, a picture path and a ready node. For a bone that shows nothing
// yet, the node itself must become the display, hence the comparison of pointers and not of sizes.
TEST_F(NodeHelperArmatureTest, ASkinTakesThePictureAndABareBoneGetsItAsItsDisplay) {
    helper()->changeBoneSkin(hand, "hand_1", "hand/other.png");
    engine::Node* skin = bone("hand_1")->getDisplayRenderNode();
    ASSERT_NE(skin, nullptr);
    EXPECT_EQ(skin->getContentSize(), engine::Size(30, 30));

    helper()->changeBoneSkin(hand, "bare", "hand/missing.png");
    EXPECT_EQ(bone("bare")->getDisplayRenderNode(), nullptr) << "a picture that did not load changes nothing";
    auto* sprite = engine::Sprite::create("hand/other.png");
    helper()->changeBoneSkin(hand, "bare", sprite);
    EXPECT_EQ(bone("bare")->getDisplayRenderNode(), sprite);

    // An unknown bone is ignored without this message and a null armature logs it, so the two
    // calls together give exactly one error. The cast gives the null argument an armature type for
    // overload resolution.
    helper()->changeBoneSkin(hand, "thumb", sprite);
    helper()->changeBoneSkin(static_cast<engine::Armature*>(nullptr), "hand_1", sprite);
    EXPECT_EQ(log.count(engine::LogLevel::Error, "The Armature is nullptr"), 1);
}

// The helper is given a root, the name of a holder, the name of an image inside it and a path. A
// successful load shows as the image growing from 20 x 10 to 30 x 30.
TEST_F(NodeHelperArmatureTest, AnImageViewInsideANamedChildLoadsThePicture) {
    auto* root = engine::Node::create();
    auto* holder = engine::Node::create();
    holder->setName("holder");
    auto* image = engine::ui::ImageView::create("hand/skin.png");
    image->setName("image");
    holder->addChild(image);
    root->addChild(holder);
    auto* plain = engine::Node::create();
    plain->setName("plain");
    holder->addChild(plain);

    helper()->changeBoneSkin(root, "holder", "image", "hand/other.png");
    EXPECT_EQ(image->getContentSize(), engine::Size(30, 30));
    // Three ways to miss: no such holder, a child that is not an image view, and a null root. Each
    // adds one warning, which makes three. They all ask for the 20 x 10 picture, so a load that
    // slipped through would shrink the image and fail the size check.
    helper()->changeBoneSkin(root, "nobody", "image", "hand/skin.png");
    helper()->changeBoneSkin(root, "holder", "plain", "hand/skin.png");
    helper()->changeBoneSkin(nullptr, "holder", "image", "hand/skin.png");
    EXPECT_EQ(image->getContentSize(), engine::Size(30, 30));
    EXPECT_EQ(log.count(engine::LogLevel::Warning, "No image view"), 3);
}

// Hiding works through opacity and leaves the visible flag alone. The earlier opacity is not
// remembered: 90 becomes 0 on hiding and 255 on showing.
TEST_F(NodeHelperArmatureTest, HiddenBonesKeepTheirVisibilityAndShowAgainFullyOpaque) {
    engine::Node* skin = bone("hand_1")->getDisplayRenderNode();
    skin->setOpacity(90);
    helper()->hideBone(hand, "hand_1");
    EXPECT_EQ(skin->getOpacity(), 0);
    EXPECT_TRUE(skin->isVisible());
    helper()->showBone(hand, "hand_1");
    EXPECT_EQ(skin->getOpacity(), 255);
    // A bone without a display and an unknown bone pass without this message; the null armature
    // accounts for the single one counted.
    helper()->hideBone(hand, "bare");
    helper()->hideBone(hand, "thumb");
    helper()->showBone(nullptr, "hand_1");
    EXPECT_EQ(log.count(engine::LogLevel::Info, "Armature can not be nullptr!"), 1);
}

TEST_F(NodeHelperArmatureTest, BonesBlendPremultipliedAndASkinIsPlacedButNotScaled) {
    // Starts from a different blend function, so the check cannot pass merely because the bone
    // already had the expected one.
    bone("hand_1")->setBlendFunc(engine::BlendFunc::ADDITIVE);
    helper()->setBonesBlendFuncAlpha(hand);
    EXPECT_EQ(bone("hand_1")->getBlendFunc(), engine::BlendFunc::ALPHA_PREMULTIPLIED);

    auto* node = engine::Node::create();
    // The factor applies to the bone's position and not to the node: (50, 40) times 0.5 gives (25,
    // 20), while the node's own scale stays 1.
    helper()->changeSkinWithScale(hand, "bare", node, 0.5f);
    EXPECT_EQ(bone("bare")->getDisplayRenderNode(), node);
    EXPECT_EQ(node->getPosition(), Vec2(25, 20));
    EXPECT_FLOAT_EQ(node->getScale(), 1);
    // With no bone to read a position from, the node must keep its starting place.
    auto* stray = engine::Node::create();
    helper()->changeSkinWithScale(hand, "thumb", stray, 0.5f);
    EXPECT_EQ(stray->getPosition(), Vec2(0, 0));
}

// The names form a list that ends at kSequenceEnd; "never" stands behind that mark and must not be
// played. The waits poll for the next movement with a limit of 2, so a chain that stalls fails the
// test and does not hang it.
TEST_F(NodeHelperArmatureTest, AChainPlaysEachMovementWhenTheOneBeforeCompletesAndThenLetsGo) {
    engine::ArmatureAnimation* animation = hand->getAnimation();
    helper()->sequenceAniamtions(hand, "a", "b", "c", NodeHelper::kSequenceEnd, "never");
    EXPECT_EQ(animation->getCurrentMovementID(), "a");
    ASSERT_TRUE(player->waitUntil([&] { return animation->getCurrentMovementID() == "b"; }, 2));
    ASSERT_TRUE(player->waitUntil([&] { return animation->getCurrentMovementID() == "c"; }, 2));
    // Two more steps let the last handover finish, and clearing the log drops what the chain wrote
    // on the way. The messages counted below can then come only from a listener that is still
    // attached while "c" loops.
    player->step(2);
    log.clear();
    player->wait(0.5f);
    EXPECT_EQ(animation->getCurrentMovementID(), "c");
    EXPECT_TRUE(animation->isPlaying()) << "c loops as its file says";
    EXPECT_EQ(log.count(engine::LogLevel::Debug, " = "), 0) << "the chain's listener is gone";

    helper()->sequenceAniamtions(hand, "b", NodeHelper::kSequenceEnd);
    EXPECT_EQ(animation->getCurrentMovementID(), "b");
    player->wait(0.5f);
    EXPECT_EQ(animation->getCurrentMovementID(), "b") << "a chain of one plays that one";
}

// The switch is set explicitly because it lives in the shared helper. Listener and child counts
// are taken after the board is added, so a difference can only come from the tuning calls.
TEST_F(NodeHelperArmatureTest, TuningToolsDoNothingWhileTheDebugSwitchIsOff) {
    helper()->setDebugModel(false);
    auto* node = engine::LayerColor::create(kRed, 100, 100);
    scene()->addChild(node);
    auto* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    std::size_t listeners = dispatcher->listenerCount();
    std::size_t children = scene()->getChildrenCount();
    helper()->debugRect({0, 0, 50, 50});
    helper()->debugEnter({100, 100}, scene(), [] {});
    helper()->debugPosition(node);
    helper()->debugScale(node, 0.1f);
    EXPECT_EQ(dispatcher->listenerCount(), listeners);
    EXPECT_EQ(scene()->getChildrenCount(), children);
    EXPECT_EQ(node->getChildrenCount(), 0u);
}

// Each tool is tried in turn on one scene and judged by its log line or callback. The positions
// are chosen so that every touch lands on the tool under test.
TEST_F(NodeHelperArmatureTest, TuningToolsWorkByTouchAndReportWhatTheyChanged) {
    helper()->setDebugModel(true);
    auto* node = engine::LayerColor::create(kRed, 200, 200);
    node->setPosition(100, 100);
    node->setName("board");
    scene()->addChild(node);

    // The right square sits at (135, 100) in the board, (235, 200) on screen; the left one at (165, 200).
    helper()->debugScale(node, 0.1f);
    // Two taps on the right square take the scale from 1 to 1.1 and 1.2, and one on the left
    // brings it back to 1.1. Each tap logs once, which makes three lines.
    player->tap(Vec2{235, 200});
    player->tap(Vec2{235, 200});
    EXPECT_NEAR(node->getScale(), 1.2f, 1e-4);
    player->tap(Vec2{165, 200});
    EXPECT_NEAR(node->getScale(), 1.1f, 1e-4);
    EXPECT_EQ(log.count(engine::LogLevel::Info, "scaleX:"), 3);
    // Puts the board back to its plain size, so that the screen coordinates used from here on are
    // not stretched by the scaling above.
    node->setScale(1);

    helper()->debugRect({400, 600, 80, 60});
    // The drag covers (20, 10), so the origin goes from (400, 600) to (420, 610) while the size
    // stays 80 x 60.
    player->drag(Vec2{420, 620}, Vec2{440, 630});
    EXPECT_EQ(log.count(engine::LogLevel::Info, "Rect(420.0, 610.0, 80.0, 60.0);"), 1);

    int entered = 0;
    helper()->debugEnter({500, 300}, scene(), [&entered] { ++entered; });
    // The tap lies 40 units off the given point on both axes, so the entry must accept touches
    // over an area and not just on the point.
    player->tap(Vec2{540, 260});
    EXPECT_EQ(entered, 1);

    helper()->debugPosition(node, {50, 50});
    // The reported value starts from the position passed in, not from the board's earlier (100,
    // 100): (50, 50) plus a drag of (10, 20) gives (60, 70).
    player->drag(Vec2{120, 150}, Vec2{130, 170});
    EXPECT_EQ(log.count(engine::LogLevel::Info, "board: Vec2(60.00f, 70.00f)"), 1);
    // The helper is shared by the tests, so the switch is not left on for the next one.
    helper()->setDebugModel(false);
}

// The four margins all differ, so a mix-up between two sides shows in the comparison.
engine::ui::Widget* pinnedWidget() {
    auto* widget = engine::ui::Widget::create();
    engine::ui::Pin pin;
    pin.left = 10;
    pin.top = 20;
    pin.right = 30;
    pin.bottom = 40;
    widget->setPin(pin);
    widget->setPosition(100, 100);
    return widget;
}

// Lists the margins as left, top, right, bottom. A side without a value reads as -1, which a real
// margin of -1 would match.
std::vector<float> margins(const engine::ui::Widget* widget) {
    const engine::ui::Pin& pin = widget->getPin();
    return {pin.left.value_or(-1), pin.top.value_or(-1), pin.right.value_or(-1), pin.bottom.value_or(-1)};
}

TEST_F(NodeHelperArmatureTest, MarginsChangeSideBySideAndTheSentinelKeepsASide) {
    engine::ui::Widget* widget = pinnedWidget();
    // One call sets and the other adds. From {10, 20, 30, 40}, setting the top to 10 gives {10,
    // 10, 30, 40}; adding 5 on the left and -5 on the right gives {15, 10, 25, 40}. Zero and the
    // sentinel have the same effect when adding.
    helper()->widgetMarginTo(widget, kKeep, 10, kKeep, kKeep);
    EXPECT_EQ(margins(widget), (std::vector<float>{10, 10, 30, 40}));
    helper()->widgetMarginBy(widget, 5, kKeep, -5, 0);
    EXPECT_EQ(margins(widget), (std::vector<float>{15, 10, 25, 40}));

    engine::ui::Widget* loose = engine::ui::Widget::create();
    helper()->widgetMarginTo(loose, 1, 2, 3, 4);
    helper()->widgetMarginBy(nullptr, 1, 2, 3, 4);
    EXPECT_TRUE(loose->getPin().empty()) << "a widget without margins is left alone";
    EXPECT_EQ(log.count(engine::LogLevel::Warning, "no margins"), 1);
}

TEST_F(NodeHelperArmatureTest, AMoveByMarginsIsAtOnceWithoutDurationAndAtTheEndOfItsActionOtherwise) {
    engine::ui::Widget* widget = pinnedWidget();
    scene()->addChild(widget);
    // Without a duration both position and margins change inside the call. Moving 20 to the right
    // adds 20 to the left margin and takes 20 off the right one: 10 and 30 become 30 and 10. An
    // action still comes back, so callers can run the result in either case.
    engine::Action* now = helper()->widgetMoveBy(widget, 0, {20, 0});
    EXPECT_EQ(widget->getPosition(), Vec2(120, 100));
    EXPECT_EQ(margins(widget), (std::vector<float>{30, 20, 10, 40}));
    ASSERT_NE(now, nullptr);
    widget->runAction(now);
    player->step(3);
    EXPECT_EQ(widget->getPosition(), Vec2(120, 100)) << "what is left to run moves by nothing";

    // With a duration the call only prepares the action, and the margins follow once it has run.
    // Moving up by 30 lowers the top margin from 20 to -10 and raises the bottom one from 40 to
    // 70, so margins may turn negative.
    engine::Action* later = helper()->widgetMoveBy(widget, 0.2f, {0, 30});
    EXPECT_EQ(margins(widget), (std::vector<float>{30, 20, 10, 40})) << "nothing runs it here";
    widget->runAction(later);
    player->wait(0.5f);
    EXPECT_NEAR(widget->getPositionY(), 130, 1e-3);
    EXPECT_EQ(margins(widget), (std::vector<float>{30, -10, 10, 70}));

    // A move as long as the keep-this-side value is still a move of that side.
    helper()->widgetMoveBy(widget, 0, {kKeep, 0});
    EXPECT_EQ(margins(widget), (std::vector<float>{30 + kKeep, -10, 10 - kKeep, 70}));
}

// The action is held by a counted pointer outside the inner block and the widget by one inside it,
// so the action outlives the widget. Running it on another node moves that node, while the margin
// update at the end has to cope with a widget that no longer exists.
TEST_F(NodeHelperArmatureTest, AMoveRunByAnotherNodeLeavesAWidgetThatIsGoneAlone) {
    auto* runner = engine::Node::create();
    scene()->addChild(runner);
    engine::Ptr<engine::Action> move;
    {
        engine::Ptr<engine::ui::Widget> widget = pinnedWidget();
        move = helper()->widgetMoveBy(widget, 0.2f, {10, 0});
        scene()->addChild(widget);
        widget->removeFromParent();
    }
    runner->runAction(move);
    player->wait(0.5f);
    EXPECT_EQ(runner->getPosition(), Vec2(10, 0)) << "the runner moves; the margins had nowhere to go";
}

}  // namespace
