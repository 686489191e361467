#pragma once

#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ptr.h"

namespace engine {
class GLProgram;
class GLProgramState;
class Image;
class Node;
class Sprite;
}  // namespace engine

namespace scribble {

// What every drawing node shares: program names and programs, segment points and pixel lookups. Holds nothing.
class ScribbleUtil {
public:
    // Null, with "FATAL: Not enough memory" logged, when it cannot be made.
    static ScribbleUtil* getInstance();

    // `base` followed by the object's address: one program name for each brush.
    std::string createUniqueGLProgramName(const std::string& base, const void* object) const;
    // The program of the two sources, in the program cache under `name`; null when it does not build.
    engine::GLProgram* loadGLProgram(const char* vertexSource, const char* fragmentSource,
                                     const std::string& name) const;
    // The node and all its descendants draw with one uniform state of `program`.
    void setGLProgram(engine::Node* node, engine::GLProgram* program) const;
    // Points from `from` towards `to`, `step` apart; `to` itself is never one of them.
    std::vector<engine::Vec2> interpolate(engine::Vec2 from, engine::Vec2 to, float step) const;
    // The pixel at `p` (y up from the bottom row), clamped into the image.
    engine::Color4B getColor(const engine::Image* image, engine::Vec2 p) const;
    // Wall-clock milliseconds, wrapping in 32 bits (the name is as the game has always called it).
    int getCurrentTimeByMicroseconds() const;
    // The sprite drawn alone into a picture of its size; the sprite is moved to the picture's centre.
    engine::Ptr<engine::Image> getImage(engine::Sprite* sprite) const;

    static ScribbleUtil* s_SharedUtil;

private:
    ScribbleUtil() = default;
    void setGLProgram(engine::Node* node, engine::GLProgramState* state) const;
};

}  // namespace scribble
