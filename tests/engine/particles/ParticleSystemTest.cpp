#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Random.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/LayerColor.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleTest.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

using namespace engine;
using engine::testing::ParticleTest;

namespace {
constexpr float kFrame = 1.0f / 60;
constexpr Color4B kBlack{0, 0, 0, 255};
constexpr Color4B kBlue{0, 0, 255, 255};

class ParticleSystemTest : public ParticleTest {
protected:
    // A scene on the director's clock, not drawn: frames pass as the game's do.
    Scene* runScene() {
        Scene* scene = Scene::create();
        Director::getInstance()->setRasterizeToScreen(false);
        Director::getInstance()->runWithScene(scene);
        Director::getInstance()->mainLoop(0);
        return scene;
    }
    void frames(int count) {
        for (int i = 0; i < count; ++i) Director::getInstance()->mainLoop(kFrame);
    }
    // Steps a system that is off stage by hand.
    static void age(ParticleSystem* system, int frames) {
        for (int i = 0; i < frames; ++i) system->update(kFrame);
    }
    // One still particle at the emitter, born on the first update and living on: where it shows is where it is.
    ParticleSystem* stillDot(const Fields& changes = {}) {
        Fields fields{{"maxParticles", "1"}, {"emissionRate", "60"}, {"life", "[100, 0]"}};
        for (const auto& [name, value] : changes) fields[name] = value;
        return ParticleSystem::create(writeEmitter("still.plist", fields));
    }
};

struct CountCase {
    int frame;  // since the system entered
    std::size_t alive;
    bool active;
};
}  // namespace

// Ten a second for one second, each living far longer: one more every sixth frame, then no more.
TEST_F(ParticleSystemTest, EmitsAtItsRateForItsDurationOnTheGameClock) {
    Scene* scene = runScene();
    ParticleSystem* system = ParticleSystem::create(writeEmitter(
        "steady.plist", {{"maxParticles", "100"}, {"emissionRate", "10"}, {"duration", "1"}, {"life", "[10, 0]"}}));
    ASSERT_NE(system, nullptr);
    scene->addChild(system);
    const CountCase timeline[] = {{5, 0, true},  {6, 1, true},  {11, 1, true},   {12, 2, true},
                                  {30, 5, true}, {59, 9, true}, {60, 10, false}, {120, 10, false}};
    int done = 0;
    for (const auto& expected : timeline) {
        frames(expected.frame - done);
        done = expected.frame;
        SCOPED_TRACE("frame " + std::to_string(done));
        EXPECT_EQ(system->getParticleCount(), expected.alive);
        EXPECT_EQ(system->isActive(), expected.active);
    }
}

// Three slots, one birth every sixth frame, each living 0.36 s: the birth due while all three are taken is
// dropped, so the first slot that frees stays free until the next birth is due.
TEST_F(ParticleSystemTest, FullSystemSkipsBirthsInsteadOfBurstingLater) {
    ParticleSystem* system = ParticleSystem::create(
        writeEmitter("small.plist", {{"maxParticles", "3"}, {"emissionRate", "10"}, {"life", "[0.36, 0]"}}));
    ASSERT_NE(system, nullptr);
    age(system, 18);
    EXPECT_EQ(system->getParticleCount(), 3u);
    EXPECT_TRUE(system->isFull());
    age(system, 6);
    EXPECT_EQ(system->getParticleCount(), 3u) << "the birth at frame 24 found no room";
    age(system, 5);
    EXPECT_EQ(system->getParticleCount(), 2u) << "the first died at frame 28 and nobody was waiting";
    age(system, 1);
    EXPECT_EQ(system->getParticleCount(), 3u);
}

TEST_F(ParticleSystemTest, StoppedSystemRemovesItselfOnlyWhenToldAndOnlyOnceTheLastParticleDies) {
    Scene* scene = runScene();
    Fields burst{{"emissionRate", "10"}, {"duration", "0.2"}, {"life", "[0.51, 0]"}};
    Ptr<ParticleSystem> leaving = ParticleSystem::create(writeEmitter("burst.plist", burst));
    Ptr<ParticleSystem> staying = ParticleSystem::create("burst.plist");
    ASSERT_TRUE(leaving && staying);
    leaving->setAutoRemoveOnFinish(true);
    scene->addChild(leaving);
    scene->addChild(staying);

    frames(12);
    EXPECT_FALSE(leaving->isActive());
    EXPECT_EQ(leaving->getParticleCount(), 2u);
    frames(30);  // the second particle, born at frame 12, dies at frame 43
    EXPECT_EQ(leaving->getParticleCount(), 1u);
    EXPECT_EQ(leaving->getParent(), scene);
    frames(1);
    EXPECT_EQ(leaving->getParticleCount(), 0u);
    EXPECT_EQ(leaving->getParent(), nullptr);
    EXPECT_EQ(staying->getParent(), scene);
    EXPECT_EQ(staying->getParticleCount(), 0u);

    staying->resetSystem();
    EXPECT_TRUE(staying->isActive());
    frames(6);
    EXPECT_EQ(staying->getParticleCount(), 1u) << "a reset system emits again";
}

TEST_F(ParticleSystemTest, StoppingKeepsTheLivingAndResettingClearsThem) {
    ParticleSystem* system = ParticleSystem::create(writeEmitter("forever.plist", {{"life", "[5, 0]"}}));
    ASSERT_NE(system, nullptr);
    age(system, 30);
    std::size_t alive = system->getParticleCount();
    EXPECT_GT(alive, 0u);
    system->stopSystem();
    age(system, 30);
    EXPECT_EQ(system->getParticleCount(), alive);
    system->resetSystem();
    EXPECT_EQ(system->getParticleCount(), 0u);
    EXPECT_TRUE(system->isActive());
}

TEST_F(ParticleSystemTest, SameSeedSamePicture) {
    writeEmitter("spray.plist", {{"maxParticles", "60"},
                                 {"angle", "[90, 60]"},
                                 {"speed", "[200, 80]"},
                                 {"gravity", "[0, -300]"},
                                 {"startSize", "[12, 6]"},
                                 {"startSpin", "[0, 180]"},
                                 {"sourceVar", "[20, 5]"},
                                 {"startColorVar", R"("#80808000")"}});
    auto picture = [&](unsigned seed) {
        seedRandom(seed);
        ParticleSystem* system = ParticleSystem::create("spray.plist");
        system->setPosition(64, 32);
        age(system, 40);
        Ptr<Image> shown = drawCanvas(system, 128, 128);
        return std::vector<uint8_t>(shown->getData(), shown->getData() + shown->getDataLen());
    };
    std::vector<uint8_t> first = picture(7);
    EXPECT_EQ(picture(7), first);
    EXPECT_NE(picture(8), first);
    EXPECT_NE(first, std::vector<uint8_t>(first.size(), 0)) << "something was drawn";
}

struct PlaceCase {
    ParticlePositionType type;
    const char* name;
    Vec2 expected;  // where the particle shows once the emitter and then its parent have moved
};

// Born with the emitter at (100, 100) in a parent at the origin; then the emitter moves to (300, 100) and
// the parent to (0, 300).
TEST_F(ParticleSystemTest, PositionTypeDecidesWhatAParticleMovesWith) {
    const PlaceCase cases[] = {{ParticlePositionType::Free, "free", {100, 100}},
                               {ParticlePositionType::Relative, "relative", {100, 400}},
                               {ParticlePositionType::Grouped, "grouped", {300, 400}}};
    const Vec2 elsewhere[] = {{100, 100}, {100, 400}, {300, 400}, {300, 100}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Ptr<Node> root = Node::create();
        Node* parent = Node::create();
        root->addChild(parent);
        ParticleSystem* system = stillDot();
        system->setPositionType(c.type);
        system->setPosition(100, 100);
        parent->addChild(system);
        age(system, 1);
        system->setPosition(300, 100);
        parent->setPosition(0, 300);
        age(system, 1);

        Image* shot = drawScreen(root);
        for (Vec2 place : elsewhere) {
            EXPECT_COLOUR(screenAt(shot, place), place == c.expected ? kRed : kBlack)
                << "at (" << place.x << ", " << place.y << ")";
        }
    }
}

// A picture twice as wide as high is drawn its particle's size across and half that high; spin turns it
// clockwise; an emitter turned a quarter clockwise sends an upward spray to the right.
TEST_F(ParticleSystemTest, ParticleIsItsSizeAcrossSpinsClockwiseAndFliesAsTheEmitterIsTurned) {
    writeSolidPicture("bar.png", 20, 10, kRed);
    ParticleSystem* system = stillDot({{"texture", R"("bar.png")"}, {"startSize", "[80, 0]"}});
    ASSERT_NE(system, nullptr);
    system->setPosition(320, 480);
    age(system, 1);
    Image* shot = drawScreen(system);
    EXPECT_COLOUR(screenAt(shot, {320 + 36, 480}), kRed);
    EXPECT_COLOUR(screenAt(shot, {320 + 44, 480}), kBlack);
    EXPECT_COLOUR(screenAt(shot, {320, 480 + 16}), kRed);
    EXPECT_COLOUR(screenAt(shot, {320, 480 + 24}), kBlack);

    writePicture("halves.png", 8, 8, [](int x, int) { return x < 4 ? kRed : kBlue; });
    ParticleSystem* spun = stillDot({{"texture", R"("halves.png")"},
                                     {"startSize", "[80, 0]"},
                                     {"startSpin", "[90, 0]"},
                                     {"startColor", R"("#ffffff")"},
                                     {"endColor", R"("#ffffff")"}});
    spun->setPosition(320, 480);
    age(spun, 1);
    shot = drawScreen(spun);
    EXPECT_COLOUR(screenAt(shot, {320, 480 + 20}), kRed) << "spin turns clockwise: the left half goes to the top";
    EXPECT_COLOUR(screenAt(shot, {320, 480 - 20}), kBlue);

    ParticleSystem* turned = stillDot({{"speed", "[200, 0]"}});
    turned->setPosition(320, 480);
    turned->setRotation(90);
    age(turned, 31);  // born on the first update, then half a second on its way
    shot = drawScreen(turned);
    EXPECT_COLOUR(screenAt(shot, {420, 480}), kRed);
    EXPECT_COLOUR(screenAt(shot, {320, 580}), kBlack);
}

struct BlendCase {
    const char* blend;
    const char* endColor;
    Color4B expected;  // over blue, half-way through the particle's life
};

TEST_F(ParticleSystemTest, ColourFadesOverTheLifeAndBlendsAsTheFileSays) {
    const BlendCase cases[] = {{R"("normal")", R"("#ff0000")", kRed},
                               {R"("additive")", R"("#ff0000")", {255, 0, 255, 255}},
                               {R"("normal")", R"("#ff000000")", {128, 0, 128, 255}},
                               {R"("additive")", R"("#ff000000")", {128, 0, 255, 255}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.blend) + " to " + c.endColor);
        ParticleSystem* system = stillDot({{"blend", c.blend}, {"life", "[2, 0]"}, {"endColor", c.endColor}});
        ASSERT_NE(system, nullptr);
        system->setPosition(320, 480);
        age(system, 61);  // born on the first update: one second of its two
        Ptr<Node> root = Node::create();
        root->addChild(LayerColor::create({0, 0, 255, 255}));
        root->addChild(system);
        Image* shot = drawScreen(root);
        EXPECT_COLOUR(screenAt(shot, {320, 480}), c.expected);
        EXPECT_COLOUR(screenAt(shot, {400, 480}), kBlue);
    }
}
