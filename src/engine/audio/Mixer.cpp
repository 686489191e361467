#include "engine/audio/Mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {

namespace {
constexpr int kFrequency = 44100;
constexpr int kOutputChannels = 2;
constexpr int kFramesPerBuffer = 1024;
// Clocks, brushes and voices overlap; more than this at once is never heard apart anyway.
constexpr int kEffectChannels = 32;

// The channel-finished callback of SDL_mixer takes no user data.
Mixer* liveMixer = nullptr;

int toMixVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}
}  // namespace

Mixer::Output Mixer::open() {
    if (output_ != Output::None) return output_;
    // A file cut off in the middle counts as unreadable, rather than playing the half that is there.
    SDL_SetHint(SDL_HINT_WAVE_TRUNCATION, "verystrict");
    if (openMixer()) {
        output_ = Output::Device;
    } else {
        ENGINE_LOG("no sound device (%s); the game runs silently", SDL_GetError());
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        output_ = openMixer() ? Output::Silent : Output::None;
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    }
    if (output_ == Output::None) return output_;
    busy_.assign(static_cast<std::size_t>(Mix_AllocateChannels(kEffectChannels)), false);
    liveMixer = this;
    Mix_ChannelFinished(&Mixer::onChannelFinished);
    return output_;
}

bool Mixer::openMixer() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, kOutputChannels, kFramesPerBuffer) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Uint16 format = 0;
    int channels = 0;
    Mix_QuerySpec(&frequency_, &format, &channels);
    bytesPerFrame_ = SDL_AUDIO_BITSIZE(format) / 8 * channels;
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
    return true;
}

void Mixer::close() {
    if (output_ == Output::None) return;
    Mix_ChannelFinished(nullptr);
    haltAll();
    haltMusic();
    closeMixer();
    liveMixer = nullptr;
    busy_.clear();
    finished_.clear();
    output_ = Output::None;
}

void Mixer::closeMixer() {
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    SDL_ResetHint(SDL_HINT_WAVE_TRUNCATION);
}

void Mixer::onChannelFinished(int channel) {
    if (!liveMixer) return;
    std::lock_guard lock(liveMixer->finishedMutex_);
    liveMixer->finished_.push_back(channel);
}

std::vector<int> Mixer::takeFinishedChannels() {
    std::vector<int> channels;
    {
        std::lock_guard lock(finishedMutex_);
        channels.swap(finished_);
    }
    for (int channel : channels) {
        if (isChannel(channel)) busy_[static_cast<std::size_t>(channel)] = false;
    }
    return channels;
}

Mix_Chunk* Mixer::loadChunk(const std::string& fullPath) {
    if (!canDecode()) return nullptr;
    Mix_Chunk* chunk = Mix_LoadWAV(fullPath.c_str());
    if (chunk && chunk->alen == 0) {
        Mix_FreeChunk(chunk);
        return nullptr;
    }
    return chunk;
}

double Mixer::lengthOf(const Mix_Chunk* chunk) const {
    if (!chunk || bytesPerFrame_ <= 0 || frequency_ <= 0) return 0;
    return static_cast<double>(chunk->alen) / bytesPerFrame_ / frequency_;
}

void Mixer::freeChunk(Mix_Chunk* chunk) {
    if (!chunk) return;
    // Freeing a chunk stops its channels without telling us, which would leave them busy for good.
    for (std::size_t channel = 0; channel < busy_.size(); ++channel) {
        if (busy_[channel] && Mix_GetChunk(static_cast<int>(channel)) == chunk) halt(static_cast<int>(channel));
    }
    Mix_FreeChunk(chunk);
}

int Mixer::play(Mix_Chunk* chunk, bool loop) {
    if (!chunk) return -1;
    // We choose the channel ourselves and take it only once its last finish has been collected, so a late
    // finish can never be mistaken for the end of the sound that follows on that channel.
    auto free = std::find(busy_.begin(), busy_.end(), false);
    if (free == busy_.end()) return -1;
    int channel = static_cast<int>(free - busy_.begin());
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) return -1;
    *free = true;
    return channel;
}

void Mixer::halt(int channel) {
    if (isChannel(channel)) Mix_HaltChannel(channel);
}

void Mixer::haltAll() {
    if (canDecode()) Mix_HaltChannel(-1);
}

void Mixer::pause(int channel) {
    if (isChannel(channel)) Mix_Pause(channel);
}

void Mixer::resume(int channel) {
    if (isChannel(channel)) Mix_Resume(channel);
}

void Mixer::setVolume(int channel, float volume) {
    if (isChannel(channel)) Mix_Volume(channel, toMixVolume(volume));
}

void Mixer::setPan(int channel, float pan) {
    if (!isChannel(channel)) return;
    float right = (std::clamp(pan, -1.0f, 1.0f) + 1.0f) / 2.0f;
    // Both sides at full strength takes the panning off the channel, as the centre should.
    auto left = static_cast<Uint8>(std::lround(std::min(1.0f, 2.0f * (1.0f - right)) * 255));
    auto rightLevel = static_cast<Uint8>(std::lround(std::min(1.0f, 2.0f * right) * 255));
    Mix_SetPanning(channel, left, rightLevel);
}

_Mix_Music* Mixer::loadMusic(const std::string& fullPath) {
    return canDecode() ? Mix_LoadMUS(fullPath.c_str()) : nullptr;
}

double Mixer::lengthOf(_Mix_Music* music) const {
    double seconds = music ? Mix_MusicDuration(music) : 0;
    return seconds > 0 ? seconds : 0;
}

void Mixer::freeMusic(_Mix_Music* music) {
    if (music) Mix_FreeMusic(music);
}

void Mixer::playMusic(_Mix_Music* music, bool loop) {
    if (music) Mix_PlayMusic(music, loop ? -1 : 1);
}

void Mixer::haltMusic() {
    if (canDecode()) Mix_HaltMusic();
}

void Mixer::pauseMusic() {
    if (canDecode()) Mix_PauseMusic();
}

void Mixer::resumeMusic() {
    if (canDecode()) Mix_ResumeMusic();
}

bool Mixer::isMusicPlaying() const {
    return canDecode() && Mix_PlayingMusic() != 0;
}

void Mixer::setMusicVolume(float volume) {
    if (canDecode()) Mix_VolumeMusic(toMixVolume(volume));
}

}  // namespace engine
