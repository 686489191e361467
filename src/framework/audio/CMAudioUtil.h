#pragma once

#include <string>
#include <vector>

namespace framework {

// The one front end every screen plays sound through. Four stored switches survive restarts: the master switch
// ("AllAudio") gates music and effects, "BgMusic" and "EffectMusic" gate one each, and "VoiceAudio" only turns
// both volumes down to nothing. The music a screen asked for is remembered, so turning sound back on restarts
// the right track.
class CMAudioUtil {
public:
    static constexpr unsigned kRefused = 0xFFFFFFFF;

    static CMAudioUtil* getInstance();
    virtual ~CMAudioUtil() = default;

    void loadAudioConfig();
    void saveAudioConfig();

    void playBackGroundMusic(const std::string& path);
    void stopBackGroundMusic();
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();

    unsigned int playEffect(const std::string& path, bool loop = false);
    unsigned int playEffectWithStop(const std::string& path, bool loop, unsigned int soundIdToStop);
    void playRandomEffect(std::vector<std::string> paths);
    void stopEffectBySoundId(unsigned int soundId);
    void stopEffectByPath(const std::string& path);
    void stopAllEffect();

    void preloadBackgroundMusic(const std::string& path);
    void preloadEffect(const std::string& path);

    void switchAllAudio();
    void switchAllAudioByVoice();
    bool getAudioState();

    void closeBgMusic();
    void closeAllEffect();
    void closeAllAudio();
    void openBgMusic();
    void openAllEffect();
    void openAllAudio();
    void exitStopAndSaveConfig();

    const std::string& getCurrentMusicPath() const { return musicPath_; }

private:
    CMAudioUtil() = default;
    bool musicAllowed() const { return allAudio_ && bgMusic_; }
    bool effectsAllowed() const { return allAudio_ && effectMusic_; }
    void applyVolumes();
    void followEngine();

    bool allAudio_ = true;
    bool voiceAudio_ = true;
    bool bgMusic_ = true;
    bool effectMusic_ = true;
    std::string musicPath_;
    unsigned engineGeneration_ = 0;
};

}  // namespace framework
