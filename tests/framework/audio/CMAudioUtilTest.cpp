/*
 * Checks how the sound switches act on music and effects, reading the results from the audio
 * engine, the stored settings and the player's record of sounds started. The utility is one shared
 * object that remembers its switches and the current music path, so each test relies on the
 * fixture loading the switches anew. A path that is remembered decides whether music starts:
 * asking for the same track again does nothing until that path is forgotten or replaced.
 */
#include "framework/audio/CMAudioUtil.h"

#include <gmock/gmock.h>
#include <stdlib.h>

#include "engine/audio/AudioEngine.h"
#include "engine/core/UserDefault.h"
#include "framework/FrameworkTest.h"

using engine::AudioEngine;
using engine::UserDefault;
using framework::CMAudioUtil;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class CMAudioUtilTest : public FrameworkTest {
protected:
    CMAudioUtil* util() const { return CMAudioUtil::getInstance(); }
    AudioEngine* audio() const { return AudioEngine::getInstance(); }
};

TEST_F(CMAudioUtilTest, AnEmptyStoreMeansEverySwitchOnAndFullVolume) {
    EXPECT_TRUE(util()->getAudioState());
    EXPECT_FLOAT_EQ(audio()->getBackgroundMusicVolume(), 1.0f);
    EXPECT_FLOAT_EQ(audio()->getEffectsVolume(), 1.0f);
    EXPECT_NE(util()->playEffect(sound("sound/a.wav")), CMAudioUtil::kRefused);
}

TEST_F(CMAudioUtilTest, TheVoiceSwitchOnlyTurnsTheVolumeDown) {
    // Writing to the store alone changes nothing in the utility; the switch counts once
    // loadAudioConfig() has read it.
    UserDefault::getInstance()->setBoolForKey("VoiceAudio", false);
    util()->loadAudioConfig();
    EXPECT_FLOAT_EQ(audio()->getBackgroundMusicVolume(), 0.0f);
    EXPECT_FLOAT_EQ(audio()->getEffectsVolume(), 0.0f);
    EXPECT_FALSE(util()->getAudioState()) << "so the music box shows itself selected";
    EXPECT_NE(util()->playEffect(sound("sound/a.wav")), CMAudioUtil::kRefused) << "effects still play";

    util()->switchAllAudioByVoice();
    EXPECT_FLOAT_EQ(audio()->getEffectsVolume(), 1.0f);
    // The fallback is false, so true can only come from a stored value.
    EXPECT_TRUE(UserDefault::getInstance()->getBoolForKey("VoiceAudio", false)) << "stored at once";
}

TEST_F(CMAudioUtilTest, TheSameMusicTwiceGoesOnWithoutARestart) {
    std::string track = sound("sound/music/home.wav", 3);
    util()->playBackGroundMusic(track);
    util()->playBackGroundMusic(track);
    EXPECT_EQ(timesPlayed(track), 1);
    EXPECT_EQ(player->musicPath(), track);

    // Stopping silences the track but keeps its path, unlike closeAllAudio(), so the next request
    // is taken for a repeat.
    util()->stopBackGroundMusic();
    util()->playBackGroundMusic(track);
    EXPECT_EQ(timesPlayed(track), 1) << "the remembered path never restarts, even after a stop";
}

TEST_F(CMAudioUtilTest, AnEmptyPathStopsTheMusicAndIsRemembered) {
    util()->playBackGroundMusic(sound("sound/music/map.wav", 3));
    util()->playBackGroundMusic("");
    EXPECT_FALSE(audio()->isBackgroundMusicPlaying());
    EXPECT_EQ(util()->getCurrentMusicPath(), "");
}

TEST_F(CMAudioUtilTest, MusicAskedForWhileSoundIsOffStartsWhenItComesBackOn) {
    util()->switchAllAudio();
    // Here the fallback is true, so false shows that the switch was written.
    EXPECT_FALSE(UserDefault::getInstance()->getBoolForKey("AllAudio", true));
    std::string track = sound("sound/music/story.wav", 3);
    // Nothing starts, but the path is remembered, and that is what the next switchAllAudio()
    // plays.
    util()->playBackGroundMusic(track);
    EXPECT_EQ(timesPlayed(track), 0);

    util()->switchAllAudio();
    EXPECT_EQ(timesPlayed(track), 1);
    EXPECT_EQ(player->musicPath(), track);
    EXPECT_TRUE(audio()->isBackgroundMusicPlaying());
}

TEST_F(CMAudioUtilTest, WithTheMasterSwitchOffNothingStarts) {
    std::string track = sound("sound/music/home.wav", 3);
    std::string loop = sound("sound/loop.wav");
    util()->playBackGroundMusic(track);
    // The looping effect gives the switch something to stop; without it the empty list below would
    // prove nothing.
    util()->playEffect(loop, true);
    util()->switchAllAudio();
    EXPECT_FALSE(audio()->isBackgroundMusicPlaying());
    EXPECT_THAT(player->loopingEffects(), IsEmpty()) << "turning sound off stops the effects";

    // This pins the refusal number itself, the largest 32-bit unsigned value, while the next check
    // goes by the constant.
    EXPECT_EQ(util()->playEffect(sound("sound/a.wav")), 4294967295u);
    EXPECT_EQ(util()->playEffectWithStop("sound/a.wav", false, 1), CMAudioUtil::kRefused);
    EXPECT_EQ(timesPlayed("sound/a.wav"), 0);
}

TEST_F(CMAudioUtilTest, OpeningAllAudioAgainStartsNoMusic) {
    std::string track = sound("sound/music/home.wav", 3);
    util()->playBackGroundMusic(track);
    // Closing clears the remembered path, so opening again has no track to resume.
    util()->closeAllAudio();
    EXPECT_FALSE(util()->getAudioState());
    EXPECT_EQ(util()->getCurrentMusicPath(), "") << "closing the music forgets the track";

    util()->openAllAudio();
    EXPECT_TRUE(util()->getAudioState());
    EXPECT_FALSE(audio()->isBackgroundMusicPlaying());
    for (const char* key : {"AllAudio", "VoiceAudio", "BgMusic", "EffectMusic"}) {
        EXPECT_TRUE(UserDefault::getInstance()->getBoolForKey(key, false)) << key;
    }
    util()->playBackGroundMusic(track);
    // With the path forgotten the same track counts as new and is started a second time.
    EXPECT_EQ(timesPlayed(track), 2);
}

TEST_F(CMAudioUtilTest, ARandomEffectComesFromTheListAndAnEmptyListPlaysNothing) {
    util()->playRandomEffect({});
    EXPECT_THAT(player->soundsPlayed(), IsEmpty());

    std::vector<std::string> voices = {sound("sound/v1.wav"), sound("sound/v2.wav"), sound("sound/v3.wav")};
    // A fixed seed makes the drand48 family give the same numbers on each run, so the checks on v1
    // and v3 do not hang on luck.
    srand48(7);
    for (int i = 0; i < 20; ++i) util()->playRandomEffect(voices);
    ASSERT_EQ(player->soundsPlayed().size(), 20u);
    for (const auto& played : player->soundsPlayed()) EXPECT_THAT(voices, ::testing::Contains(played));
    // The first and last entries must both turn up, which would fail if the pick could not reach
    // an end of the list.
    EXPECT_GT(timesPlayed("sound/v1.wav"), 0);
    EXPECT_GT(timesPlayed("sound/v3.wav"), 0);
}

}  // namespace
