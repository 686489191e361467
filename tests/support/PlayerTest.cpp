/*
 * Checks the player from both ends: a test sends input, time or sounds through the engine and then
 * compares what a scene received or what the player reports. probeOptions builds a scene around
 * ProbeLayer, whose listeners write into a Heard owned by the test, so a Heard is declared before
 * its player and dies after it. The remaining tests use plain scenes, a painted node or a small
 * application, or leave the start to the player. Director, AudioEngine and the other engine parts
 * are reached as singletons, so a test with two players ends the first in an inner block before it
 * makes the second.
 */
#include "support/Player.h"

#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/audio/AudioEngine.h"
#include "engine/core/Clock.h"
#include "engine/core/FileUtils.h"
#include "engine/core/UserDefault.h"
#include "engine/graphics/GLProgram.h"
#include "engine/graphics/GLProgramCache.h"
#include "engine/graphics/Renderer.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerKeyboard.h"
#include "engine/input/EventListenerTouchAllAtOnce.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/Touch.h"
#include "engine/scene/Application.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/TransitionFade.h"
#include "support/SilentWav.h"
#include "support/TempFolder.h"

using engine::Touch;
using engine::Vec2;
using support::Player;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Records what reaches a scene: single touches, two-finger gestures and keys.
struct Heard {
    std::vector<std::string> phases;  // "began (x, y)" style, rounded to whole points
    // Both lists hold design points in order of arrival, so began[1] belongs to the second touch
    // of a test.
    std::vector<Vec2> began, ended;
    int moves = 0;
    // Distances between two fingers. They stay 0 when no event with exactly two touches arrives,
    // and 0 fails the pinch test.
    float pinchStart = 0, pinchEnd = 0;
    std::vector<std::string> keys;
};

// Holds one named node to aim at and three listeners bound to this layer. The callbacks write only
// to Heard, so a test reads the results without holding the layer itself.
class ProbeLayer : public engine::Layer {
public:
    static ProbeLayer* create(Heard* heard) {
        auto* layer = new ProbeLayer();
        layer->heard_ = heard;
        layer->init();
        layer->autorelease();
        return layer;
    }

    // The callbacks capture this and look up heard_ at each event, so heard_ has to be set before
    // the first event arrives.
    bool init() override {
        Layer::init();
        auto* button = engine::Node::create();
        button->setName("button");
        button->setContentSize({100, 40});
        // With a size of 100 by 40 the middle is (400 + 50, 700 + 20) = (450, 720), the point that
        // a tap by name has to hit.
        button->setPosition(400, 700);
        addChild(button);
        listenToTouches();
        listenToPairs();
        listenToKeys();
        return true;
    }

private:
    void listenToTouches() {
        auto* listener = engine::EventListenerTouchOneByOne::create();
        listener->onTouchBegan = [this](Touch* touch, engine::Event*) {
            heard_->began.push_back(touch->getLocation());
            // Claims the touch; a one-by-one listener hears the moves and the end only of touches
            // it has claimed.
            return true;
        };
        listener->onTouchMoved = [this](Touch*, engine::Event*) { ++heard_->moves; };
        listener->onTouchEnded = [this](Touch* touch, engine::Event*) {
            heard_->ended.push_back(touch->getLocation());
        };
        getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    }

    void listenToPairs() {
        auto* listener = engine::EventListenerTouchAllAtOnce::create();
        // Reads two elements unchecked, so both callers test for a size of 2 first. The callbacks
        // copy this lambda because the local one is gone when listenToPairs returns.
        auto spread = [](const std::vector<Touch*>& t) { return t[0]->getLocation().distance(t[1]->getLocation()); };
        listener->onTouchesBegan = [this, spread](const std::vector<Touch*>& touches, engine::Event*) {
            if (touches.size() == 2) heard_->pinchStart = spread(touches);
        };
        listener->onTouchesEnded = [this, spread](const std::vector<Touch*>& touches, engine::Event*) {
            // Set only when both fingers lift in the same event; two separate lifts would leave
            // the distance at 0.
            if (touches.size() == 2) heard_->pinchEnd = spread(touches);
        };
        getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    }

    void listenToKeys() {
        auto* listener = engine::EventListenerKeyboard::create();
        listener->onKeyPressed = [this](engine::KeyCode key, engine::Event*) {
            // The key is written as the number of its enumerator, so renumbering KeyCode changes
            // the strings that the back test compares.
            heard_->keys.push_back("pressed " + std::to_string(static_cast<int>(key)));
        };
        listener->onKeyReleased = [this](engine::KeyCode key, engine::Event*) {
            heard_->keys.push_back("released " + std::to_string(static_cast<int>(key)));
        };
        getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
    }

    // Borrowed, never deleted here.
    Heard* heard_ = nullptr;
};

// An empty layer that exists for its type: waitFor finds it by dynamic_cast, and the expected
// timeout message has to contain its name.
class Destination : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(Destination)
};

// Paints the left half of the screen red.
class LeftHalf : public engine::Node {
public:
    ENGINE_CREATE_FUNC(LeftHalf)
    void draw(engine::Renderer& renderer, const engine::AffineTransform& transform, uint32_t) override {
        const engine::Color4B red{255, 0, 0, 255};
        // The corners go top left, bottom left, top right, bottom right. They cover x from 0 to
        // 320 of a 640 wide design, and blending is off, so the red replaces the clear colour.
        engine::Quad2D quad{{{0, 960}, red, {}}, {{0, 0}, red, {}}, {{320, 960}, red, {}}, {{320, 0}, red, {}}};
        renderer.addQuad(0, renderer.getProgramCache()->getProgramState(engine::GLProgram::kShaderPositionColor),
                         engine::BlendFunc::DISABLE, quad, transform, 0);
    }
};

// A small frame under a large design: every point the player gives has to be scaled on its way in.
Player::Options probeOptions(Heard& heard) {
    Player::Options options;
    // Half the design size on each axis, so a point aimed at x 100 lies at x 50 of the frame and
    // has to be read back as 100.
    options.frameSize = {320, 480};
    options.designSize = {640, 960};
    // The scene is built when the callback runs, so two players made from the same options each
    // get a scene of their own. The callback keeps a reference to heard, which must still be alive
    // then.
    options.firstScene = [&heard] {
        auto* scene = engine::Scene::create();
        scene->addChild(ProbeLayer::create(&heard));
        return scene;
    };
    return options;
}

// Under probeOptions one pixel spans two design points, so a touch rounded to the nearest pixel is
// at most one point off on each axis.
void expectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1.0f);
    EXPECT_NEAR(actual.y, expected.y, 1.0f);
}

TEST(PlayerTest, TapsAndDragsArriveWhereTheyWereAimedInDesignPoints) {
    Heard heard;
    Player player(probeOptions(heard));
    ASSERT_TRUE(player.isReady());

    // Vec2 is spelled out because tap also takes a name, and a bare {100, 200} could just as well
    // start a std::string of two characters.
    player.tap(Vec2{100, 200});
    // Asserted rather than expected, since the next line indexes the list and must not run when it
    // is empty.
    ASSERT_EQ(heard.began.size(), 1u);
    expectNear(heard.began[0], {100, 200});
    ASSERT_EQ(heard.ended.size(), 1u);

    player.tap("button");
    ASSERT_EQ(heard.began.size(), 2u);
    expectNear(heard.began[1], {450, 720});

    player.drag({50, 50}, {350, 650}, 0.5f);
    ASSERT_EQ(heard.began.size(), 3u);
    expectNear(heard.began[2], {50, 50});
    expectNear(heard.ended.back(), {350, 650});
    // The count runs over the whole test: 0.5 s at 60 frames a second gives 30, so the two taps
    // before must have added no move.
    EXPECT_EQ(heard.moves, 30);  // one move a frame
}

TEST(PlayerTest, PinchMovesTwoFingersFromOneSpreadToTheOther) {
    Heard heard;
    Player player(probeOptions(heard));
    // The fingers start at x 270 and 370 and end at x 170 and 470, all at y 480. A tolerance of 2
    // leaves one point of error for each finger.
    player.pinch({320, 480}, 100, 300);
    EXPECT_NEAR(heard.pinchStart, 100, 2);
    EXPECT_NEAR(heard.pinchEnd, 300, 2);
}

TEST(PlayerTest, BackIsPressedThenReleased) {
    Heard heard;
    Player player(probeOptions(heard));
    player.pressBack();
    // Comparing the whole list also rules out a repeated press and a release that comes first.
    EXPECT_EQ(heard.keys, (std::vector<std::string>{"pressed 6", "released 6"}));
}

TEST(PlayerTest, TheVirtualClockMovesOnlyWithTheFrames) {
    Player player;
    ASSERT_TRUE(engine::Clock::isVirtual());
    double start = engine::Clock::now();
    // Exact equality holds only on a clock that stands still between the two readings.
    EXPECT_EQ(engine::Clock::now(), start);
    player.step(60);
    // Launch frame plus 60 steps makes 61. The start above was read after the launch frame, so the
    // difference checked below counts 60 + 150 = 210 frames, which is 3.5 s.
    EXPECT_NEAR(engine::Clock::monotonic(), 61.0 / 60, 1e-9);  // the first frame ran at launch
    player.wait(2.5f);
    // An epoch date in a double is good to a quarter of a microsecond, and errors must not pile up frame by frame.
    EXPECT_NEAR(engine::Clock::now() - start, 3.5, 1e-6);
}

TEST(PlayerTest, WaitsForTheSceneThatWasAskedForAndGivesUpAfterTheTimeout) {
    Heard heard;
    Player player(probeOptions(heard));
    // Passes only if the wait reports a failure whose text contains the class name. That text
    // comes from typeid, whose mangled form still includes the name.
    EXPECT_NONFATAL_FAILURE(player.waitFor<Destination>(0.5f), "Destination");

    // The change is due 1 s from here. The wait of 0.5 s below must therefore run out with the
    // button still in place, and the next wait, with its default of 10 s, sees the new scene
    // arrive.
    player.runningScene()->scheduleOnce(
        [](float) {
            auto* next = engine::Scene::create();
            next->addChild(Destination::create());
            engine::Director::getInstance()->replaceScene(next);
        },
        1.0f, "leave");
    EXPECT_FALSE(player.waitUntil([&] { return player.find("button") == nullptr; }, 0.5f));
    EXPECT_NE(player.waitFor<Destination>(), nullptr);
    EXPECT_EQ(player.find("button"), nullptr);
}

TEST(PlayerTest, TappingANameThatIsNotThereFailsTheTest) {
    Heard heard;
    Player player(probeOptions(heard));
    EXPECT_NONFATAL_FAILURE(player.tap("no such button"), "no such button");
    // The name is looked up before any finger goes down, so a failed lookup leaves the scene
    // untouched.
    EXPECT_TRUE(heard.began.empty());
}

TEST(PlayerTest, ASecondPlayerStartsAfresh) {
    Heard first;
    std::string firstFolder;
    {
        Player player(probeOptions(first));
        // Copied, because the string that dataFolder refers to dies with the player.
        firstFolder = player.dataFolder();
        // The temporary stream closes at the end of this statement, so the folder already holds a
        // file when the player has to remove it.
        std::ofstream(firstFolder + "picture.png") << "pixels";
        player.tap(Vec2{10, 10});
    }
    ASSERT_EQ(first.began.size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(firstFolder));
    EXPECT_FALSE(engine::Clock::isVirtual());

    Heard second;
    Player player(probeOptions(second));
    ASSERT_TRUE(player.isReady());
    EXPECT_NE(player.dataFolder(), firstFolder);
    EXPECT_EQ(engine::FileUtils::getInstance()->getWritablePath(), player.dataFolder());
    // Only the launch frame has been counted; frames carried over from the first player would make
    // this larger.
    EXPECT_EQ(engine::Director::getInstance()->getTotalFrames(), 1u);
    player.tap(Vec2{10, 10});
    // Still one: the second tap must not reach a listener left from the first player.
    EXPECT_EQ(first.began.size(), 1u);
    EXPECT_EQ(second.began.size(), 1u);
}

// A restart of the game: the second player finds what the first one saved, and the folder is left to its owner.
TEST(PlayerTest, APlayerGivenADataFolderKeepsItForTheNext) {
    // Declared before both players, so it is removed only after the last of them has shut down.
    support::TempFolder folder;
    Heard heard;
    Player::Options options = probeOptions(heard);
    options.dataFolder = folder.path();
    {
        Player player(options);
        EXPECT_EQ(engine::FileUtils::getInstance()->getWritablePath(), folder.path());
        engine::UserDefault::getInstance()->setBoolForKey("MAP_LEVEL_2", true);
    }
    // The value was never saved explicitly, so this asserts that it has reached the disk by the
    // time the player is gone.
    ASSERT_TRUE(std::filesystem::exists(folder / engine::UserDefault::kFileName));
    Player player(options);
    EXPECT_TRUE(engine::UserDefault::getInstance()->getBoolForKey("MAP_LEVEL_2"));
}

TEST(PlayerTest, HearsEverySoundAndKnowsWhichLoopsStillPlay) {
    support::TempFolder content;
    content.write("sound/tap.wav", support::silentWav(0.25));
    content.write("sound/clock.wav", support::silentWav(0.25));
    content.write("sound/theme.wav", support::silentWav(1.0));
    Player::Options options;
    options.contentFolder = content.path();
    Player player(options);
    auto* audio = engine::AudioEngine::getInstance();

    audio->playEffect("sound/tap.wav");
    unsigned clock = audio->playEffect("sound/clock.wav", true);
    audio->playBackgroundMusic("sound/theme.wav");
    // The file does not exist, and the list below shows that such a request is not counted as a
    // started sound.
    audio->playEffect("sound/missing.wav");
    EXPECT_THAT(player.soundsPlayed(), ElementsAre("sound/tap.wav", "sound/clock.wav", "sound/theme.wav"));
    EXPECT_THAT(player.loopingEffects(), ElementsAre("sound/clock.wav"));
    EXPECT_EQ(player.musicPath(), "sound/theme.wav");

    // Four times the length of the clock sound, so it would have dropped out of the list if it did
    // not loop.
    player.wait(1.0f);
    EXPECT_THAT(player.loopingEffects(), ElementsAre("sound/clock.wav"));
    audio->stopEffect(clock);
    EXPECT_THAT(player.loopingEffects(), IsEmpty());
}

// A loop belongs to the scenes on stage when it started, both sides of a change included; only a loop that none of
// them stays to stop is one that outlives its scene.
TEST(PlayerTest, KnowsWhichLoopsOutliveTheSceneTheyStartedIn) {
    support::TempFolder content;
    content.write("sound/hum.wav", support::silentWav(0.25));
    content.write("sound/buzz.wav", support::silentWav(0.25));
    Player::Options options;
    options.contentFolder = content.path();
    options.firstScene = [] { return engine::Scene::create(); };
    Player player(options);
    auto* audio = engine::AudioEngine::getInstance();
    auto* director = engine::Director::getInstance();

    unsigned hum = audio->playEffect("sound/hum.wav", true);
    // Played once, not looped, so it must not show up in any of the lists below.
    audio->playEffect("sound/buzz.wav");
    EXPECT_THAT(player.loopsOutlivingTheirScene(), IsEmpty());

    director->replaceScene(engine::TransitionFade::create(0.5f, engine::Scene::create()));
    player.wait(0.2f);
    unsigned buzz = audio->playEffect("sound/buzz.wav", true);  // during the fade: the next scene's own
    EXPECT_THAT(player.loopsOutlivingTheirScene(), IsEmpty()) << "nothing is judged while the fade runs";
    // 0.2 s + 0.5 s is past the 0.5 s fade. The hum knew only the old scene and is now left over,
    // while the buzz also knew the incoming one.
    player.wait(0.5f);
    EXPECT_THAT(player.loopsOutlivingTheirScene(), ElementsAre("sound/hum.wav"));

    audio->stopEffect(hum);
    EXPECT_THAT(player.loopsOutlivingTheirScene(), IsEmpty());
    // Takes away the last scene that the buzz was started with.
    director->replaceScene(engine::Scene::create());
    player.step(2);
    EXPECT_THAT(player.loopsOutlivingTheirScene(), ElementsAre("sound/buzz.wav"));
    audio->stopEffect(buzz);
}

TEST(PlayerTest, ReadsBackWhatTheSceneLooksLikeWithoutMovingTime) {
    Player::Options options;
    options.firstScene = [] {
        // The clear colour is given in floats and read back in bytes, so a blue of 1 becomes 255.
        engine::Director::getInstance()->setClearColor({0, 0, 1, 1});
        auto* scene = engine::Scene::create();
        scene->addChild(LeftHalf::create());
        return scene;
    };
    Player player(options);
    double before = engine::Clock::now();
    // No design size is given, so it equals the 640 by 960 frame and one pixel is one point.
    engine::Ptr<engine::Image> image = player.readPixels({0, 0, 640, 960});
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->getWidth(), 640);
    EXPECT_EQ(image->getHeight(), 960);
    EXPECT_EQ(image->getPixel(100, 300), (engine::Color4B{255, 0, 0, 255}));
    EXPECT_EQ(image->getPixel(540, 300), (engine::Color4B{0, 0, 255, 255}));
    EXPECT_EQ(engine::Clock::now(), before);
    // readPixels draws on request, and must leave drawing to the screen switched off as it was.
    EXPECT_FALSE(engine::Director::getInstance()->isRasterizingToScreen());

    // Covers x 300 to 340, across the edge at 320: column 0 is x 300 and red, column 39 is x 339
    // and blue.
    engine::Ptr<engine::Image> corner = player.readPixels({300, 900, 40, 20});
    ASSERT_NE(corner, nullptr);
    EXPECT_EQ(corner->getWidth(), 40);
    EXPECT_EQ(corner->getPixel(0, 0), (engine::Color4B{255, 0, 0, 255}));
    EXPECT_EQ(corner->getPixel(39, 19), (engine::Color4B{0, 0, 255, 255}));
}

// The smallest application that launches: it runs an empty scene and reports success.
class PrivacyApplication : public engine::Application {
public:
    bool applicationDidFinishLaunching() override {
        engine::Director::getInstance()->runWithScene(engine::Scene::create());
        return true;
    }
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}
};

TEST(PlayerTest, SeesThePagesTheGameOpensWithoutShowingThem) {
    Player::Options options;
    options.application = [] { return std::make_unique<PrivacyApplication>(); };
    Player player(options);
    ASSERT_TRUE(player.isReady());
    auto* app = engine::Application::getInstance();
    EXPECT_TRUE(app->openURL("https://example.org/privacy"));
    // An empty address is refused and, as the next line shows, not recorded either.
    EXPECT_FALSE(app->openURL(""));
    EXPECT_THAT(player.pagesOpened(), ElementsAre("https://example.org/privacy"));
}

}  // namespace
