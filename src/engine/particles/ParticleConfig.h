#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

namespace engine {

// Where particles live once they are born.
enum class ParticlePositionType {
    Free,      // in the world: they stay where they were born when the emitter moves
    Relative,  // in the emitter's parent: they move with the parent
    Grouped,   // in the emitter itself: they move, turn and scale with it
};

enum class ParticleBlend { Normal, Additive };

// A value drawn anew for each particle: mean + spread * r, with r even in -1..1.
struct ParticleRange {
    float mean = 0;
    float spread = 0;

    float pick() const;
};

// What an emitter is told by its file. Colours are straight (not premultiplied), 0..1 a channel.
struct ParticleConfig {
    static constexpr float kForever = -1;
    static constexpr int kMostParticles = 5000;

    std::string texture;  // a full path
    int maxParticles = 1;
    float duration = kForever;  // seconds of emission
    float emissionRate = 0;     // particles a second
    ParticleRange life{1, 0};
    ParticleRange angle{90, 0};  // degrees counter-clockwise from +x
    ParticleRange speed;
    Vec2 gravity;
    ParticleRange radialAccel;
    ParticleRange tangentialAccel;
    ParticleRange startSize;
    ParticleRange endSize;
    bool endSizeIsStart = true;  // each particle keeps the size it was born with
    ParticleRange startSpin;     // degrees, clockwise
    ParticleRange endSpin;
    bool endSpinIsStart = true;
    Color4F startColor;
    Color4F startColorVar{0, 0, 0, 0};
    Color4F endColor;
    Color4F endColorVar{0, 0, 0, 0};
    Vec2 sourceVar;
    ParticleBlend blend = ParticleBlend::Normal;
    ParticlePositionType positionType = ParticlePositionType::Free;
};

}  // namespace engine
