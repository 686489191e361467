#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "engine/animation/BoneData.h"
#include "engine/core/JsonReader.h"
#include "engine/keys/KeyTrack.h"

namespace engine {

// What the skeleton and armature readers share: the file itself, bone lists and key lists.
namespace animation_reading {

inline constexpr std::size_t kMaxBones = 1000;
inline constexpr std::size_t kMaxKeys = 10000;
inline constexpr std::size_t kMaxVertices = 4096;

// The file's text, or nothing (logged) when it is missing or empty.
std::optional<std::string> readFile(const std::string& path, const char* what);
// A file that failed to read counts as missing; this says which and why.
void reportBadFile(const char* what, const std::string& path, const std::string& problem);
// The folder of the file as found, ending in "/", so that names in it can be taken relative to it.
std::string folderOf(const std::string& path);

// Bones listed root first, each after its parent; positions and lengths multiplied by `scale`.
void readBones(JsonValue list, float scale, std::vector<BoneData>& bones);
// The index of the bone of that name, or -1.
int findBone(const std::vector<BoneData>& bones, const std::string& name);

// Where keys stand: "time" in seconds (skeletons) or a whole "frame" (armatures).
struct KeyPlace {
    const char* field;
    bool whole;
    float most;
};
inline constexpr KeyPlace kKeysInSeconds{"time", false, 600};
inline constexpr KeyPlace kKeysInFrames{"frame", true, 60 * 600};

KeyEase readEase(JsonValue ease);

// A list of keys {PLACE, "value", "ease"} in strictly increasing order; `readValue(JsonValue)` reads a value.
template <typename T, typename ReadValue>
void readKeys(JsonValue list, const KeyPlace& place, ReadValue readValue, KeyTrack<T>& track) {
    std::size_t count = list.list(kMaxKeys);
    for (std::size_t i = 0; i < count && list.good(); ++i) {
        JsonValue key = list[i];
        JsonValue atValue = key.need(place.field);
        float at = place.whole ? static_cast<float>(atValue.integer(0, 0, static_cast<int>(place.most)))
                               : atValue.number(0, 0, place.most);
        T value = readValue(key.need("value"));
        KeyEase ease = readEase(key["ease"]);
        if (i > 0 && at <= track.lastAt()) atValue.fail("must come after the key before it");
        track.add(at, std::move(value), ease);
    }
}

}  // namespace animation_reading
}  // namespace engine
