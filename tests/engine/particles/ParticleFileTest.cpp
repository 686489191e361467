/*
 * Loads particle files through ParticleSystem::create and checks the three outcomes: null in
 * silence for a missing file, null with one log line for a broken one, and a configured system for
 * a good one. The texts come from the helpers emitterText and writeEmitter, which start from a
 * working emitter and take changes to single fields. The last test uses a baked file from the pack
 * in a running player and follows one burst to its end.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/FileUtils.h"
#include "engine/graphics/BlendFunc.h"
#include "engine/graphics/Texture2D.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleTest.h"
#include "engine/scene/Scene.h"
#include "support/Player.h"

using namespace engine;
using engine::testing::ParticleTest;

namespace {
class ParticleFileTest : public ParticleTest {};

// One damaged file. `what` names the case in the test's output and is also the name of the file
// written for it.
struct BrokenCase {
    const char* what;
    std::string text;
    const char* reason;  // a word the log line must hold
};
}  // namespace

TEST_F(ParticleFileTest, MissingFileIsNullAndSaysNothing) {
    // Missing files log nothing, unlike the broken ones below, so a caller may try a name that
    // might not exist. An empty name counts as missing.
    EXPECT_EQ(ParticleSystem::create("fx/nothing here.plist"), nullptr);
    EXPECT_EQ(ParticleSystem::create(""), nullptr);
    EXPECT_TRUE(warnings().empty());
}

TEST_F(ParticleFileTest, BrokenFilesAreMissingAndTheLogSaysWhichAndWhy) {
    // Each override replaces one field with raw text, so a string has to bring its own quotes, as
    // in R"("glow")", and an empty text leaves the field out. All other fields stay valid, so a
    // failure can only come from the changed one. Half of the good text stands for a file that was
    // cut short.
    std::string good = emitterText({});
    const BrokenCase cases[] = {
        {"cut off", good.substr(0, good.size() / 2), "cut off"},
        {"empty", "", "cut off"},
        {"not an object", "[1, 2, 3]", "object"},
        {"another format", emitterText({{"format", R"("layout")"}}), "format"},
        {"a later version", emitterText({{"version", "2"}}), "version"},
        {"no texture", emitterText({{"texture", ""}}), "texture"},
        {"texture of a wrong type", emitterText({{"texture", "7"}}), "texture"},
        {"no room for a particle", emitterText({{"maxParticles", "0"}}), "maxParticles"},
        {"an absurd count", emitterText({{"maxParticles", "100000000"}}), "maxParticles"},
        {"a fractional count", emitterText({{"maxParticles", "2.5"}}), "maxParticles"},
        {"no life", emitterText({{"life", ""}}), "life"},
        {"life of one number", emitterText({{"life", "1"}}), "life"},
        {"life spread as long as the life", emitterText({{"life", "[1, 1]"}}), "life"},
        {"a negative spread", emitterText({{"speed", "[10, -1]"}}), "speed"},
        {"a negative rate", emitterText({{"emissionRate", "-5"}}), "emissionRate"},
        {"no duration at all", emitterText({{"duration", "0"}}), "duration"},
        {"a text for a number", emitterText({{"duration", R"("2")"}}), "duration"},
        {"a size too large", emitterText({{"endSize", "[100000, 0]"}}), "endSize"},
        {"gravity of three numbers", emitterText({{"gravity", "[0, 1, 2]"}}), "gravity"},
        {"a colour without its hash", emitterText({{"startColor", R"("ff0000")"}}), "startColor"},
        {"a colour with a bad digit", emitterText({{"endColorVar", R"("#00000g00")"}}), "endColorVar"},
        {"no end colour", emitterText({{"endColor", ""}}), "endColor"},
        {"an unknown blend", emitterText({{"blend", R"("glow")"}}), "blend"},
        {"an unknown position type", emitterText({{"positionType", R"("floating")"}}), "positionType"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string name = std::string("broken/") + c.what + ".plist";
        // The folder must exist before the file is written; for the later cases it is already
        // there, which is no error.
        std::filesystem::create_directories(folder() + "broken");
        writeText(name, c.text);
        // Warnings pile up over the loop, so each case is measured against the count before it.
        // Exactly one new line is allowed: none would hide the cause, two would report it twice.
        std::size_t before = warnings().size();
        EXPECT_EQ(ParticleSystem::create(name), nullptr);
        // An ASSERT, because the checks below read warnings().back(), which needs at least one
        // entry.
        ASSERT_EQ(warnings().size(), before + 1);
        EXPECT_NE(warnings().back().find(name), std::string::npos) << warnings().back();
        EXPECT_NE(warnings().back().find(c.reason), std::string::npos) << warnings().back();
    }
}

TEST_F(ParticleFileTest, MissingPictureIsMissingToo) {
    writeEmitter("lost.plist", {{"texture", R"("lost.png")"}});
    EXPECT_EQ(ParticleSystem::create("lost.plist"), nullptr);
    ASSERT_EQ(warnings().size(), 1u);
    // The emitter itself is valid here, so the log line has to name the picture that could not be
    // found.
    EXPECT_NE(warnings()[0].find("lost.png"), std::string::npos);
}

TEST_F(ParticleFileTest, LeftOutFieldsTakeTheirDefaults) {
    ParticleSystem* system = ParticleSystem::create(writeEmitter("plain.plist", {{"life", "[0.5, 0.1]"}}));
    ASSERT_NE(system, nullptr);
    const ParticleConfig& config = system->getConfig();
    // The mean life of 0.5 with a rate of 20 means 10 particles alive at a time, 10 / 0.5 = 20.
    // The spread of 0.1 does not enter into it.
    EXPECT_FLOAT_EQ(config.emissionRate, 20) << "enough to keep the emitter full: maxParticles / life";
    EXPECT_EQ(system->getDuration(), ParticleSystem::kDurationForever);
    EXPECT_FLOAT_EQ(config.angle.mean, 90);
    // With no end size or end spin in the file, these flags tell the system to keep each
    // particle's start value instead of moving towards zero.
    EXPECT_TRUE(config.endSizeIsStart);
    EXPECT_TRUE(config.endSpinIsStart);
    EXPECT_EQ(config.startColorVar.a, 0);
    EXPECT_EQ(system->getPositionType(), ParticlePositionType::Free);
    EXPECT_EQ(system->getBlendFunc(), BlendFunc::ALPHA_PREMULTIPLIED);
    EXPECT_TRUE(system->isActive());
    EXPECT_FALSE(system->isAutoRemoveOnFinish());
    EXPECT_TRUE(warnings().empty());
}

TEST_F(ParticleFileTest, PictureIsFoundBesideTheFileThroughTheSearchPaths) {
    std::filesystem::create_directories(folder() + "particle/fx");
    // The picture is 4 pixels wide so that its width tells which file was loaded.
    writeSolidPicture("particle/fx/dot.png", 4, 2, kRed);
    writeEmitter("particle/fx/spray.plist", {{"blend", R"("additive")"}, {"maxParticles", "5000"}});
    // Nothing was written under "ui", so the lookup has to pass on to "particle". The emitter is
    // then asked for without that folder in its name, and its picture must be found from the same
    // place.
    FileUtils::getInstance()->setSearchPaths({"ui", "particle"});

    ParticleSystem* system = ParticleSystem::create("fx/spray.plist");
    ASSERT_NE(system, nullptr);
    ASSERT_NE(system->getTexture(), nullptr);
    EXPECT_EQ(system->getTexture()->getPixelsWide(), 4) << "the picture beside the file, not the one at the root";
    // "additive" in a particle file adds the premultiplied colour at full strength, one to one.
    // BlendFunc::ADDITIVE is a different pair, which scales the source by its alpha first.
    EXPECT_EQ(system->getBlendFunc(), (BlendFunc{BlendFunc::kOne, BlendFunc::kOne}));
    EXPECT_EQ(system->getTotalParticles(), 5000);
}

// The baked sample from the pack, as the home screen uses it: one burst that cleans up after itself.
TEST(ParticlePackTest, SampleSparkleBurstsOnceAndRemovesItself) {
    // This test uses no fixture and starts a player of its own with an empty scene. The player
    // must be ready before the emitter is created, since loading needs a running engine.
    support::Player::Options options;
    options.firstScene = [] { return Scene::create(); };
    support::Player player(options);
    ASSERT_TRUE(player.isReady());
    ParticleSystem* sparkle = ParticleSystem::create("content/home/play_sparkle.plist");
    ASSERT_NE(sparkle, nullptr) << "is the pack baked?";
    // Once the burst is over the scene lets go of the system. This reference keeps it alive, so
    // the checks at the end can still read it.
    Ptr<ParticleSystem> held = sparkle;
    sparkle->setAutoRemoveOnFinish(true);
    sparkle->setPosition(320, 480);
    player.runningScene()->addChild(sparkle);

    // After 0.3 seconds the burst is still giving off particles. The next wait brings the total to
    // 3 seconds, by which time emission has stopped, the last particle has died and the system has
    // left its parent.
    player.wait(0.3f);
    EXPECT_GT(sparkle->getParticleCount(), 0u);
    EXPECT_TRUE(sparkle->isActive());
    player.wait(2.7f);
    EXPECT_FALSE(sparkle->isActive());
    EXPECT_EQ(sparkle->getParticleCount(), 0u);
    EXPECT_EQ(sparkle->getParent(), nullptr);
}
