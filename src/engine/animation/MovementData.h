#pragma once

#include <string>
#include <vector>

#include "engine/animation/BoneKeys.h"
#include "engine/keys/KeyTrack.h"

namespace engine {

// A movement of an armature, keyed in frames at 60 a second, `frames` long.
struct MovementData {
    static constexpr float kFramesPerSecond = 60;

    struct BoneTrack {
        int bone = 0;
        BoneKeys keys;
        KeyTrack<float> opacity;  // 0-255, replacing the display's
        KeyTrack<int> display;    // held; -1 hides
    };
    struct Event {
        int frame = 0;
        std::string name;
    };

    std::string name;
    int frames = 1;
    bool loop = false;
    std::vector<BoneTrack> bones;
    std::vector<Event> events;  // in order of their frames
};

}  // namespace engine
