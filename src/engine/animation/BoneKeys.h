#pragma once

#include "engine/animation/BonePose.h"
#include "engine/keys/KeyTrack.h"

namespace engine {

// The keys of one bone in an animation: rotate adds to the setup rotation, translate to the setup position,
// scale multiplies the setup scale. A track without keys leaves that part of the pose alone.
struct BoneKeys {
    KeyTrack<float> rotate;
    KeyTrack<Vec2> translate;
    KeyTrack<Vec2> scale;

    void apply(const BonePose& setup, float at, BonePose& pose) const;
    float lastAt() const;
};

}  // namespace engine
