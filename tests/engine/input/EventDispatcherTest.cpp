/*
 * Sends touches, keys and custom events to the director's dispatcher and checks who hears them, in
 * what order and for how long. Most touch tests build listeners with listen(), push events with
 * send() and compare the log in `heard`, where the order of entries is the order of the calls. A
 * one-by-one listener must claim a touch at BEGAN to get the rest of it, so every gesture here
 * starts with that event. Several tests change listeners or nodes from inside a handler, because
 * the dispatcher has to survive that in mid-dispatch.
 */
#include "engine/input/EventDispatcher.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/EngineFixture.h"
#include "engine/graphics/GLView.h"
#include "engine/input/Event.h"
#include "engine/input/EventListenerCustom.h"
#include "engine/input/EventListenerKeyboard.h"
#include "engine/input/EventListenerTouchAllAtOnce.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/Touch.h"
#include "engine/scene/TransitionScene.h"

using namespace engine;
using Code = EventTouch::EventCode;

namespace {

class EventDispatcherTest : public EngineFixture {
protected:
    EventDispatcher* events() { return director()->getEventDispatcher(); }

    // The event lives on the stack, which is enough because dispatchEvent calls its listeners
    // before it returns. The touch belongs to the caller, who sends the same object through the
    // whole gesture.
    void send(Code code, Touch* touch) {
        EventTouch event(code, {touch});
        events()->dispatchEvent(&event);
    }

    // A node on the scene with a one-by-one listener that logs what it hears under `name`.
    EventListenerTouchOneByOne* listen(const std::string& name, int z, bool claim, bool swallow) {
        // `claim` is what onTouchBegan returns: with false the listener hears "began" and nothing
        // after it. `swallow` matters only for a touch that was claimed. The listener is returned
        // so that a test can replace a handler, and the log entry of the replaced handler then
        // goes missing too.
        auto* node = Node::create();
        scene->addChild(node, z);
        auto* l = EventListenerTouchOneByOne::create();
        l->setSwallowTouches(swallow);
        l->onTouchBegan = [this, name, claim](Touch*, Event*) {
            heard.push_back(name + " began");
            return claim;
        };
        l->onTouchMoved = [this, name](Touch*, Event*) { heard.push_back(name + " moved"); };
        l->onTouchEnded = [this, name](Touch*, Event*) { heard.push_back(name + " ended"); };
        // Ties the listener to the node: its turn follows the node's place in the drawing order,
        // and it goes when the node is destroyed.
        events()->addEventListenerWithSceneGraphPriority(l, node);
        return l;
    }

    std::vector<std::string> heard;
};

}  // namespace

TEST_F(EventDispatcherTest, TopmostNodeIsAskedFirstAndSwallowingStopsTheRest) {
    listen("back", 0, true, false);
    listen("front", 5, true, true);
    // The arguments are the id and the same point twice, first with y up and then with y down. On
    // a height of 960, y = 10 from the bottom is 950 from the top.
    Ptr<Touch> touch = Touch::create(0, {10, 10}, {10, 950});
    send(Code::BEGAN, touch);
    send(Code::MOVED, touch);
    // "back" would claim the touch too but is never asked, so it gets no "moved" either.
    EXPECT_EQ(heard, (std::vector<std::string>{"front began", "front moved"}));
}

TEST_F(EventDispatcherTest, SwallowIsReadAfterTheHandlerReturns) {
    auto* front = listen("front", 5, true, false);
    listen("back", 0, true, false);
    // Replaces the logging handler, so only "back" could still write to `heard`. If the flag were
    // read before the call, it would be false and "back" would be asked.
    front->onTouchBegan = [&](Touch*, Event*) {
        front->setSwallowTouches(true);
        return true;
    };
    Ptr<Touch> touch = Touch::create(0, {10, 10}, {10, 950});
    send(Code::BEGAN, touch);
    EXPECT_TRUE(heard.empty());
}

TEST_F(EventDispatcherTest, FixedPriorityListenersComeAfterNodesAndAllAtOnceNeverSeeSwallowedTouches) {
    auto* fixed = EventListenerTouchOneByOne::create();
    fixed->onTouchBegan = [&](Touch*, Event*) {
        heard.push_back("fixed began");
        return true;
    };
    // Added before the node's listener but called after it: a fixed priority of 1 comes behind the
    // listeners bound to nodes.
    events()->addEventListenerWithFixedPriority(fixed, 1);
    listen("node", 0, false, false);
    auto* all = EventListenerTouchAllAtOnce::create();
    int batches = 0;
    // The all-at-once listener gets what the one-by-one listeners left over. A claim alone does
    // not take a touch away from it, as the first touch shows; a claim with swallowing does.
    all->onTouchesBegan = [&](const std::vector<Touch*>& touches, Event*) {
        ++batches;
        EXPECT_FALSE(touches.empty());
    };
    events()->addEventListenerWithSceneGraphPriority(all, scene);

    Ptr<Touch> free = Touch::create(0, {10, 10}, {10, 950});
    send(Code::BEGAN, free);
    EXPECT_EQ(heard, (std::vector<std::string>{"node began", "fixed began"}));
    EXPECT_EQ(batches, 1);

    // From now on each touch that "fixed" claims is used up. With no touch left, the all-at-once
    // handler must not be called at all, so the count stays at 1.
    fixed->setSwallowTouches(true);
    Ptr<Touch> swallowed = Touch::create(1, {20, 20}, {20, 940});
    send(Code::BEGAN, swallowed);
    send(Code::ENDED, swallowed);
    EXPECT_EQ(batches, 1);  // no empty list either
}

TEST_F(EventDispatcherTest, RemovalTakesEffectAtOnceAndLateListenersMissTheGesture) {
    auto* front = listen("front", 5, true, false);
    auto* back = listen("back", 0, true, false);
    front->onTouchBegan = [&](Touch*, Event*) {
        heard.push_back("front began");
        // "back" is next in line for this very touch. Removal has to count for the dispatch
        // already running, or "back began" would follow in the log.
        events()->removeEventListener(back);
        events()->removeEventListener(back);  // twice is harmless
        return true;
    };
    Ptr<Touch> touch = Touch::create(0, {10, 10}, {10, 950});
    send(Code::BEGAN, touch);
    // At z 9 this listener would be asked first, but it was not there at BEGAN and so never
    // claimed the touch. MOVED goes only to those who did.
    listen("late", 9, true, false);
    send(Code::MOVED, touch);
    EXPECT_EQ(heard, (std::vector<std::string>{"front began", "front moved"}));
}

TEST_F(EventDispatcherTest, AHandlerMayDestroyItsOwnNode) {
    auto* node = Node::create();
    scene->addChild(node);
    auto* l = EventListenerTouchOneByOne::create();
    bool ran = false;
    // The handler destroys the node its own listener hangs on. `ran` is then set through the
    // captured reference, after the drain, so the dispatcher must keep the listener and its
    // closure alive until the handler returns.
    l->onTouchBegan = [&, node](Touch*, Event*) {
        node->removeFromParent();
        AutoreleasePool::instance().drain();
        ran = true;
        return true;
    };
    events()->addEventListenerWithSceneGraphPriority(l, node);
    Ptr<Touch> touch = Touch::create(0, {10, 10}, {10, 950});
    send(Code::BEGAN, touch);
    EXPECT_TRUE(ran);
    step();
    EXPECT_FALSE(events()->hasListener(l));  // the node's death took its listener with it
}

TEST_F(EventDispatcherTest, ListenersOfInvisibleNodesStillHear) {
    auto* l = listen("hidden", 0, true, false);
    // Hiding a node stops its drawing, not its listeners. Code that hides a button has to silence
    // the listener separately.
    l->getSceneGraphNode()->setVisible(false);
    Ptr<Touch> touch = Touch::create(0, {10, 10}, {10, 950});
    send(Code::BEGAN, touch);
    EXPECT_EQ(heard, (std::vector<std::string>{"hidden began"}));
}

TEST_F(EventDispatcherTest, TouchKeepsItsIdentityAndStartsWithPreviousEqualToLocation) {
    Ptr<Touch> touch = Touch::create(0, {10, 10}, {10, 950});
    EXPECT_EQ(touch->getPreviousLocation(), touch->getLocation());
    // Moving shifts the old location into the previous one, so the delta is (15 - 10, 12 - 10) =
    // (5, 2). The start point stays fixed for the whole gesture.
    touch->moveTo({15, 12}, {15, 948});
    EXPECT_EQ(touch->getPreviousLocation(), Vec2(10, 10));
    EXPECT_EQ(touch->getDelta(), Vec2(5, 2));
    EXPECT_EQ(touch->getStartLocation(), Vec2(10, 10));
}

TEST_F(EventDispatcherTest, CustomEventsAreSynchronousAndNest) {
    std::vector<std::string> order;
    events()->addCustomEventListener("outer", [&](EventCustom* e) {
        order.push_back("outer " + std::string(static_cast<const char*>(e->getUserData())));
        // The nested dispatch runs to its end before this handler goes on, so "inner" is logged
        // between the two "outer" lines.
        events()->dispatchCustomEvent("inner");
        order.push_back("outer done");
    });
    events()->addCustomEventListener("inner", [&](EventCustom*) { order.push_back("inner"); });
    // The pointer is passed on as it is, so what it points to must live until the call returns; a
    // string literal does.
    events()->dispatchCustomEvent("outer", const_cast<char*>("data"));
    EXPECT_EQ(order, (std::vector<std::string>{"outer data", "inner", "outer done"}));
}

TEST_F(EventDispatcherTest, BackKeyIsCodeSix) {
    auto* l = EventListenerKeyboard::create();
    KeyCode released = KeyCode::KEY_NONE;
    l->onKeyReleased = [&](KeyCode key, Event*) { released = key; };
    events()->addEventListenerWithFixedPriority(l, 1);
    // False means that the key was released. KEY_NONE as the starting value above shows whether
    // the handler ran at all.
    EventKeyboard event(KeyCode::KEY_BACK, false);
    events()->dispatchEvent(&event);
    EXPECT_EQ(static_cast<int>(released), 6);
}

TEST_F(EventDispatcherTest, KeysWaitUntilATransitionHasEnded) {
    auto* l = EventListenerKeyboard::create();
    int released = 0;
    l->onKeyReleased = [&](KeyCode, Event*) { ++released; };
    events()->addEventListenerWithFixedPriority(l, 1);
    director()->replaceScene(TransitionScene::create(0.5f, Scene::create()));
    // One frame puts the transition on stage; it lasts half a second, so it is still running when
    // the key arrives.
    step();
    EventKeyboard event(KeyCode::KEY_BACK, false);
    events()->dispatchEvent(&event);
    EXPECT_EQ(released, 0);
    wait(1);
    events()->dispatchEvent(&event);
    // The first key was dropped and not saved up: had it been delivered later, the count would be
    // 2.
    EXPECT_EQ(released, 1);
}

TEST_F(EventDispatcherTest, AHigherGlobalZPutsANodeInFrontForTouchesToo) {
    listen("later in the tree", 5, true, true);
    auto* lifted = listen("lifted", 0, true, true);
    // Global z 1 beats the other node's local z 5, just as it does in drawing. Both listeners
    // swallow, so the single log line shows who was asked first.
    lifted->getSceneGraphNode()->setGlobalZOrder(1);  // drawn over everything at 0
    Ptr<Touch> touch = Touch::create(0, {10, 10}, {10, 950});
    send(Code::BEGAN, touch);
    EXPECT_EQ(heard, (std::vector<std::string>{"lifted began"}));
}

TEST_F(EventDispatcherTest, OneListenerFollowsEveryTouchItClaimed) {
    auto* l = listen("both", 0, true, false);
    std::vector<int> moved;
    // Claims are kept per touch and not per listener. Ending touch 1 therefore closes only that
    // one: its later MOVED is ignored, while touch 2 goes on and gives the second 2 in the list.
    l->onTouchMoved = [&](Touch* touch, Event*) { moved.push_back(touch->getID()); };
    Ptr<Touch> first = Touch::create(1, {10, 10}, {10, 950});
    Ptr<Touch> second = Touch::create(2, {50, 10}, {50, 950});
    send(Code::BEGAN, first);
    send(Code::BEGAN, second);
    send(Code::MOVED, first);
    send(Code::MOVED, second);
    send(Code::ENDED, first);
    send(Code::MOVED, first);  // over: no longer its
    send(Code::MOVED, second);
    EXPECT_EQ(moved, (std::vector<int>{1, 2, 2}));
}

TEST_F(EventDispatcherTest, NoNewTouchBeginsWhileATransitionRuns) {
    // A view of its own, unattached: it only maps frame points and hands touches to the dispatcher.
    struct PlainView : GLView {
        bool isOpenGLReady() override { return true; }
        void swapBuffers() override {}
        void end() override {}
    };
    Ptr<PlainView> view(new PlainView());
    // A new object starts with one reference and Ptr adds its own. Giving up the first leaves Ptr
    // as the only owner, so the view is destroyed at the end of the test.
    view->release();
    view->setFrameSize(640, 960);
    // Frame and design have the same size, so the scale is 1 and only y is turned over: frame
    // point (10, 950) becomes (10, 10).
    view->setDesignResolutionSize(640, 960, ResolutionPolicy::NO_BORDER);
    auto* l = EventListenerTouchOneByOne::create();
    l->onTouchBegan = [this](Touch*, Event*) {
        heard.push_back("began");
        return true;
    };
    events()->addEventListenerWithFixedPriority(l, 1);
    const intptr_t finger = 1;
    const float x = 10, y = 950;
    auto tap = [&] {
        // The view takes arrays of ids and coordinates with a count. One finger is an array of
        // length 1, hence the addresses of single variables.
        view->handleTouchesBegin(1, &finger, &x, &y);
        view->handleTouchesEnd(1, &finger, &x, &y);
    };

    // The tap during the transition is a full begin and end, and so is the one after it. Only one
    // "began" in the final log means that the first tap was refused and not merely delayed.
    director()->replaceScene(TransitionScene::create(0.5f, Scene::create()));
    step();
    tap();
    EXPECT_TRUE(heard.empty());
    wait(1);
    tap();
    EXPECT_EQ(heard, (std::vector<std::string>{"began"}));
}
