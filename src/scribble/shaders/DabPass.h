#pragma once

#include <vector>

#include "engine/core/Geometry.h"

namespace engine {
class GLProgramState;
class RenderTexture;
class Sprite;
}  // namespace engine

namespace scribble::shaders {

// One stamp of the brush: where its sprite stands on the canvas, and the top-left corner of the target image
// pixels it shows (what the brush program's v_texCoord_target holds for it).
struct Dab {
    engine::Vec2 position;
    engine::Vec2 targetCorner;
};

// Stamps the brush sprite into a canvas, with its program, blend and uniforms, once at every dab, in order.
// All the dabs of one call make one pass and one draw: GL blends overlapping triangles in the order they are
// sent, so the canvas comes out as if each dab had had a pass of its own.
class DabPass {
public:
    static void paint(engine::RenderTexture* canvas, engine::Sprite* brush, const std::vector<Dab>& dabs);
};

// The GL error raised since the last call, or 0.
unsigned takeGLError();

}  // namespace scribble::shaders
