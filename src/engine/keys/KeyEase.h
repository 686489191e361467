#pragma once

#include <cstdint>
#include <string>

namespace engine {

// How a key of a track (a layout's, an animation's) goes on to the next one.
enum class KeyEase : uint8_t {
    Linear,
    Step,  // holds until the next key
    SineIn,
    SineOut,
    SineInOut,
    QuadIn,
    QuadOut,
    QuadInOut,
    BackIn,
    BackOut,
    BackInOut,
    BounceOut,
};

// False when the name is none of the file format's eases.
bool keyEaseFromName(const std::string& name, KeyEase& ease);
// The share of the way to the next key at progress u in [0, 1].
float easeKey(KeyEase ease, float u);

}  // namespace engine
