#pragma once

#include <cstdint>

namespace engine {

// Which GL context our GL names belong to. A texture or program remembers the context it was made in and
// deletes its GL objects only while that context still lives: objects that outlive the engine (held by a
// static, or freed at process exit) simply forget their names.
class GLContextLife {
public:
    // A new context is current; returns its number (never 0).
    static uint32_t begin();
    // The current context is going away.
    static void end();
    // 0 when no context lives.
    static uint32_t current();
    static bool isAlive(uint32_t context) { return context != 0 && context == current(); }
};

}  // namespace engine
