#pragma once

#include <string>

namespace engine {

struct ParticleConfig;

// Reads an emitter file (docs/content.md, "Particles").
class ParticleConfigReader {
public:
    // `path` is the file's full path: the texture is named relative to it. A malformed file (cut off, a wrong
    // type, a value out of range, a required field missing) logs the file and the reason and gives false.
    static bool read(const std::string& path, const std::string& text, ParticleConfig& config);
};

}  // namespace engine
