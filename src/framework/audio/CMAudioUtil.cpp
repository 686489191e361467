/*
 * Routes music and effects to the engine's audio, subject to four switches kept in UserDefault.
 * Callers go through getInstance, which reloads the switches whenever the Director's generation
 * has changed. Play requests are checked against musicAllowed or effectsAllowed, while stops and
 * preloads go straight through. The methods that change a switch also save it at once, and
 * musicPath_ remembers the track last asked for.
 */
#include "framework/audio/CMAudioUtil.h"

#include <stdlib.h>

#include "engine/audio/AudioEngine.h"
#include "engine/core/Log.h"
#include "engine/core/UserDefault.h"
#include "engine/scene/Director.h"

using engine::AudioEngine;
using engine::UserDefault;

namespace framework {

namespace {
// These names are the stored form of the switches: renaming one loses the player's choice, and the
// switch reads as on again.
constexpr const char* kAllAudioKey = "AllAudio";
constexpr const char* kVoiceAudioKey = "VoiceAudio";
constexpr const char* kBgMusicKey = "BgMusic";
constexpr const char* kEffectMusicKey = "EffectMusic";

// Asked for on every call rather than kept: the engine's sound may be torn down and made anew under us.
AudioEngine* audio() {
    return AudioEngine::getInstance();
}
}  // namespace

// An engine started anew comes with a sound device that has heard none of our volumes and plays no music, so the
// switches are read again and the remembered track is forgotten: the next screen's music then starts.
CMAudioUtil* CMAudioUtil::getInstance() {
    static CMAudioUtil* instance = new CMAudioUtil();
    // started_ makes the very first call load the switches, even if the generation happens to
    // equal the field's initial value.
    if (!instance->started_ || instance->generation_ != engine::Director::currentGeneration()) instance->startOver();
    return instance;
}

void CMAudioUtil::startOver() {
    started_ = true;
    generation_ = engine::Director::currentGeneration();
    musicPath_.clear();
    loadAudioConfig();
}

void CMAudioUtil::loadAudioConfig() {
    UserDefault* store = UserDefault::getInstance();
    allAudio_ = store->getBoolForKey(kAllAudioKey, true);
    voiceAudio_ = store->getBoolForKey(kVoiceAudioKey, true);
    bgMusic_ = store->getBoolForKey(kBgMusicKey, true);
    effectMusic_ = store->getBoolForKey(kEffectMusicKey, true);
    applyVolumes();
}

void CMAudioUtil::saveAudioConfig() {
    UserDefault* store = UserDefault::getInstance();
    store->setBoolForKey(kAllAudioKey, allAudio_);
    store->setBoolForKey(kVoiceAudioKey, voiceAudio_);
    store->setBoolForKey(kBgMusicKey, bgMusic_);
    store->setBoolForKey(kEffectMusicKey, effectMusic_);
    store->flush();
}

// One switch sets both volumes, so with VoiceAudio off, sounds still play but at volume 0.
void CMAudioUtil::applyVolumes() {
    float volume = voiceAudio_ ? 1.0f : 0.0f;
    audio()->setBackgroundMusicVolume(volume);
    audio()->setEffectsVolume(volume);
}

void CMAudioUtil::playBackGroundMusic(const std::string& path) {
    bool changed = path != musicPath_;
    // Remembered even while music is switched off, so that switchAllAudio can later start the
    // track this screen wanted.
    if (changed) musicPath_ = path;
    if (!musicAllowed()) return;
    if (musicPath_.empty()) {
        audio()->stopBackgroundMusic();
        return;
    }
    // Asking for the track already remembered leaves it running instead of starting it from the
    // beginning, so screens that share music can each ask for it.
    if (!changed) return;
    audio()->stopBackgroundMusic();
    audio()->playBackgroundMusic(musicPath_, true);
}

// musicPath_ is kept, unlike in closeBgMusic, so the track is still known to switchAllAudio.
void CMAudioUtil::stopBackGroundMusic() {
    audio()->stopBackgroundMusic();
}

void CMAudioUtil::pauseBackgroundMusic() {
    audio()->pauseBackgroundMusic();
}

void CMAudioUtil::resumeBackgroundMusic() {
    if (musicAllowed()) audio()->resumeBackgroundMusic();
}

unsigned int CMAudioUtil::playEffect(const std::string& path, bool loop) {
    // Callers get kRefused in place of a sound id when the master switch or the effects switch is
    // off.
    if (!effectsAllowed()) return kRefused;
    return audio()->playEffect(path, loop, 1.0f, 0.0f, 1.0f);
}

// Replaces one sound with another: the old one is stopped before the new one starts. With effects
// off it returns before either step.
unsigned int CMAudioUtil::playEffectWithStop(const std::string& path, bool loop, unsigned int soundIdToStop) {
    if (!effectsAllowed()) return kRefused;
    audio()->stopEffect(soundIdToStop);
    return playEffect(path, loop);
}

void CMAudioUtil::playRandomEffect(std::vector<std::string> paths) {
    // Must come first, as the remainder below would divide by zero. lrand48 is never negative, so
    // the index stays in range: a draw of 13 over 5 paths picks index 3.
    if (paths.empty()) return;
    auto index = static_cast<unsigned long>(lrand48()) % paths.size();
    engine::logf(engine::LogLevel::Info, "================>index:%d", static_cast<int>(index));
    playEffect(paths[index], false);
}

void CMAudioUtil::stopEffectBySoundId(unsigned int soundId) {
    audio()->stopEffect(soundId);
}

// Kept for callers that name a sound rather than keep its id; nothing stops by path.
void CMAudioUtil::stopEffectByPath(const std::string&) {}

void CMAudioUtil::stopAllEffect() {
    audio()->stopAllEffects();
}

void CMAudioUtil::preloadBackgroundMusic(const std::string& path) {
    audio()->preloadBackgroundMusic(path);
}

void CMAudioUtil::preloadEffect(const std::string& path) {
    audio()->preloadEffect(path);
}

void CMAudioUtil::switchAllAudio() {
    allAudio_ = !allAudio_;
    if (allAudio_) {
        audio()->playBackgroundMusic(musicPath_, true);
    } else {
        audio()->stopBackgroundMusic();
        audio()->stopAllEffects();
    }
    saveAudioConfig();
}

// Mutes or restores by volume alone. Music goes on playing silently and is heard from where it has
// got to, while switchAllAudio stops it and starts it again.
void CMAudioUtil::switchAllAudioByVoice() {
    voiceAudio_ = !voiceAudio_;
    applyVolumes();
    saveAudioConfig();
}

// Looks at the master and volume switches only, so it can be true while music or effects are
// switched off on their own.
bool CMAudioUtil::getAudioState() {
    return allAudio_ && voiceAudio_;
}

void CMAudioUtil::closeBgMusic() {
    audio()->stopBackgroundMusic();
    // Forgotten so that the next request counts as a change and starts the track, even if it is
    // the same one.
    musicPath_.clear();
    bgMusic_ = false;
    saveAudioConfig();
}

void CMAudioUtil::closeAllEffect() {
    audio()->stopAllEffects();
    effectMusic_ = false;
    saveAudioConfig();
}

void CMAudioUtil::closeAllAudio() {
    closeBgMusic();
    closeAllEffect();
    allAudio_ = false;
    // The two calls above saved before allAudio_ was cleared, so the master switch needs this save
    // of its own.
    saveAudioConfig();
}

// Only lifts the bar; no music starts until a screen asks for it.
void CMAudioUtil::openBgMusic() {
    bgMusic_ = true;
    saveAudioConfig();
}

void CMAudioUtil::openAllEffect() {
    effectMusic_ = true;
    saveAudioConfig();
}

void CMAudioUtil::openAllAudio() {
    allAudio_ = true;
    openBgMusic();
    openAllEffect();
    saveAudioConfig();
}

// Silences everything but leaves the switches and the remembered track as they are.
void CMAudioUtil::exitStopAndSaveConfig() {
    audio()->stopAllEffects();
    audio()->stopBackgroundMusic();
    saveAudioConfig();
}

}  // namespace framework
