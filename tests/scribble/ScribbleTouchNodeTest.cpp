#include "scribble/ScribbleTouchNode.h"

#include <gtest/gtest.h>

#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/scene/Director.h"
#include "scribble/CanvasTest.h"

using engine::Vec2;
using scribble::Scribble;
using scribble::ScribbleTouchNode;

namespace {

class ScribbleTouchNodeTest : public scribble::testing::CanvasTest {
protected:
    // A touch canvas painting red with a 2 x 2 brush, so that a dab covers the two pixels left of and below it.
    ScribbleTouchNode* redCanvas(int size = 64) {
        auto* node = canvasOf<ScribbleTouchNode>(size);
        node->useBrush(solidPicture("dot.png", 2, kRed), Scribble::Paint);
        node->useTarget(solidPicture("red.png", size, kRed));
        return node;
    }

    // Counts the touches that reach a listener asked after the canvas's.
    int* listenBehind() {
        auto* listener = engine::EventListenerTouchOneByOne::create();
        listener->onTouchBegan = [this](engine::Touch*, engine::Event*) { return ++touchesBehind, true; };
        engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithFixedPriority(listener, 2);
        return &touchesBehind;
    }

    bool paintedAt(ScribbleTouchNode* node, Vec2 p) { return at(pixels(node->getCanvas()), p).a != 0; }

    int touchesBehind = 0;
};

TEST_F(ScribbleTouchNodeTest, StartsDisabledLettingTouchesThroughAndPaintsAndSwallowsOnceEnabled) {
    ScribbleTouchNode* node = redCanvas();
    int* behind = listenBehind();
    EXPECT_FALSE(node->isEnabled());
    player().tap(Vec2{20, 20});
    EXPECT_EQ(*behind, 1);
    EXPECT_FALSE(paintedAt(node, {19.5f, 19.5f}));

    node->enable();
    player().tap(Vec2{20, 20});
    EXPECT_EQ(*behind, 1) << "swallowed";
    EXPECT_TRUE(paintedAt(node, {19.5f, 19.5f}));
}

TEST_F(ScribbleTouchNodeTest, EachPhasePaintsOnlyWhenItsSwitchIsOn) {
    struct Case {
        bool began, moved;
    } cases[] = {{true, true}, {false, true}, {true, false}, {false, false}};
    for (const Case& c : cases) {
        ScribbleTouchNode* node = redCanvas();
        node->enable();
        node->enableTouchBegan(c.began);
        node->enableTouchMoved(c.moved);
        node->enableTouchEnded(false);
        player().drag({10, 32}, {50, 32});
        // Left of the touch-down point only the first dab reaches; the moves fill the way.
        EXPECT_EQ(paintedAt(node, {9.5f, 32.5f}), c.began) << c.began << c.moved;
        EXPECT_EQ(paintedAt(node, {30.5f, 32.5f}), c.moved) << c.began << c.moved;
        node->removeFromParent();
    }
}

TEST_F(ScribbleTouchNodeTest, PaintLandsUnderTheFingerOnAMovedAndTurnedCanvas) {
    ScribbleTouchNode* node = redCanvas();
    node->setPosition(160, 240);
    node->setRotation(90);
    node->enable();
    player().tap(Vec2{170, 240});
    // Turned a quarter clockwise, the canvas's up points to the right of the screen.
    EXPECT_TRUE(paintedAt(node, {31.5f, 41.5f}));
    EXPECT_FALSE(paintedAt(node, {41.5f, 31.5f}));
}

}  // namespace
