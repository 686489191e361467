#pragma once

#include <cstdint>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

namespace engine {

// One corner of what the renderer draws: a position, a colour (premultiplied for premultiplied pictures)
// and a texture coordinate.
struct Vertex2D {
    Vec2 position;
    Color4B color;
    Vec2 texCoord;
};

// Corners of a quad, in the order the renderer expects them.
struct Quad2D {
    Vertex2D topLeft, bottomLeft, topRight, bottomRight;
};

// Vertices and indices (into those vertices) of triangles that a node hands the renderer.
struct Triangles2D {
    const Vertex2D* vertices = nullptr;
    uint32_t vertexCount = 0;
    const uint16_t* indices = nullptr;
    uint32_t indexCount = 0;
};

}  // namespace engine
