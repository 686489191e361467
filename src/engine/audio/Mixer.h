#pragma once

#include <mutex>
#include <string>
#include <vector>

struct Mix_Chunk;
struct _Mix_Music;

namespace engine {

// The sound card as the audio engine uses it: decoding, channels and music over SDL_mixer.
// When no device opens, the mixer runs on SDL's silent driver, so sounds still decode and their lengths
// are known; only when even that fails is nothing decoded at all.
class Mixer {
public:
    enum class Output { Device, Silent, None };

    Mixer() = default;
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;
    ~Mixer() { close(); }

    Output open();
    void close();
    Output output() const { return output_; }
    bool canDecode() const { return output_ != Output::None; }

    // nullptr when the file cannot be decoded or holds no sound at all.
    Mix_Chunk* loadChunk(const std::string& fullPath);
    double lengthOf(const Mix_Chunk* chunk) const;
    // Halts every channel still playing it first.
    void freeChunk(Mix_Chunk* chunk);

    // The channel it plays on, or -1 when every channel is busy.
    int play(Mix_Chunk* chunk, bool loop);
    void halt(int channel);
    void haltAll();
    void pause(int channel);
    void resume(int channel);
    void setVolume(int channel, float volume);
    void setPan(int channel, float pan);
    // Channels whose sound ended (by itself or halted) since the last call; they are free again.
    std::vector<int> takeFinishedChannels();

    _Mix_Music* loadMusic(const std::string& fullPath);
    // Seconds, or 0 when the decoder cannot tell.
    double lengthOf(_Mix_Music* music) const;
    void freeMusic(_Mix_Music* music);
    void playMusic(_Mix_Music* music, bool loop);
    void haltMusic();
    void pauseMusic();
    void resumeMusic();
    bool isMusicPlaying() const;
    void setMusicVolume(float volume);

private:
    static void onChannelFinished(int channel);
    bool openMixer();
    void closeMixer();
    bool isChannel(int channel) const { return channel >= 0 && channel < static_cast<int>(busy_.size()); }

    Output output_ = Output::None;
    int frequency_ = 0;
    int bytesPerFrame_ = 0;
    std::vector<bool> busy_;
    // Filled on SDL's audio thread, emptied on the engine's.
    std::mutex finishedMutex_;
    std::vector<int> finished_;
};

}  // namespace engine
