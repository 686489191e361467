#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

// Music and sound effects over the sound card, or silence when there is none.
// Sound ids count up from 1; 0 and 0xFFFFFFFF are never issued; stopping them, or a finished sound, is harmless.
// An empty, missing, cut-off or unreadable file plays nothing, gives kInvalidId and is reported once (info).
// A sound ends after its own length on Clock::monotonic(), not counting pauses, with a sound card or without:
// tests on the virtual clock see the same ends every run. Loops go on until stopped.
class AudioEngine {
public:
    static constexpr unsigned kInvalidId = 0xFFFFFFFF;

    static AudioEngine* getInstance();
    static void destroyInstance();

    // Music: one track at a time, looped or not; playing starts a track from its beginning, also the one
    // already playing. Resuming does not restart stopped music. Music decoders play what there is of a
    // cut-off track; only a file they cannot read at all plays nothing. Stopping keeps the path unless the
    // data is released.
    void playBackgroundMusic(const std::string& path, bool loop = true);
    void stopBackgroundMusic(bool releaseData = false);
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    bool isBackgroundMusicPlaying() const;
    void setBackgroundMusicVolume(float volume);  // 0..1
    float getBackgroundMusicVolume() const;

    unsigned playEffect(const std::string& path, bool loop = false, float pitch = 1.0f, float pan = 0.0f,
                        float gain = 1.0f);
    void stopEffect(unsigned id);
    void pauseEffect(unsigned id);
    void resumeEffect(unsigned id);
    void stopAllEffects();
    void pauseAllEffects();
    void resumeAllEffects();
    void setEffectsVolume(float volume);  // 0..1
    float getEffectsVolume() const;
    bool isEffectPlaying(unsigned id) const;
    void preloadEffect(const std::string& path);
    void unloadEffect(const std::string& path);
    void preloadBackgroundMusic(const std::string& path);

    // For tests and tools: every sound started, as (id, path, looped), music with id 0; and whether an
    // effect is still going.
    using PlayObserver = std::function<void(unsigned id, const std::string& path, bool loop)>;
    void setPlayObserver(PlayObserver observer);
    // Music path currently set, "" when none.
    const std::string& getBackgroundMusicPath() const;
    // Ids of effects that are playing or paused now, by id. isEffectPlaying() is false while paused.
    std::vector<unsigned> activeEffects() const;
    std::string pathOfEffect(unsigned id) const;
    bool isEffectLooping(unsigned id) const;

    // No sound card, or --mute: everything is accepted and tracked, and nothing is heard.
    void setMuted(bool muted);
    // False when no sound card could be opened. SDL's "dummy" driver, asked for by name, counts as one.
    bool hasDevice() const;

private:
    AudioEngine();
    ~AudioEngine();
    struct Impl;
    Impl* impl_;
};

}  // namespace engine
