/*
 * Plays one music track and any number of tracked effects through a mixer, and judges by each
 * sound's own play time when it has ended. Sounds come from a bank that loads them by path.
 * Nothing here runs on its own: ended sounds are noticed when a call reaches reap(), which is why
 * most calls that read or change what is playing start with it. Volumes and the mute flag are kept
 * apart, so unmuting brings the old levels back.
 */
#include "engine/audio/AudioEngine.h"

#include <algorithm>
#include <map>

#include "engine/audio/Mixer.h"
#include "engine/audio/PlayTime.h"
#include "engine/audio/SoundBank.h"

namespace engine {

namespace {
AudioEngine* instance = nullptr;

float toVolume(float volume) {
    return std::clamp(volume, 0.0f, 1.0f);
}

struct Effect {
    std::string path;
    bool loop = false;
    float gain = 1;
    // Stays -1 while no mixer channel belongs to the effect; the effect is still tracked by its
    // play time.
    int channel = -1;
    double length = 0;
    PlayTime time;

    // A looped effect is never over by time and lasts until it is stopped or its sound is
    // unloaded.
    bool isOver() const { return !loop && time.seconds() >= length; }
};

enum class MusicState { Stopped, Playing, Paused };

struct Music {
    std::string path;
    bool loop = true;
    MusicState state = MusicState::Stopped;
    double length = 0;
    PlayTime time;
};
}  // namespace

struct AudioEngine::Impl {
    Mixer mixer;
    SoundBank bank{mixer};  // declared after the mixer: freed before it closes
    std::map<unsigned, Effect> effects;
    unsigned lastId = 0;
    Music music;
    float musicVolume = 1;
    float effectsVolume = 1;
    bool muted = false;
    PlayObserver observer;

    // Collects what ended since the last call: channels the mixer let go, and effects whose time is up.
    void reap() {
        // An effect whose channel has finished keeps its entry but loses the number. Otherwise a
        // later sound on the same channel would be controlled through the old id.
        for (int channel : mixer.takeFinishedChannels()) {
            for (auto& [id, effect] : effects) {
                if (effect.channel == channel) effect.channel = -1;
            }
        }
        std::erase_if(effects, [](const auto& entry) { return entry.second.isOver(); });
        if (music.state == MusicState::Playing && isMusicOver()) music.state = MusicState::Stopped;
    }

    // A known length decides by play time. With length 0 the mixer is asked instead, and if it
    // cannot decode, the music counts as playing until stopped.
    bool isMusicOver() const {
        if (music.loop) return false;
        if (music.length > 0) return music.time.seconds() >= music.length;
        return mixer.canDecode() && !mixer.isMusicPlaying();
    }

    // After 0xFFFFFFFE the count passes over 0xFFFFFFFF and 0 and goes on at 1, or at the next id
    // not in use, so a long-running loop keeps its id to itself.
    unsigned nextId() {
        do {
            ++lastId;
        } while (lastId == 0 || lastId == kInvalidId || effects.contains(lastId));
        return lastId;
    }

    // An effects volume of 0.5 and a gain of 0.5 give 0.25; muting gives 0 without touching
    // either.
    float effectVolume(const Effect& effect) const { return muted ? 0.0f : effectsVolume * effect.gain; }
    void applyVolume(const Effect& effect) { mixer.setVolume(effect.channel, effectVolume(effect)); }
    void applyMusicVolume() { mixer.setMusicVolume(muted ? 0.0f : musicVolume); }

    Effect* find(unsigned id) {
        auto it = effects.find(id);
        return it == effects.end() ? nullptr : &it->second;
    }

    void stop(unsigned id) {
        auto it = effects.find(id);
        if (it == effects.end()) return;
        mixer.halt(it->second.channel);
        effects.erase(it);
    }

    // The channel and the play time must pause together, or the effect would be judged over while
    // part of it is still to be heard.
    void pause(Effect& effect) {
        if (effect.time.isPaused()) return;
        mixer.pause(effect.channel);
        effect.time.pause();
    }

    void resume(Effect& effect) {
        if (!effect.time.isPaused()) return;
        mixer.resume(effect.channel);
        effect.time.resume();
    }

    void notify(unsigned id, const std::string& path, bool loop) {
        if (observer) observer(id, path, loop);
    }
};

AudioEngine* AudioEngine::getInstance() {
    if (!instance) instance = new AudioEngine();
    return instance;
}

// Volumes, mute flag, observer and id count go too; the next getInstance() starts from the
// defaults.
void AudioEngine::destroyInstance() {
    delete instance;
    instance = nullptr;
}

AudioEngine::AudioEngine() : impl_(new Impl()) {
    impl_->mixer.open();
}

AudioEngine::~AudioEngine() {
    delete impl_;
}

bool AudioEngine::hasDevice() const {
    return impl_->mixer.output() == Mixer::Output::Device;
}

void AudioEngine::setMuted(bool muted) {
    impl_->muted = muted;
    impl_->reap();
    for (const auto& [id, effect] : impl_->effects) impl_->applyVolume(effect);
    impl_->applyMusicVolume();
}

void AudioEngine::setPlayObserver(PlayObserver observer) {
    impl_->observer = std::move(observer);
}

// Music

void AudioEngine::playBackgroundMusic(const std::string& path, bool loop) {
    Impl& d = *impl_;
    // The old track is stopped and forgotten before the new one is looked up, so a file that
    // cannot be loaded leaves silence and an empty path.
    d.mixer.haltMusic();
    d.music = Music{};
    const SoundBank::Track* track = d.bank.track(path);
    if (!track) return;
    d.music.path = path;
    d.music.loop = loop;
    d.music.length = track->length;
    d.music.state = MusicState::Playing;
    d.music.time.start();
    // Set before playback starts, so that muted music is not heard for a moment.
    d.applyMusicVolume();
    d.mixer.playMusic(track->data, loop);
    // Music has no id of its own; 0 is never an effect's.
    d.notify(0, path, loop);
}

void AudioEngine::stopBackgroundMusic(bool releaseData) {
    Impl& d = *impl_;
    d.mixer.haltMusic();
    d.music.state = MusicState::Stopped;
    if (!releaseData) return;
    // Done after the halt, so the data is no longer playing, and before the reset, which clears
    // the path needed here.
    d.bank.unloadTrack(d.music.path);
    d.music = Music{};
}

void AudioEngine::pauseBackgroundMusic() {
    Impl& d = *impl_;
    // Music that has just ended becomes Stopped here and not Paused, so a later resume leaves it
    // alone.
    d.reap();
    if (d.music.state != MusicState::Playing) return;
    d.mixer.pauseMusic();
    d.music.time.pause();
    d.music.state = MusicState::Paused;
}

void AudioEngine::resumeBackgroundMusic() {
    Impl& d = *impl_;
    if (d.music.state != MusicState::Paused) return;
    d.mixer.resumeMusic();
    d.music.time.resume();
    d.music.state = MusicState::Playing;
}

bool AudioEngine::isBackgroundMusicPlaying() const {
    // Possible in a const method because impl_ is a pointer: only the pointer is const, not what
    // it points to.
    impl_->reap();
    return impl_->music.state == MusicState::Playing;
}

void AudioEngine::setBackgroundMusicVolume(float volume) {
    impl_->musicVolume = toVolume(volume);
    impl_->applyMusicVolume();
}

float AudioEngine::getBackgroundMusicVolume() const {
    return impl_->musicVolume;
}

const std::string& AudioEngine::getBackgroundMusicPath() const {
    return impl_->music.path;
}

void AudioEngine::preloadBackgroundMusic(const std::string& path) {
    impl_->bank.track(path);
}

// Effects

unsigned AudioEngine::playEffect(const std::string& path, bool loop, float pitch, float pan, float gain) {
    Impl& d = *impl_;
    // Also collects channels that finished since the last call, before the new effect may be given
    // one of their numbers.
    d.reap();
    const SoundBank::Sound* sound = d.bank.sound(path);
    // Returns before an id is taken, so a failed play leaves no entry and does not reach the
    // observer.
    if (!sound) return kInvalidId;
    unsigned id = d.nextId();
    Effect& effect = d.effects[id];
    effect.path = path;
    effect.loop = loop;
    effect.gain = toVolume(gain);
    effect.length = sound->length;
    effect.time.start();
    // The mixer cannot change pitch; the game only ever asks for 1.
    effect.channel = d.mixer.play(sound->chunk, loop);
    // Volume and pan belong to the channel, which is known only once the mixer has started the
    // sound.
    d.applyVolume(effect);
    d.mixer.setPan(effect.channel, pan);
    d.notify(id, path, loop);
    return id;
}

void AudioEngine::stopEffect(unsigned id) {
    impl_->reap();
    impl_->stop(id);
}

void AudioEngine::pauseEffect(unsigned id) {
    impl_->reap();
    if (Effect* effect = impl_->find(id)) impl_->pause(*effect);
}

void AudioEngine::resumeEffect(unsigned id) {
    impl_->reap();
    if (Effect* effect = impl_->find(id)) impl_->resume(*effect);
}

void AudioEngine::stopAllEffects() {
    impl_->mixer.haltAll();
    impl_->effects.clear();
    // Runs after the clear, so channels reported as finished are collected while no effect is left
    // to match them.
    impl_->reap();
}

void AudioEngine::pauseAllEffects() {
    impl_->reap();
    for (auto& [id, effect] : impl_->effects) impl_->pause(effect);
}

void AudioEngine::resumeAllEffects() {
    impl_->reap();
    for (auto& [id, effect] : impl_->effects) impl_->resume(effect);
}

void AudioEngine::setEffectsVolume(float volume) {
    impl_->effectsVolume = toVolume(volume);
    impl_->reap();
    for (const auto& [id, effect] : impl_->effects) impl_->applyVolume(effect);
}

float AudioEngine::getEffectsVolume() const {
    return impl_->effectsVolume;
}

bool AudioEngine::isEffectPlaying(unsigned id) const {
    impl_->reap();
    const Effect* effect = impl_->find(id);
    // False for a paused effect as well as for an id that is unknown or has ended.
    return effect && !effect->time.isPaused();
}

void AudioEngine::preloadEffect(const std::string& path) {
    impl_->bank.sound(path);
}

void AudioEngine::unloadEffect(const std::string& path) {
    Impl& d = *impl_;
    // Drops every entry of this path, paused and looped ones included, so their ids are unknown
    // from here on.
    std::erase_if(d.effects, [&](const auto& entry) { return entry.second.path == path; });
    d.bank.unloadSound(path);
    d.reap();
}

std::vector<unsigned> AudioEngine::activeEffects() const {
    impl_->reap();
    std::vector<unsigned> ids;
    for (const auto& [id, effect] : impl_->effects) ids.push_back(id);
    return ids;
}

std::string AudioEngine::pathOfEffect(unsigned id) const {
    impl_->reap();
    const Effect* effect = impl_->find(id);
    return effect ? effect->path : "";
}

bool AudioEngine::isEffectLooping(unsigned id) const {
    impl_->reap();
    const Effect* effect = impl_->find(id);
    return effect && effect->loop;
}

}  // namespace engine
