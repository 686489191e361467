/*
 * Checks how nodes behave in the tree: drawing order, stage hooks, timers, lookup, transforms,
 * opacity and lifetime. EngineFixture supplies the scene, the director and step(), which runs
 * frames. Probe nodes write their draws and hooks to two lists shared by the file, while a Doomed
 * node reports its own death to a record outside itself. The last test sets up its own Player
 * instead, because it needs a particular frame and design size.
 */
#include "engine/scene/Node.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/EngineFixture.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/scene/Layer.h"
#include "support/Player.h"

using namespace engine;

namespace {

// Grows with every frame drawn, so a test must clear it before it compares a single later frame.
std::vector<std::string> drawn;
std::vector<std::string> hooks;

// Records when it is drawn and when its stage hooks run.
class Probe : public Node {
public:
    static Probe* create(const std::string& name) {
        auto* probe = new Probe();
        probe->init();
        probe->setName(name);
        probe->autorelease();
        return probe;
    }
    void draw(Renderer&, const AffineTransform&, uint32_t) override { drawn.push_back(getName()); }
    // The hooks log before they call the base, so a repeated call is listed even where Node goes
    // on to ignore it.
    void onEnter() override {
        hooks.push_back("enter " + getName());
        Node::onEnter();
    }
    void onEnterTransitionDidFinish() override {
        hooks.push_back("entered " + getName());
        Node::onEnterTransitionDidFinish();
    }
    void onExit() override {
        hooks.push_back("exit " + getName());
        Node::onExit();
    }
};

// Says when it dies, and whether it was still alive just after it removed itself from its parent.
class Doomed : public Node {
public:
    // Lives in the test, not in the node, so that it can be read after the node is gone.
    struct Fate {
        bool destroyed = false;
        bool aliveAfterLeaving = false;
    };
    // The fate must outlive the node, since the destructor writes to it.
    static Doomed* create(Fate* fate) {
        auto* node = new Doomed();
        node->init();
        node->fate_ = fate;
        node->autorelease();
        return node;
    }
    ~Doomed() override { fate_->destroyed = true; }
    void update(float) override { leave(); }
    // Goes on using the node after its parent has let go of it. This works only if whoever called
    // the update or timer holds the node until the call returns.
    void leave() {
        removeFromParent();
        fate_->aliveAfterLeaving = !fate_->destroyed;
        // Touches the node's timers from within its own callback, as game code may do after
        // removing itself.
        unscheduleAllCallbacks();
    }

private:
    Fate* fate_ = nullptr;
};

class NodeTest : public EngineFixture {
protected:
    void SetUp() override {
        // Cleared before the base sets up, so nothing left by the previous test is compared.
        drawn.clear();
        hooks.clear();
        EngineFixture::SetUp();
    }
};

}  // namespace

TEST_F(NodeTest, ChildrenDrawByZThenArrivalAndNegativeZBehindTheParent) {
    auto* parent = Probe::create("parent");
    // Added in an order that differs from the expected one, so that plain arrival order would
    // fail.
    parent->addChild(Probe::create("front"), 2);
    parent->addChild(Probe::create("first"), 0);
    parent->addChild(Probe::create("second"), 0);
    parent->addChild(Probe::create("behind"), -1);
    scene->addChild(parent);
    step();
    EXPECT_EQ(drawn, (std::vector<std::string>{"behind", "parent", "first", "second", "front"}));

    // Reordering at the same z brings a node to the front of its z.
    parent->reorderChild(parent->getChildByName("first"), 0);
    // Keeps only the next frame, which is drawn after the reordering.
    drawn.clear();
    step();
    EXPECT_EQ(drawn, (std::vector<std::string>{"behind", "parent", "second", "first", "front"}));
}

TEST_F(NodeTest, AChildAddedToARunningNodeEntersAtOnceAndOnce) {
    auto* parent = Probe::create("parent");
    scene->addChild(parent);
    auto* child = Probe::create("child");
    parent->addChild(child);
    EXPECT_TRUE(child->isRunning());
    // The probe logs this call, but "entered child" must not follow it a second time.
    child->onEnter();  // by hand, a second time
    auto* loose = Probe::create("loose");
    loose->onExit();  // never entered, no parent
    EXPECT_EQ(hooks, (std::vector<std::string>{"enter parent", "entered parent", "enter child", "entered child",
                                               "enter child", "exit loose"}));
    EXPECT_EQ(std::count(hooks.begin(), hooks.end(), "entered child"), 1);
}

TEST_F(NodeTest, RemovalWithCleanupStopsTimersButKeepsListenersPaused) {
    // The Ptr keeps the node alive once its parent drops it, so it can be examined and added
    // again.
    Ptr<Node> node = Node::create();
    scene->addChild(node);
    int ticks = 0;
    node->schedule([&](float) { ++ticks; }, "tick");
    auto* listener = EventListenerTouchOneByOne::create();
    listener->onTouchBegan = [](Touch*, Event*) { return true; };
    director()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, node);

    node->removeFromParent();
    step(3);
    EXPECT_EQ(ticks, 0);
    EXPECT_FALSE(node->isScheduled("tick"));
    // Unlike the timer, the listener survives the removal: it stays registered but paused, and
    // entering the stage again resumes it.
    EXPECT_TRUE(director()->getEventDispatcher()->hasListener(listener));
    EXPECT_TRUE(listener->isPaused());
    scene->addChild(node);
    EXPECT_FALSE(listener->isPaused());
}

TEST_F(NodeTest, TimersSetOffStageWaitForTheEntry) {
    Ptr<Node> node = Node::create();
    int ticks = 0;
    node->schedule([&](float) { ++ticks; }, "tick");
    step(3);
    EXPECT_EQ(ticks, 0);
    scene->addChild(node);
    // Two frames give two ticks: the three spent off stage are not made up for.
    step(2);
    EXPECT_EQ(ticks, 2);
}

TEST_F(NodeTest, ADyingParentLetsItsChildrenGo) {
    Ptr<Node> child = Node::create();
    {
        Ptr<Node> parent = Node::create();
        parent->addChild(child);
        EXPECT_EQ(child->getParent(), parent.get());
    }
    // The end of the block drops the test's hold on the parent, but the autorelease pool still has
    // one; draining it destroys the parent. The child, held by its own Ptr, must not keep a
    // pointer to it.
    AutoreleasePool::instance().drain();
    EXPECT_EQ(child->getParent(), nullptr);
}

TEST_F(NodeTest, TagLookupIsDirectAndNameSearchIsSelfThenDepthFirst) {
    auto* root = Node::create();
    root->setName("target");
    auto* a = Node::create();
    auto* deep = Node::create();
    deep->setName("deep");
    deep->setTag(7);
    a->addChild(deep);
    // Z is 0 and the tag is 3.
    root->addChild(a, 0, 3);
    EXPECT_EQ(root->getChildByTag(3), a);
    // Tag 7 belongs to a grandchild, which a direct lookup does not reach.
    EXPECT_EQ(root->getChildByTag(7), nullptr);
    EXPECT_EQ(root->seekByName("target"), root);
    EXPECT_EQ(root->seekByName("deep"), deep);
    EXPECT_EQ(root->getChildByName("deep"), nullptr);
}

TEST_F(NodeTest, TransformsAreYUpClockwiseAndTheAnchorKeepsThePosition) {
    auto* node = Node::create();
    node->setContentSize({100, 50});
    node->setPosition(200, 300);
    EXPECT_EQ(node->getAnchorPoint(), Vec2(0, 0));
    node->setAnchorPoint({0.5f, 0.5f});
    EXPECT_EQ(node->getPosition(), Vec2(200, 300));
    // Half the size is taken off the position on each axis: 200 - 50 = 150 and 300 - 25 = 275.
    EXPECT_EQ(node->getBoundingBox(), Rect(150, 275, 100, 50));

    node->setRotation(90);  // clockwise: the node's +x axis now points down
    // The middle of the right edge lies 50 to the right of the anchor at (50, 25). A quarter turn
    // clockwise puts it 50 below the position instead: (200, 300 - 50) = (200, 250).
    Vec2 right = node->convertToWorldSpace({100, 25});
    EXPECT_NEAR(right.x, 200, 1e-3);
    EXPECT_NEAR(right.y, 250, 1e-3);
    // Converting back must return the point that went in, within the rounding of float
    // trigonometry.
    Vec2 back = node->convertToNodeSpace(right);
    EXPECT_NEAR(back.x, 100, 1e-3);
    EXPECT_NEAR(back.y, 25, 1e-3);
}

TEST_F(NodeTest, AHitTestUnderAScaleZeroAncestorMisses) {
    auto* parent = Node::create();
    // With a zero scale in the chain, the world transform has no inverse, so there is no true
    // local point to return. What comes back must still fall outside the child's rectangle.
    parent->setScale(0);
    auto* child = Node::create();
    child->setContentSize({10, 10});
    parent->addChild(child);
    Vec2 local = child->convertToNodeSpace({0, 0});
    EXPECT_FALSE((Rect{0, 0, 10, 10}.containsPoint(local)));
}

TEST_F(NodeTest, LayerIsPlacedByItsCornerUntilToldOtherwise) {
    auto* layer = Layer::create();
    layer->setContentSize({100, 100});
    layer->setPosition(10, 10);
    EXPECT_EQ(layer->getAnchorPoint(), Vec2(0.5f, 0.5f));
    // The anchor is in the middle, yet the corner sits at the position, because a layer ignores
    // its anchor when it is placed.
    EXPECT_EQ(layer->convertToWorldSpace({0, 0}), Vec2(10, 10));
    layer->setIgnoreAnchorPointForPosition(false);
    // Now the anchor counts, so the corner moves back by half the size: 10 - 50 = -40.
    EXPECT_EQ(layer->convertToWorldSpace({0, 0}), Vec2(-40, -40));
}

TEST_F(NodeTest, OpacityAndColourStayWithTheNodeUnlessCascading) {
    auto* parent = Node::create();
    auto* child = Node::create();
    parent->addChild(child);
    parent->setOpacity(100);
    EXPECT_EQ(child->getDisplayedOpacity(), 255);
    parent->setCascadeOpacityEnabled(true);
    // The child's own opacity is full, so it shows the parent's 100. Switching the cascade on
    // applies an opacity that was set earlier.
    EXPECT_EQ(child->getDisplayedOpacity(), 100);
}

TEST_F(NodeTest, ATimerOrUpdateMayRemoveItsOwnNodeAndGoOnUsingIt) {
    for (bool fromUpdate : {false, true}) {
        SCOPED_TRACE(fromUpdate ? "update" : "timer");
        Doomed::Fate fate;
        auto* node = Doomed::create(&fate);
        scene->addChild(node);
        // The frame drains the autorelease pool. Without it the pool would still hold the node,
        // and the node would survive its removal whether or not the caller protected it.
        step();  // the parent is now the only one holding it
        if (fromUpdate) {
            node->scheduleUpdate();
        } else {
            // Captures a plain pointer on purpose: a Ptr in the closure would itself keep the node
            // alive and hide what is being tested.
            node->scheduleOnce([node](float) { node->leave(); }, 0, "leave");
        }
        step();
        EXPECT_TRUE(fate.aliveAfterLeaving) << "alive until the call returns";
        // The same frame that ran the callback must also release the node, so nothing holds it for
        // longer than the call.
        EXPECT_TRUE(fate.destroyed) << "and gone after it";
    }
}

TEST(LayerTest, ALayerIsAsLargeAsTheVisibleArea) {
    support::Player::Options options;
    options.frameSize = {640, 960};
    // Filling the width scales by 640 / 600, which makes the design 1024 pixels high. The frame
    // shows 960 of them, or 900 design units, so the visible area is 600 x 900.
    options.designSize = {600, 960};  // narrower than the frame: its top and bottom are cut off
    support::Player player(options);
    ASSERT_TRUE(player.isReady());
    Director* director = Director::getInstance();
    // Were the two sizes equal, the last check could not tell which of them the layer takes.
    ASSERT_NE(director->getVisibleSize(), director->getWinSize());
    EXPECT_EQ(Layer::create()->getContentSize(), director->getVisibleSize());
}
