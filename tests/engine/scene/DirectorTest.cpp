/*
 * Runs the shared Director frame by frame and checks when scenes enter, exit and are destroyed as
 * they are replaced, pushed, popped or brought in by a transition. Stage scenes report their
 * lifecycle calls to a journal shared by the whole file, and the tests compare it with an exact
 * sequence. Scene requests made between frames show their effect in the next mainLoop call, so
 * most tests make a request, step, then look. The director is a singleton, so the fixture destroys
 * it after each test.
 */
#include "engine/scene/Director.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/EngineFixture.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/TransitionScene.h"

using namespace engine;

namespace {

std::vector<std::string> journal;
// Kept apart from the journal, so that the exact journal comparisons need not list the beginning
// of each exit.
std::map<std::string, int> exitsBegun;

class Stage : public Scene {
public:
    // Autoreleased: a stage that nobody retains, such as one whose replacement request was
    // overridden, is destroyed when the pool drains.
    static Stage* create(const std::string& name) {
        auto* s = new Stage();
        s->init();
        s->setName(name);
        s->autorelease();
        return s;
    }
    // The name can still be read here because this body runs before the base class destructors.
    ~Stage() override { journal.push_back("destroyed " + getName()); }
    void onEnter() override {
        journal.push_back("enter " + getName());
        Scene::onEnter();
    }
    void onEnterTransitionDidFinish() override {
        // Records whether the director already names this scene as the running one when its
        // entrance finishes, not the transition that brought it in.
        bool running = Director::getInstance()->getRunningScene() == this;
        journal.push_back(std::string("entered ") + getName() + (running ? " running" : " not running"));
        Scene::onEnterTransitionDidFinish();
    }
    void onExitTransitionDidStart() override {
        ++exitsBegun[getName()];
        Scene::onExitTransitionDidStart();
    }
    void onExit() override {
        journal.push_back("exit " + getName());
        Scene::onExit();
    }
};

class DirectorTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Stages destroyed in the previous test's TearDown still write to the journal, so it is
        // emptied here.
        journal.clear();
        exitsBegun.clear();
    }
    void TearDown() override { Director::destroyInstance(); }
    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) Director::getInstance()->mainLoop(1.0f / 60);
    }
    Director* director() { return Director::getInstance(); }
};

}  // namespace

TEST_F(DirectorTest, AReplacementTakesEffectAtTheNextFrameAndTheLastRequestWins) {
    director()->runWithScene(Stage::create("a"));
    step();
    director()->replaceScene(Stage::create("b"));
    // Stage b is never entered: the journal below holds only its destruction.
    director()->replaceScene(Stage::create("c"));
    EXPECT_EQ(director()->getRunningScene()->getName(), "a");
    step();
    EXPECT_EQ(director()->getRunningScene()->getName(), "c");
    // The scenes left behind are gone by the end of that frame.
    EXPECT_EQ(journal, (std::vector<std::string>{"enter a", "entered a running", "exit a", "enter c",
                                                 "entered c running", "destroyed a", "destroyed b"}));
}

TEST_F(DirectorTest, ATransitionEntersTheNewSceneAtItsStartAndReleasesTheOldOneBeforeTheEntranceFinishes) {
    director()->runWithScene(Stage::create("old"));
    step();
    // Drops the entry lines of the old scene, leaving only what the transition causes.
    journal.clear();
    director()->replaceScene(TransitionScene::create(0.5f, Stage::create("new")));
    step();
    EXPECT_TRUE(director()->isInTransition());
    // No exit of the old scene yet: both scenes are on stage while the transition runs.
    EXPECT_EQ(journal, (std::vector<std::string>{"enter new"}));
    // Half a second is 30 frames; 40 leave some to spare.
    step(40);
    EXPECT_FALSE(director()->isInTransition());
    EXPECT_EQ(director()->getRunningScene()->getName(), "new");
    EXPECT_EQ(journal, (std::vector<std::string>{"enter new", "exit old", "destroyed old", "entered new running"}));
}

TEST_F(DirectorTest, AReplacementDuringATransitionIsSafe) {
    director()->runWithScene(Stage::create("old"));
    step();
    director()->replaceScene(TransitionScene::create(1.0f, Stage::create("middle")));
    // Five frames are about 0.08 s of the one-second transition, so the next replacement lands in
    // the middle of it.
    step(5);
    director()->replaceScene(Stage::create("last"));
    step(2);
    EXPECT_EQ(director()->getRunningScene()->getName(), "last");
    EXPECT_FALSE(director()->isInTransition());
    // Cutting a transition short must still take both of its scenes off the stage, each exactly
    // once.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "exit middle"), 1);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "exit old"), 1);
    // About 1.7 s, longer than the abandoned transition would have lasted, so a late finish that
    // brought its scene back would show.
    step(100);
    EXPECT_EQ(director()->getRunningScene()->getName(), "last");
}

TEST_F(DirectorTest, EndingIsDeferredAndPoppingTheLastSceneEnds) {
    director()->runWithScene(Stage::create("only"));
    step();
    director()->popScene();
    EXPECT_FALSE(director()->isEnded());
    step();
    EXPECT_TRUE(director()->isEnded());
    // The scene is already gone within the frame that ends the director, before TearDown destroys
    // anything.
    EXPECT_EQ(journal.back(), "destroyed only");
}

TEST_F(DirectorTest, TheFirstFrameAfterTheBackgroundTakesNoStep) {
    director()->runWithScene(Stage::create("a"));
    step();
    director()->stopAnimation();
    step(10);
    director()->startAnimation();
    // Stands for a long time away: were these 30 seconds passed on, timers and actions would jump
    // ahead by as much.
    director()->mainLoop(30.0f);
    EXPECT_EQ(director()->getDeltaTime(), 0.0f);
    director()->mainLoop(1.0f / 60);
    EXPECT_FLOAT_EQ(director()->getDeltaTime(), 1.0f / 60);
}

TEST_F(DirectorTest, ANodeThatOutlivesTheEngineDiesQuietly) {
    Ptr<Node> survivor = Node::create();
    // Leaves a timer in the scheduler under this node, so the node's later destruction has
    // something to clean up.
    survivor->schedule([](float) {}, "tick");
    Director::destroyInstance();
    survivor = nullptr;  // must not reach the services of the engine that is gone
    director()->runWithScene(Stage::create("fresh"));
    step();
    EXPECT_EQ(director()->getRunningScene()->getName(), "fresh");
}

TEST_F(DirectorTest, AScenePushedUnderATransitionKeepsItsTimersForWhenItIsPoppedAndHearsItsExitBeginOnce) {
    Stage* first = Stage::create("first");
    int ticks = 0;
    first->schedule([&](float) { ++ticks; }, "tick");
    director()->runWithScene(first);
    step();
    director()->pushScene(TransitionScene::create(0.25f, Stage::create("pushed")));
    step(30);
    ASSERT_EQ(director()->getRunningScene()->getName(), "pushed");
    // Both the transition and the push send this scene away, but it must be told only once.
    EXPECT_EQ(exitsBegun["first"], 1);

    director()->popScene();
    step();
    ASSERT_EQ(director()->getRunningScene(), first);
    // Only the difference is checked, so the test does not depend on how many ticks fell during
    // the transition.
    int before = ticks;
    step(3);
    EXPECT_EQ(ticks, before + 3);
}

TEST_F(DirectorTest, TimersOfObjectsThatAreNotNodesGoOnAcrossSceneChanges) {
    int owner = 0;  // any object may own a timer
    int ticks = 0;
    // The address of the local serves as the timer's target, and the zero interval makes it fire
    // every frame.
    director()->getScheduler()->schedule([&](float) { ++ticks; }, &owner, 0, false, "tick");
    director()->runWithScene(Stage::create("a"));
    step();
    director()->replaceScene(Stage::create("b"));
    step();
    director()->replaceScene(TransitionScene::create(0.25f, Stage::create("c")));
    step(30);
    EXPECT_EQ(director()->getRunningScene()->getName(), "c");
    // One tick for each frame stepped, 1 + 1 + 30: neither the plain replacement nor the
    // transition loses one.
    EXPECT_EQ(ticks, 32);
}
