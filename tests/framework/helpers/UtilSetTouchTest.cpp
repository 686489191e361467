/*
 * Drives UtilSet's helpers for finding widgets, wiring touches and capturing nodes, first by hand
 * and then through a running Player. The widget tests build a small tree without a player and send
 * each release themselves, so the labels gathered in heard show which callback a widget carries.
 * The touch tests hand a prepared scene to the player as its first scene, attach a listener to a
 * node in it and then tap or drag at screen points; a floor listener below counts what the node
 * let through. The last two tests check what a helper does to a node's size and whether a node
 * gets its state back after a capture.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/EngineFixture.h"
#include "engine/animation/Armature.h"
#include "engine/animation/ArmatureBone.h"
#include "engine/animation/ArmatureDataManager.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/LayerColor.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Widget.h"
#include "framework/helpers/UtilSet.h"
#include "support/LogCapture.h"
#include "support/Player.h"
#include "support/TempFolder.h"

using engine::Vec2;
using engine::ui::TouchEventType;
using engine::ui::Widget;
using framework::UtilSet;
using support::Player;

namespace {

// A widget whose release the test can send by hand, to see which callback it carries.
template <class Base>
class Pressable : public Base {
public:
    // Builds the widget in the engine's two steps, construction then init(). After autorelease()
    // the caller owns nothing: the widget lives on only if a parent or a Ptr takes it.
    static Pressable* make(const std::string& name) {
        auto* widget = new Pressable();
        widget->init();
        widget->setName(name);
        widget->autorelease();
        return widget;
    }
    // Goes straight to the widget's own touch handling, with no dispatcher and no hit test, so it
    // works on widgets that are in no running scene. this-> is needed because the base class
    // depends on the template parameter.
    void release() { this->sendTouchEvent(TouchEventType::Ended); }
};
using PressableButton = Pressable<engine::ui::Button>;
using PressableWidget = Pressable<Widget>;

// Only root is an owning pointer. The three raw widget pointers stay valid because the tree under
// root holds them, so a test must not detach a widget and then use it.
class UtilSetWidgetTest : public EngineFixture {
protected:
    // root: outer (a plain widget) holding inner (a button), and a plain node holding deep (a button).
    void SetUp() override {
        EngineFixture::SetUp();
        root = engine::Node::create();
        outer = PressableWidget::make("outer");
        inner = PressableButton::make("inner");
        auto* holder = engine::Node::create();
        deep = PressableButton::make("deep");
        outer->addChild(inner);
        holder->addChild(deep);
        root->addChild(outer);
        root->addChild(holder);
    }

    // The returned callback writes into this fixture's heard, as in "w:outer": the label tells
    // which wiring fired, the name which widget sent it.
    Widget::TouchCallback recordAs(const std::string& label) {
        return [this, label](Widget* sender, TouchEventType) { heard.push_back(label + ":" + sender->getName()); };
    }

    // The order outer, inner, deep is the order the expected lists rely on. A widget without a
    // callback adds nothing, so a gap in heard means that it was not wired.
    void releaseAll() {
        outer->release();
        inner->release();
        deep->release();
    }

    engine::Ptr<engine::Node> root;
    PressableWidget* outer = nullptr;
    PressableButton* inner = nullptr;
    PressableButton* deep = nullptr;
    std::vector<std::string> heard;
};

TEST_F(UtilSetWidgetTest, LookupGivesTheTypedWidgetAndWiresItOnlyWithACallback) {
    inner->addTouchEventListener(recordAs("before"));
    EXPECT_EQ(UtilSet::getInstance()->findViewByName<engine::ui::Button>(root, "inner"), inner);
    inner->release();
    // The same lookup with a callback replaces the listener instead of adding one: the second
    // release gives "after:inner" alone, with no further "before:inner".
    EXPECT_EQ(UtilSet::getInstance()->findViewByName<engine::ui::Button>(root, "inner", recordAs("after")), inner);
    inner->release();
    EXPECT_EQ(heard, (std::vector<std::string>{"before:inner", "after:inner"}));

    // The name exists but outer is a plain widget, so asking for a Button gives null rather than a
    // pointer of the wrong type. An unknown name and a null root give null as well.
    EXPECT_EQ(UtilSet::getInstance()->findViewByName<engine::ui::Button>(root, "outer"), nullptr);
    EXPECT_EQ(UtilSet::getInstance()->findViewByName<Widget>(root, "missing"), nullptr);
    EXPECT_EQ(UtilSet::getInstance()->findViewByName<Widget>(nullptr, "inner"), nullptr);
    // The plain node gets a name here to show that the search passes over it even when the caller
    // asks for a Node, yet still walks through it to reach deep.
    deep->getParent()->setName("holder");
    EXPECT_EQ(UtilSet::getInstance()->findViewByName<engine::Node>(root, "holder"), nullptr) << "not a widget";
    EXPECT_EQ(UtilSet::getInstance()->findViewByName<engine::Node>(root, "deep"), deep);
}

TEST_F(UtilSetWidgetTest, WidgetWiringStopsAtTheFirstWidgetButButtonWiringLooksInside) {
    // The walk goes down through plain nodes but not into a widget it has wired. Inner sits inside
    // outer and stays silent, while deep is reached through the plain holder.
    UtilSet::getInstance()->setWidgetsEvent(root, recordAs("w"));
    releaseAll();
    EXPECT_EQ(heard, (std::vector<std::string>{"w:outer", "w:deep"}));

    heard.clear();
    // Outer still carries the "w" callback from the first half. Without this reset its release
    // would add "w:outer" to the second list, as button wiring leaves a plain widget alone.
    outer->addTouchEventListener({});
    UtilSet::getInstance()->setButtonsEvent(root, recordAs("b"));
    releaseAll();
    EXPECT_EQ(heard, (std::vector<std::string>{"b:inner", "b:deep"}));

    // A null root has to be accepted quietly; the check is that the call returns.
    UtilSet::getInstance()->setButtonsEvent(nullptr, recordAs("none"));
}

// A scene with a touch floor below everything, so that a touch nobody claimed shows.
struct NodeStage {
    engine::Scene* scene = engine::Scene::create();
    engine::Node* parent = engine::Node::create();
    engine::LayerColor* target = engine::LayerColor::create(engine::Color4B(0, 0, 255, 255), 100, 100);
    int floorTouches = 0;

    NodeStage() {
        auto* floor = engine::Layer::create();
        scene->addChild(floor);
        auto* listener = engine::EventListenerTouchOneByOne::create();
        // The listener captures this, so a stage must not be copied and must outlive the player
        // that sends touches. The tests declare it before the player, which makes it the last of
        // the two to be destroyed.
        listener->onTouchBegan = [this](engine::Touch*, engine::Event*) {
            ++floorTouches;
            return true;
        };
        floor->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, floor);
        parent->setPosition(100, 100);
        target->setPosition(100, 100);  // the square covers (200, 200) to (300, 300) on screen
        parent->addChild(target);
        // Order 1 puts the parent above the floor, so the target is offered a touch before the
        // floor is.
        scene->addChild(parent, 1);
    }
};

TEST(UtilSetNodeTouchTest, NodeTakesTouchesOnItsBoxWhileItShows) {
    NodeStage stage;
    std::vector<TouchEventType> phases;
    Player::Options options;
    options.firstScene = [&stage] { return stage.scene; };
    Player player(options);
    ASSERT_TRUE(player.isReady());
    UtilSet::getInstance()->addNodeEvent(stage.target, stage.target->getEventDispatcher(),
                                         [&](engine::Node* node, TouchEventType type) {
                                             EXPECT_EQ(node, stage.target);
                                             phases.push_back(type);
                                         });
    player.step();

    player.tap(Vec2{250, 250});
    EXPECT_EQ(phases, (std::vector<TouchEventType>{TouchEventType::Began, TouchEventType::Ended}));
    EXPECT_EQ(stage.floorTouches, 0);

    // The point (150, 150) lies inside the parent's offset but short of the box that starts at
    // (200, 200), so the floor gets the touch.
    player.tap(Vec2{150, 150});
    EXPECT_EQ(stage.floorTouches, 1);

    // Only the parent is hidden; the target's own flag stays on. The same tap as before now falls
    // through to the floor, and phases keeps its two entries.
    stage.parent->setVisible(false);
    player.tap(Vec2{250, 250});
    EXPECT_EQ(stage.floorTouches, 2);
    EXPECT_EQ(phases.size(), 2u);
}

TEST(UtilSetNodeTouchTest, MovingNodeFollowsTheFingerAndAnEmptyCallbackIsSkipped) {
    NodeStage stage;
    Player::Options options;
    options.firstScene = [&stage] { return stage.scene; };
    Player player(options);
    ASSERT_TRUE(player.isReady());
    UtilSet::getInstance()->addNodeMoveEvent(stage.target, stage.target->getEventDispatcher(), {});
    player.step();

    // The finger moves by (+40, -20), so the target goes from (100, 100) to (140, 80) in its
    // parent's space. The parent is only shifted, not scaled, so screen and parent distances
    // agree.
    player.drag(Vec2{250, 250}, Vec2{290, 230});
    EXPECT_NEAR(stage.target->getPositionX(), 140, 0.5f);
    EXPECT_NEAR(stage.target->getPositionY(), 80, 0.5f);
    EXPECT_EQ(stage.floorTouches, 0);
}

TEST(UtilSetNodeTouchTest, BonePictureBecomesATouchAreaShrunkByTheBoneScale) {
    support::TempFolder content;
    content.write("hand/hand.ExportJson", R"({"format": "armature", "version": 1, "armatures": [{"name": "hand",
        "bones": [{"name": "root"},
                  {"name": "finger", "parent": "root", "scale": [2, 1], "displays": [{"image": "finger.png"}]}]}]})");
    Player::Options options;
    options.contentFolder = content.path();
    Player player(options);
    ASSERT_TRUE(player.isReady());
    // Four bytes for each of the 20 x 10 pixels, all 255, which makes an opaque white picture. It
    // is saved beside the armature file before that file is loaded.
    std::vector<uint8_t> pixels(20 * 10 * 4, 255);
    auto* picture = engine::Image::create();
    ASSERT_TRUE(picture->initWithRawData(pixels.data(), pixels.size(), 20, 10));
    ASSERT_TRUE(picture->saveToFile(content / "hand/finger.png", false));
    ASSERT_TRUE(engine::ArmatureDataManager::getInstance()->addArmatureFileInfo("hand/hand.ExportJson"));
    engine::Ptr<engine::Armature> hand = engine::Armature::create("hand");
    ASSERT_TRUE(hand);
    engine::Node* display = hand->getBone("finger")->getDisplayRenderNode();
    ASSERT_NE(display, nullptr);
    // Pins the size before the call, so that the change checked further down can only come from
    // addBoneEvent.
    ASSERT_EQ(display->getContentSize(), engine::Size(20, 10));

    auto* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    std::size_t listeners = dispatcher->listenerCount();
    support::LogCapture log;
    // An unknown bone name costs one logged error and must leave the dispatcher as it was.
    UtilSet::getInstance()->addBoneEvent(hand, "thumb", dispatcher, [](engine::Node*, TouchEventType) {});
    EXPECT_EQ(log.count(engine::LogLevel::Error, "The Bone is nullptr"), 1);
    EXPECT_EQ(dispatcher->listenerCount(), listeners);

    UtilSet::getInstance()->addBoneEvent(hand, "finger", dispatcher, [](engine::Node*, TouchEventType) {});
    // The bone is scaled by 2 across and 1 down, so the picture spans 40 x 10. The expected touch
    // area is 0.7 of that: 28 x 7.
    EXPECT_NEAR(display->getContentSize().width, 28, 1e-3);
    EXPECT_NEAR(display->getContentSize().height, 7, 1e-3);
    EXPECT_EQ(dispatcher->listenerCount(), listeners + 1);
    // The armature is let go first, so that this test no longer holds one when the data manager is
    // destroyed.
    hand = nullptr;
    engine::ArmatureDataManager::destroyInstance();
}

TEST(UtilSetCaptureTest, NodesAreDrawnCentredAndFilledThenPutBack) {
    Player player;
    ASSERT_TRUE(player.isReady());
    auto* square = engine::LayerColor::create(engine::Color4B(255, 0, 0, 255), 40, 40);
    square->setPosition(10, 20);
    square->setScale(2);
    square->setIgnoreAnchorPointForPosition(true);
    // The square has no parent, so this pointer is what keeps it alive for the checks after the
    // capture.
    engine::Ptr<engine::Node> kept = square;

    // The visible area is 640 x 960, so a 320 x 480 canvas draws at half size: the square covers 20 x 20 in its
    // middle.
    engine::Ptr<engine::RenderTexture> canvas = UtilSet::getInstance()->captureScreen({square}, {320, 480});
    ASSERT_TRUE(canvas);
    EXPECT_EQ(canvas->getPixelsWide(), 320);
    EXPECT_EQ(canvas->getPixelsHigh(), 480);
    engine::Ptr<engine::Image> image = canvas->newImage();
    ASSERT_TRUE(image);
    EXPECT_EQ(image->getPixel(160, 240).r, 255);
    EXPECT_EQ(image->getPixel(165, 245).r, 255);
    // The square spans 150 to 170 across, so 165 is red and 175 is clear. Its own scale of 2 must
    // not count: with it the square would reach 180 and this pixel would be red.
    EXPECT_EQ(image->getPixel(175, 240).a, 0);
    EXPECT_EQ(image->getPixel(10, 10).a, 0);

    // The capture moves and scales the node in order to draw it, so position, scale and the anchor
    // flag must all be back afterwards.
    EXPECT_EQ(square->getPosition(), Vec2(10, 20));
    EXPECT_FLOAT_EQ(square->getScale(), 2);
    EXPECT_TRUE(square->isIgnoreAnchorPointForPosition());
}

}  // namespace
