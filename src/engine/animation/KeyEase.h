#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace engine {

// How a key's value moves on towards the next key's.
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

// The eased share of the way at u, 0 to 1.
float easeKey(KeyEase ease, float u);
// The ease of that name in our files ("sineInOut"), or nothing.
std::optional<KeyEase> keyEaseNamed(const std::string& name);

}  // namespace engine
