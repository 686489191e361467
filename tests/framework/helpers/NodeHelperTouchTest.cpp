/*
 * Checks how NodeHelper turns nodes, bones and widgets into touch targets, how its screen lock
 * holds touches back, and a few geometry helpers. The fixture layers a square over a floor that
 * counts what reaches it. A tap or drag from the player therefore leaves two traces: the states
 * recorded by the callback and the floor's count. Comparing them tells a touch that was taken,
 * passed on or blocked. Widget callbacks are fired directly, without the player.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/Armature.h"
#include "engine/animation/ArmatureBone.h"
#include "engine/animation/ArmatureDataManager.h"
#include "engine/graphics/LayerColor.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/Touch.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Panel.h"
#include "framework/FrameworkTest.h"
#include "framework/helpers/NodeHelper.h"
#include "framework/helpers/UtilSet.h"

using engine::Color4B;
using engine::Vec2;
using engine::ui::TouchEventType;
using engine::ui::Widget;
using framework::NodeHelper;

namespace {

constexpr Color4B kBlue{0, 0, 255, 255};

// A scene with a floor that hears every touch nobody took, and a 100 x 100 square covering (200, 200) to
// (300, 300) inside a holder inside a frame, so that ancestors can be hidden.
class NodeHelperTouchTest : public FrameworkTest {
protected:
    // The floor is added at the default order and the frame at order 1. Listeners with scene graph
    // priority are asked from the front to the back, so the square decides about a touch before
    // the floor counts it.
    void SetUp() override {
        FrameworkTest::SetUp();
        auto* floor = engine::Layer::create();
        scene()->addChild(floor);
        auto* listener = engine::EventListenerTouchOneByOne::create();
        listener->onTouchBegan = [this](engine::Touch*, engine::Event*) {
            ++floorTouches;
            return true;
        };
        floor->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, floor);
        frame = engine::Node::create();
        holder = engine::Node::create();
        holder->setPosition(100, 100);
        square = engine::LayerColor::create(kBlue, 100, 100);
        square->setPosition(100, 100);
        holder->addChild(square);
        frame->addChild(holder);
        scene()->addChild(frame, 1);
    }

    // Builds a callback that appends the state and the node of each event to the two vectors. It
    // captures the fixture, so it must not be called after the test has ended. In the recorded
    // states a touch begins with 0, moves with 1 and ends with 2.
    NodeHelper::NodeCallback record() {
        return [this](NodeHelper::_EventParams params) {
            states.push_back(params.state);
            targets.push_back(params.getRef());
        };
    }

    NodeHelper* helper() const { return NodeHelper::getInstance(); }

    engine::Node* frame = nullptr;
    engine::Node* holder = nullptr;
    engine::LayerColor* square = nullptr;
    int floorTouches = 0;
    // Both vectors grow together: entry i of one belongs to entry i of the other.
    std::vector<int> states;
    std::vector<engine::Node*> targets;
};

TEST_F(NodeHelperTouchTest, ANodeTakesTouchesOnItsBoxOnlyWhileEveryAncestorShows) {
    // The last argument asks for swallowing, which is why the floor count stays 0 for a tap on the
    // square.
    helper()->addNodeEvent(square, record(), true);
    player->tap(Vec2{250, 250});
    EXPECT_EQ(states, (std::vector<int>{0, 2}));
    EXPECT_EQ(targets, (std::vector<engine::Node*>{square, square}));
    EXPECT_EQ(floorTouches, 0);

    player->tap(Vec2{150, 150});
    EXPECT_EQ(floorTouches, 1) << "outside the box";

    // Hides the frame, two levels above the square. The square's own flag is still set, so the
    // helper has to walk up all the ancestors to refuse the touch. The recorded states stay at the
    // two from the first tap.
    frame->setVisible(false);
    player->tap(Vec2{250, 250});
    EXPECT_EQ(floorTouches, 2) << "the grandparent is hidden";
    EXPECT_EQ(states.size(), 2u);
}

TEST_F(NodeHelperTouchTest, WithoutSwallowingATakenTouchStillReachesWhatLiesBelow) {
    // Swallowing is off unless asked for, so the same tap gives the square its two states and also
    // reaches the floor.
    helper()->addNodeEvent(square, record());
    player->tap(Vec2{250, 250});
    EXPECT_EQ(states, (std::vector<int>{0, 2}));
    EXPECT_EQ(floorTouches, 1);
}

TEST_F(NodeHelperTouchTest, AMovingNodeFollowsTheFingerAndHearsEachMove) {
    helper()->addNodeMoveEvent(square, record());
    // The drag covers (40, -20), which takes the square from (100, 100) in its holder to (140,
    // 80). The tolerance allows for rounding along the way.
    player->drag(Vec2{250, 250}, Vec2{290, 230});
    EXPECT_NEAR(square->getPositionX(), 140, 0.5f);
    EXPECT_NEAR(square->getPositionY(), 80, 0.5f);
    // Must stop the test when it fails: the range below runs from the second to the last but one
    // entry and needs at least two.
    ASSERT_GE(states.size(), 3u);
    EXPECT_EQ(states.front(), 0);
    EXPECT_EQ(states.back(), 2);
    EXPECT_TRUE(std::all_of(states.begin() + 1, states.end() - 1, [](int state) { return state == 1; }));
    EXPECT_EQ(floorTouches, 0);

    auto* other = engine::LayerColor::create(kBlue, 50, 50);
    other->setPosition(400, 400);
    scene()->addChild(other, 1);
    // The node moves from 400 to 410 although there is no callback to call, so the helper must
    // check for an empty one before using it.
    helper()->addNodeMoveEvent(other, {});
    player->drag(Vec2{420, 420}, Vec2{430, 420});
    EXPECT_NEAR(other->getPositionX(), 410, 0.5f) << "an empty callback still claims and moves";
    EXPECT_EQ(floorTouches, 0);
}

TEST_F(NodeHelperTouchTest, OneLockSwallowsEverythingAndCountsTheUtilitySetsLockToo) {
    helper()->addNodeEvent(square, record(), true);
    // Two calls leave one lock node in the scene, found by its tag. The lock takes touches on the
    // square as well as beside it, so neither the callback nor the floor hears them.
    helper()->lockScreen();
    helper()->lockScreen();
    int locks = 0;
    for (const auto& child : scene()->getChildren()) locks += child->getTag() == NodeHelper::kLockTag;
    EXPECT_EQ(locks, 1);
    player->tap(Vec2{250, 250});
    player->tap(Vec2{20, 20});
    EXPECT_TRUE(states.empty());
    EXPECT_EQ(floorTouches, 0);

    // One unlock is enough after two locks here, since the second call added nothing.
    helper()->unlockScreen();
    player->tap(Vec2{250, 250});
    EXPECT_EQ(states.size(), 2u);

    // The utility set's lock carries the same tag, so the helper finds it and adds none of its
    // own. The helper's unlock also clears it, and a further unlock with no lock present must do
    // no harm.
    framework::UtilSet::getInstance()->lockScreen();
    helper()->lockScreen();
    locks = 0;
    for (const auto& child : scene()->getChildren()) locks += child->getTag() == NodeHelper::kLockTag;
    EXPECT_EQ(locks, 1) << "the utility set's lock is enough";
    helper()->unlockScreen();
    helper()->unlockScreen();
    // The floor's first touch in this test: the earlier taps were taken by a lock or by the
    // swallowing square.
    player->tap(Vec2{20, 20});
    EXPECT_EQ(floorTouches, 1);
}

// The touch area is a separate node under a parent the caller picks, which need not be the
// armature's own. It copies the display's position on screen, its unscaled size and the bone's
// scale, so a 20 x 10 picture at scale (2, 3) yields an area of 40 x 30 units.
TEST_F(NodeHelperTouchTest, ABoneBecomesATouchAreaNamedAfterItWithoutChangingTheBone) {
    picture("nail/nail.png", 20, 10, kBlue);
    file("nail/nail.ExportJson", R"({"format": "armature", "version": 1, "armatures": [{"name": "nail",
        "bones": [{"name": "root"},
                  {"name": "f_nail_3", "parent": "root", "x": 50, "y": 40, "scale": [2, 3],
                   "displays": [{"image": "nail.png", "y": 5}]},
                  {"name": "bare", "parent": "root"}]}]})");
    ASSERT_TRUE(engine::ArmatureDataManager::getInstance()->addArmatureFileInfo("nail/nail.ExportJson"));
    engine::Armature* hand = engine::Armature::create("nail");
    ASSERT_NE(hand, nullptr);
    hand->setPosition(300, 400);
    scene()->addChild(hand);
    auto* parent = engine::Node::create();
    scene()->addChild(parent, 2);
    engine::Node* display = hand->getBone("f_nail_3")->getDisplayRenderNode();
    ASSERT_NE(display, nullptr);
    engine::Size before = display->getContentSize();
    // The display is drawn through its bone: its middle lies 5 bone points above the bone, scaled by it.
    const Vec2 centre{300 + 50, 400 + 40 + 3 * 5};

    helper()->addBoneEvent(parent, hand, "f_nail_3", record());
    auto* area = parent->getChildByName("f_nail_3");
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->getPosition(), centre);
    EXPECT_EQ(area->getContentSize(), before);
    EXPECT_FLOAT_EQ(area->getScaleX(), 2);
    EXPECT_FLOAT_EQ(area->getScaleY(), 3);
    EXPECT_EQ(display->getContentSize(), before);

    player->tap(centre);
    EXPECT_EQ(states, (std::vector<int>{0, 2}));
    EXPECT_EQ(targets.front(), area);
    EXPECT_EQ(floorTouches, 0);

    std::size_t children = parent->getChildrenCount();
    // Only the missing bone logs the error; the bone without a display is skipped without it.
    // Hence one message and an unchanged child count for two calls.
    helper()->addBoneEvent(parent, hand, "thumb", record());
    helper()->addBoneEvent(parent, hand, "bare", record());
    EXPECT_EQ(log.count(engine::LogLevel::Error, "The Bone is nullptr"), 1);
    EXPECT_EQ(parent->getChildrenCount(), children) << "a missing bone and a bone showing nothing add nothing";
    // Same order as for any armature: it leaves the scene before the shared data it was built from
    // is destroyed.
    hand->removeFromParent();
    engine::ArmatureDataManager::destroyInstance();
}

// A widget whose release the test sends by hand, to see which callback it carries.
template <class Base>
class Pressable : public Base {
public:
    // The widget comes back autoreleased, so the caller has to give it a parent or hold it before
    // the pool is emptied.
    static Pressable* make(const std::string& name) {
        auto* widget = new Pressable();
        widget->init();
        widget->setName(name);
        widget->autorelease();
        return widget;
    }
    // Base is a template parameter, so the inherited function is found only through this->.
    void release() { this->sendTouchEvent(TouchEventType::Ended); }
};

TEST_F(NodeHelperTouchTest, WidgetsAreFoundAndWiredByName) {
    engine::Ptr<engine::ui::Panel> panel = engine::ui::Panel::create();
    auto* outer = Pressable<Widget>::make("outer");
    auto* inner = Pressable<engine::ui::Button>::make("inner");
    outer->addChild(inner);
    panel->addChild(outer);
    std::vector<std::string> heard;
    // Makes a callback that writes "label:sender". The label is copied because the parameter is
    // gone by the time the callback runs; the list is captured by reference and must outlive the
    // widgets' use of it.
    auto as = [&heard](const std::string& label) {
        return [&heard, label](Widget* sender, TouchEventType) { heard.push_back(label + ":" + sender->getName()); };
    };

    // Looking up a widget can wire a callback in the same step. The search goes below direct
    // children, since the button sits inside the outer widget. A name that is not found gives
    // null.
    EXPECT_EQ(helper()->findViewByName(panel, "inner", as("found")), inner);
    EXPECT_EQ(helper()->findViewByName(panel, "missing"), nullptr);
    inner->release();
    helper()->addWidgetEvent(panel, "outer", as("added"));
    helper()->addWidgetEvent(panel, "missing", as("never"));
    outer->release();
    // The call for widgets rewires the plain widget but leaves the button alone, which therefore
    // still answers "found:inner". The call for buttons then replaces that one.
    helper()->setWidgetsEvent(panel, as("w"));
    outer->release();
    inner->release();
    helper()->setButtonsEvent(panel, as("b"));
    inner->release();
    EXPECT_EQ(heard, (std::vector<std::string>{"found:inner", "added:outer", "w:outer", "found:inner", "b:inner"}));
}

TEST_F(NodeHelperTouchTest, ColourLayersAndNodeGeometry) {
    // The rectangle's origin is taken as the centre: 100 minus half of 50 puts the lower left
    // corner at 75.
    engine::LayerColor* layer = helper()->createLayerColor({100, 100, 50, 50}, kBlue);
    EXPECT_EQ(layer->getBoundingBox(), engine::Rect(75, 75, 50, 50));
    helper()->setLayerColorCenterOfScreen(layer);
    EXPECT_EQ(layer->getBoundingBox(), engine::Rect(0, 0, 640, 960));

    // The rectangle is in screen coordinates, so the holder's (100, 100) is added to the square's
    // own (100, 100).
    EXPECT_EQ(helper()->getNodeRect(square), engine::Rect(200, 200, 100, 100));
    square->setScale(2);
    EXPECT_EQ(helper()->getNodeRect(square).size, engine::Size(100, 100)) << "the scale is left out";
    square->setScale(1);
    EXPECT_TRUE(helper()->isPointInNode({250, 250}, square));
    EXPECT_FALSE(helper()->isPointInNode({150, 250}, square));
    EXPECT_FALSE(helper()->isPointInNode({250, 250}, nullptr));
    // The shift is added to the position inside the parent: (100, 100) becomes (105, 95).
    helper()->setPositionBy(square, 5, -5);
    EXPECT_EQ(square->getPosition(), Vec2(105, 95));
    EXPECT_FALSE(helper()->isTouchInBone(nullptr, {250, 250}));
}

}  // namespace
