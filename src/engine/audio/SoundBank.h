#pragma once

#include <map>
#include <set>
#include <string>

struct Mix_Chunk;
struct _Mix_Music;

namespace engine {

class Mixer;

// Decoded sounds and music tracks, kept by the name the game plays them by, so that a sound heard again
// is not even looked for on disk. A name that gives nothing playable is reported once, at info level.
class SoundBank {
public:
    struct Sound {
        Mix_Chunk* chunk = nullptr;  // none when there is nothing to decode with
        double length = 0;           // seconds; 0 when unknown
    };
    struct Track {
        _Mix_Music* data = nullptr;
        double length = 0;
    };

    explicit SoundBank(Mixer& mixer) : mixer_(mixer) {}
    SoundBank(const SoundBank&) = delete;
    SoundBank& operator=(const SoundBank&) = delete;
    ~SoundBank() { clear(); }

    // nullptr when the name gives nothing playable.
    const Sound* sound(const std::string& path);
    const Track* track(const std::string& path);
    void unloadSound(const std::string& path);
    void unloadTrack(const std::string& path);
    void clear();

private:
    std::string resolve(const std::string& path);
    bool accept(const std::string& path, const std::string& fullPath, bool decoded);
    void reportOnce(const std::string& path, const char* why);

    Mixer& mixer_;
    std::map<std::string, Sound> sounds_;
    std::map<std::string, Track> tracks_;
    std::set<std::string> reported_;
};

}  // namespace engine
