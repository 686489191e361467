/*
 * Drives the AudioEngine singleton with silent sounds and a virtual clock, so lengths and pauses
 * are checked without waiting or hearing anything. Each test gets its own content folder, log
 * capture and engine, and an observer records every play the engine reports. A test starts sounds,
 * moves the clock on, and asks which ids are still active. One derived fixture repeats this with a
 * driver that cannot be opened, where the same tracking has to work.
 */
#include "engine/audio/AudioEngine.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdint>
#include <optional>
#include <tuple>

#include "engine/core/Clock.h"
#include "engine/core/FileUtils.h"
#include "support/LogCapture.h"
#include "support/SilentWav.h"
#include "support/TempFolder.h"

using namespace engine;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {
// Effect ids count from 1, so 0 is no effect either; the observer gets 0 for music.
constexpr unsigned kInvalid = AudioEngine::kInvalidId;

std::string wav(double seconds) {
    return support::silentWav(seconds);
}

// Sets an environment variable for the life of the object and puts the old value back.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const char* value) : name_(name) {
        // The old value is copied before setenv runs, since that call may overwrite the text
        // getenv points to.
        if (const char* old = ::getenv(name)) old_ = old;
        ::setenv(name, value, 1);
    }
    ~ScopedEnvironment() {
        // A variable that was not set before is removed again, which is not the same as leaving it
        // empty.
        if (old_) {
            ::setenv(name_, old_->c_str(), 1);
        } else {
            ::unsetenv(name_);
        }
    }

private:
    // Only the pointer is kept, so the name must outlive the object, as a string literal does.
    const char* name_;
    std::optional<std::string> old_;
};

class AudioEngineTest : public ::testing::Test {
protected:
    using Played = std::tuple<unsigned, std::string, bool>;

    // The variable is set while the fixture is built, before SetUp creates the engine, because SDL
    // reads it when it opens the audio. Within the parentheses "driver" is the parameter, not the
    // member.
    explicit AudioEngineTest(const char* driver = "dummy") : driver("SDL_AUDIODRIVER", driver) {}

    void SetUp() override {
        // The clock and the content folder are set up before the engine is created, so it never
        // sees the system clock or another test's files.
        Clock::useVirtual(1'000'000);
        FileUtils::getInstance()->setContentRoot(content.path());
        // This lets the tests name sounds without their folder.
        FileUtils::getInstance()->setSearchPaths({"sound"});
        content.write("sound/click.wav", wav(0.5));
        content.write("sound/clock.wav", wav(0.25));
        content.write("sound/theme.wav", wav(2.0));
        audio = AudioEngine::getInstance();
        // The observer holds this fixture, so the engine must not outlive it; TearDown destroys
        // the engine for that reason too.
        audio->setPlayObserver(
            [this](unsigned id, const std::string& path, bool loop) { played.emplace_back(id, path, loop); });
    }
    void TearDown() override {
        // The engine goes first, while its files and clock are still in place. The next test then
        // starts with a new one, whose ids begin at 1 again.
        AudioEngine::destroyInstance();
        FileUtils::destroyInstance();
        Clock::useSystem();
    }

    // Declared first, so it is destroyed last and the old driver comes back after the other
    // members are gone.
    ScopedEnvironment driver;
    support::TempFolder content;
    support::LogCapture log;
    AudioEngine* audio = nullptr;
    std::vector<Played> played;
};

class AudioEngineWithoutDeviceTest : public AudioEngineTest {
protected:
    // SDL has no driver of this name, so opening the device fails on any machine.
    AudioEngineWithoutDeviceTest() : AudioEngineTest("no-such-driver") {}
};
}  // namespace

TEST_F(AudioEngineTest, EffectIdsCountUpFromOneAndEachPlayIsSeen) {
    EXPECT_TRUE(audio->hasDevice());
    unsigned first = audio->playEffect("click.wav");
    unsigned second = audio->playEffect("clock.wav", true);
    unsigned third = audio->playEffect("click.wav");

    EXPECT_EQ(first, 1u);
    EXPECT_EQ(second, 2u);
    EXPECT_EQ(third, 3u);
    // The observer gets the path as it was asked for, not the file found through the search path.
    EXPECT_THAT(played, ElementsAre(Played{1, "click.wav", false}, Played{2, "clock.wav", true},
                                    Played{3, "click.wav", false}));
    EXPECT_THAT(audio->activeEffects(), ElementsAre(1u, 2u, 3u));
    EXPECT_EQ(audio->pathOfEffect(second), "clock.wav");
    EXPECT_TRUE(audio->isEffectLooping(second));
    EXPECT_FALSE(audio->isEffectLooping(first));
}

TEST_F(AudioEngineTest, StoppingOddIdsIsHarmless) {
    unsigned loop = audio->playEffect("clock.wav", true);
    unsigned finished = audio->playEffect("click.wav");
    unsigned stopped = audio->playEffect("click.wav");
    audio->stopEffect(stopped);
    // One second ends the 0.5-second click, while the looping clock goes on.
    Clock::advance(1);

    // In turn: no effect, the failure value, an id never given out, one that ended by itself and
    // one that was stopped. Resuming must not bring the last two back.
    for (unsigned id : {0u, kInvalid, 4711u, finished, stopped}) {
        SCOPED_TRACE(id);
        audio->stopEffect(id);
        audio->pauseEffect(id);
        audio->resumeEffect(id);
        EXPECT_FALSE(audio->isEffectPlaying(id));
        EXPECT_EQ(audio->pathOfEffect(id), "");
    }
    EXPECT_THAT(audio->activeEffects(), ElementsAre(loop));
    EXPECT_TRUE(audio->isEffectPlaying(loop));
}

TEST_F(AudioEngineTest, BadFilesPlayNothingAndAreReportedOncePerPath) {
    std::string whole = wav(0.5);
    content.write("sound/empty.wav", "");
    // The header is whole but promises more data than follows.
    content.write("sound/cut in data.wav", whole.substr(0, whole.size() / 2));
    // A plain WAV header takes 44 bytes, so 30 end inside it.
    content.write("sound/cut in header.wav", whole.substr(0, 30));
    content.write("sound/notes.wav", "these are not sounds");

    for (const std::string path : {"missing.wav", "empty.wav", "cut in data.wav", "cut in header.wav", "notes.wav"}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(audio->playEffect(path), kInvalid);
        EXPECT_EQ(audio->playEffect(path, true), kInvalid);
        // Two plays and one line: a failed path is remembered, so a sound asked for over and over
        // does not flood the log.
        EXPECT_EQ(log.count(LogLevel::Info, path), 1);
    }
    // Music decoders play what there is of a cut-off track, so only whole failures are checked for music.
    for (const std::string path : {"missing.wav", "empty.wav", "notes.wav"}) {
        SCOPED_TRACE(path);
        audio->playBackgroundMusic(path);
        // The effects above have already reported these paths, and the count is still 1, so music
        // and effects share that memory.
        EXPECT_EQ(log.count(LogLevel::Info, path), 1);
    }
    EXPECT_EQ(audio->playEffect(""), kInvalid);
    audio->playBackgroundMusic("");

    EXPECT_THAT(played, IsEmpty());
    EXPECT_THAT(audio->activeEffects(), IsEmpty());
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    EXPECT_EQ(audio->getBackgroundMusicPath(), "");
    // Failed plays use up no id.
    EXPECT_EQ(audio->playEffect("click.wav"), 1u);
}

TEST_F(AudioEngineTest, EffectsEndAfterTheirLengthButLoopsGoOn) {
    unsigned click = audio->playEffect("click.wav");
    unsigned clock = audio->playEffect("clock.wav", true);

    Clock::advance(0.4);
    EXPECT_TRUE(audio->isEffectPlaying(click));
    // 0.4 + 0.2 = 0.6 seconds, past the click's 0.5.
    Clock::advance(0.2);
    EXPECT_FALSE(audio->isEffectPlaying(click));
    Clock::advance(60);
    EXPECT_THAT(audio->activeEffects(), ElementsAre(clock));
    EXPECT_TRUE(audio->isEffectLooping(clock));

    audio->stopAllEffects();
    EXPECT_THAT(audio->activeEffects(), IsEmpty());
}

TEST_F(AudioEngineTest, PausedEffectsKeepTheirPlaceOnTheClock) {
    unsigned click = audio->playEffect("click.wav");
    Clock::advance(0.4);
    audio->pauseAllEffects();
    Clock::advance(10);
    EXPECT_FALSE(audio->isEffectPlaying(click));
    // A paused effect is not playing but stays active, so its id remains good for resuming.
    EXPECT_THAT(audio->activeEffects(), ElementsAre(click));

    audio->resumeAllEffects();
    EXPECT_TRUE(audio->isEffectPlaying(click));
    // Only 0.1 seconds were left at the pause. Ending now shows that the 10 paused seconds did not
    // count and that the sound did not start over.
    Clock::advance(0.2);
    EXPECT_THAT(audio->activeEffects(), IsEmpty());
}

TEST_F(AudioEngineTest, ResumingDoesNotRestartStoppedMusic) {
    audio->playBackgroundMusic("theme.wav");
    // Music loops unless told otherwise.
    EXPECT_THAT(played, ElementsAre(Played{0, "theme.wav", true}));
    audio->pauseBackgroundMusic();
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    audio->resumeBackgroundMusic();
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());

    audio->stopBackgroundMusic();
    // Resuming continues only what was paused. After a stop there is nothing to continue, even
    // with a pause in between.
    audio->resumeBackgroundMusic();
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    audio->pauseBackgroundMusic();
    audio->resumeBackgroundMusic();
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    // A plain stop keeps the path; stopping with true, below, forgets it.
    EXPECT_EQ(audio->getBackgroundMusicPath(), "theme.wav");

    audio->stopBackgroundMusic(true);
    EXPECT_EQ(audio->getBackgroundMusicPath(), "");
}

TEST_F(AudioEngineTest, MusicThatDoesNotLoopEndsAfterItsLength) {
    audio->playBackgroundMusic("theme.wav", false);
    Clock::advance(1.5);
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
    Clock::advance(1);
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    // Music that reached its end counts like stopped music here.
    audio->resumeBackgroundMusic();
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());

    audio->playBackgroundMusic("theme.wav", true);
    Clock::advance(60);
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
    // A track that cannot be played still ends the one before it.
    audio->playBackgroundMusic("missing.wav");
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
}

TEST_F(AudioEngineTest, PreloadedSoundsPlayFromMemoryUntilUnloaded) {
    audio->preloadEffect("click.wav");
    // The file now holds 2 seconds. The click is gone after 1 second all the same, so it came from
    // the preloaded 0.5-second copy.
    content.write("sound/click.wav", wav(2.0));
    unsigned click = audio->playEffect("click.wav");
    unsigned looping = audio->playEffect("click.wav", true);
    Clock::advance(1);
    EXPECT_THAT(audio->activeEffects(), ElementsAre(looping));

    audio->unloadEffect("click.wav");
    // Unloading also stops the loop that was playing from that memory.
    EXPECT_THAT(audio->activeEffects(), IsEmpty());
    click = audio->playEffect("click.wav");
    Clock::advance(1);
    // Still playing after 1 second, so this time the new file was read.
    EXPECT_TRUE(audio->isEffectPlaying(click));
}

TEST_F(AudioEngineTest, VolumesStayWithinZeroAndOne) {
    // Only the first pair is spelled out; it gives the list its type.
    for (auto [asked, kept] : {std::pair{-1.0f, 0.0f}, {0.25f, 0.25f}, {3.0f, 1.0f}}) {
        audio->setEffectsVolume(asked);
        audio->setBackgroundMusicVolume(asked);
        EXPECT_EQ(audio->getEffectsVolume(), kept);
        EXPECT_EQ(audio->getBackgroundMusicVolume(), kept);
    }
}

TEST_F(AudioEngineTest, MutedEngineStillTracksEverything) {
    audio->setMuted(true);
    audio->setEffectsVolume(0.5f);
    unsigned clock = audio->playEffect("clock.wav", true);
    audio->playBackgroundMusic("theme.wav");

    EXPECT_NE(clock, kInvalid);
    EXPECT_TRUE(audio->isEffectLooping(clock));
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
    // Muting leaves the set volume as it reads, so it is still known when the sound comes back.
    EXPECT_EQ(audio->getEffectsVolume(), 0.5f);
    EXPECT_EQ(played.size(), 2u);
}

TEST_F(AudioEngineTest, ManyEffectsAtOnceAllGetIds) {
    // More than the mixer has channels: the ones beyond are silent but tracked all the same.
    std::vector<unsigned> ids;
    for (int i = 0; i < 100; ++i) ids.push_back(audio->playEffect("clock.wav", true));
    // The ids come in the order the effects were started.
    EXPECT_EQ(audio->activeEffects(), ids);
    for (unsigned id : ids) audio->stopEffect(id);
    EXPECT_NE(audio->playEffect("clock.wav"), kInvalid);
    EXPECT_EQ(audio->activeEffects().size(), 1u);
}

TEST_F(AudioEngineWithoutDeviceTest, RunsSilentlyAndStillTracksSounds) {
    EXPECT_FALSE(audio->hasDevice());
    // Creating the engine in SetUp logged this line; the capture is a member, so it was already
    // listening.
    EXPECT_EQ(log.count(LogLevel::Info, "no sound device"), 1);

    unsigned click = audio->playEffect("click.wav");
    unsigned clock = audio->playEffect("clock.wav", true);
    audio->playBackgroundMusic("theme.wav");
    EXPECT_EQ(click, 1u);
    EXPECT_EQ(clock, 2u);
    // Two effects and the music, reported just as with a device.
    EXPECT_EQ(played.size(), 3u);
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());

    Clock::advance(0.4);
    EXPECT_THAT(audio->activeEffects(), ElementsAre(click, clock));
    // With no device to say when a sound is over, its length on the clock decides: 0.6 seconds is
    // past the click's 0.5.
    Clock::advance(0.2);
    EXPECT_THAT(audio->activeEffects(), ElementsAre(clock));
    EXPECT_EQ(audio->playEffect("missing.wav"), kInvalid);
}
