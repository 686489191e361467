#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/graphics/Vertex2D.h"

namespace engine {

// A sheet of columns x rows cells laid over a rectangle at the origin, textured by a picture of that rectangle
// stored bottom-up, as a render texture keeps it. Transitions bend it by moving its vertices; where each vertex
// lies on the flat sheet stays known.
class PageMesh {
public:
    PageMesh(int columns, int rows, const Size& size);

    std::size_t getVertexCount() const { return vertices_.size(); }
    Vertex2D& vertexAt(std::size_t index) { return vertices_[index]; }
    // Where the vertex lies on the flat sheet.
    Vec2 getRestPosition(std::size_t index) const { return rest_[index]; }
    const Size& getSize() const { return size_; }
    void setColor(const Color4B& color);

    // Two triangles a cell, counter-clockwise on the flat sheet.
    const std::vector<uint16_t>& getIndices() const { return indices_; }
    Triangles2D triangles() const { return triangles(indices_); }
    Triangles2D triangles(const std::vector<uint16_t>& indices) const;

private:
    Size size_;
    std::vector<Vec2> rest_;
    std::vector<Vertex2D> vertices_;
    std::vector<uint16_t> indices_;
};

}  // namespace engine
