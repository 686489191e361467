/*
 * Builds a grid of vertices and triangle indices over a rectangle and hands it out as raw pointers
 * for drawing. Callers move and colour the vertices, while the positions they started from stay in
 * rest_, index for index.
 */
#include "engine/scene/PageMesh.h"

#include <algorithm>

namespace engine {

PageMesh::PageMesh(int columns, int rows, const Size& size) : size_(size) {
    // At least one cell each way, or the divisions below would divide by zero.
    columns = std::max(columns, 1);
    rows = std::max(rows, 1);
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) {
            Vec2 texCoord{static_cast<float>(column) / columns, static_cast<float>(row) / rows};
            Vec2 position{texCoord.x * size.width, texCoord.y * size.height};
            rest_.push_back(position);
            vertices_.push_back({position, {}, texCoord});
        }
    }
    // Vertices are numbered row by row: with 4 columns, column 2 of row 1 is 1 * 5 + 2 = 7.
    auto at = [columns](int column, int row) { return static_cast<uint16_t>(row * (columns + 1) + column); };
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            uint16_t lowerLeft = at(column, row), lowerRight = at(column + 1, row);
            uint16_t upperLeft = at(column, row + 1), upperRight = at(column + 1, row + 1);
            indices_.insert(indices_.end(), {lowerLeft, lowerRight, upperLeft, upperLeft, lowerRight, upperRight});
        }
    }
}

void PageMesh::setColor(const Color4B& color) {
    for (Vertex2D& vertex : vertices_) vertex.color = color;
}

// The result points into vertices_ and `indices`, so both must outlive its use.
Triangles2D PageMesh::triangles(const std::vector<uint16_t>& indices) const {
    return {vertices_.data(), static_cast<uint32_t>(vertices_.size()), indices.data(),
            static_cast<uint32_t>(indices.size())};
}

}  // namespace engine
