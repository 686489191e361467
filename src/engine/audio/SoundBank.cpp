/*
 * Turns a game name into a decoded chunk or music track and keeps it in a map, so a repeated
 * request returns before any file lookup. A first request goes through resolve, the mixer's load
 * and length calls, then accept, and is stored only when accept agrees. Failures aren't stored:
 * the next request tries the file again.
 */
#include "engine/audio/SoundBank.h"

#include <sys/stat.h>

#include "engine/audio/Mixer.h"
#include "engine/core/FileUtils.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
bool isNonEmptyFile(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0;
}
}  // namespace

const SoundBank::Sound* SoundBank::sound(const std::string& path) {
    if (auto it = sounds_.find(path); it != sounds_.end()) return &it->second;
    std::string fullPath = resolve(path);
    if (fullPath.empty()) return nullptr;
    Sound sound{mixer_.loadChunk(fullPath)};
    sound.length = mixer_.lengthOf(sound.chunk);
    if (!accept(path, fullPath, sound.chunk != nullptr)) return nullptr;
    // Map entries stay where they are when other names are added, so this pointer holds until the
    // name is unloaded or the bank is cleared.
    return &sounds_.emplace(path, sound).first->second;
}

const SoundBank::Track* SoundBank::track(const std::string& path) {
    if (auto it = tracks_.find(path); it != tracks_.end()) return &it->second;
    std::string fullPath = resolve(path);
    if (fullPath.empty()) return nullptr;
    Track track{mixer_.loadMusic(fullPath)};
    track.length = mixer_.lengthOf(track.data);
    if (!accept(path, fullPath, track.data != nullptr)) return nullptr;
    return &tracks_.emplace(path, track).first->second;
}

void SoundBank::unloadSound(const std::string& path) {
    auto it = sounds_.find(path);
    if (it == sounds_.end()) return;
    // Sound holds a plain pointer, so erasing the entry alone would leak the chunk.
    mixer_.freeChunk(it->second.chunk);
    sounds_.erase(it);
}

void SoundBank::unloadTrack(const std::string& path) {
    auto it = tracks_.find(path);
    if (it == tracks_.end()) return;
    mixer_.freeMusic(it->second.data);
    tracks_.erase(it);
}

// The destructor comes through here too, so the mixer must outlive the bank. The names already
// reported are kept.
void SoundBank::clear() {
    for (auto& [path, sound] : sounds_) mixer_.freeChunk(sound.chunk);
    for (auto& [path, track] : tracks_) mixer_.freeMusic(track.data);
    sounds_.clear();
    tracks_.clear();
}

std::string SoundBank::resolve(const std::string& path) {
    if (path.empty()) return "";
    std::string fullPath = FileUtils::getInstance()->fullPathForFilename(path);
    if (fullPath.empty()) reportOnce(path, "missing");
    return fullPath;
}

bool SoundBank::accept(const std::string& path, const std::string& fullPath, bool decoded) {
    // With nothing to decode with, any non-empty file is taken; its length is unknown, so it ends at once.
    bool playable = mixer_.canDecode() ? decoded : isNonEmptyFile(fullPath);
    if (!playable) reportOnce(path, "unreadable");
    return playable;
}

void SoundBank::reportOnce(const std::string& path, const char* why) {
    // Sounds and tracks share this set, so a name logged as missing isn't logged again as
    // unreadable.
    if (reported_.insert(path).second) ENGINE_LOG("sound %s is %s; it plays nothing", path.c_str(), why);
}

}  // namespace engine
