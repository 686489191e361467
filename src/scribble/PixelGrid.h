#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Color.h"

namespace scribble {

// A line drawing as plain pixels, rows top-down, with the fills that colour its areas. It holds no engine
// object, so the labelling worker can own one outright while it runs.
class PixelGrid {
public:
    struct Offset {
        int x, y;
    };
    // The order the eight-neighbour fill visits the neighbours in.
    static constexpr std::array<Offset, 8> direction_8{
        {{-1, 0}, {-1, 1}, {0, 1}, {1, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, -1}}};
    static constexpr engine::Color4B kLineColour{0, 0, 0, 255};

    PixelGrid() = default;
    // RGBA bytes, width * height * 4 of them; anything else makes an empty grid.
    PixelGrid(int width, int height, const uint8_t* rgba, std::size_t length);

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return pixels_.empty(); }
    // The RGBA bytes, rows top-down.
    const uint8_t* bytes() const { return reinterpret_cast<const uint8_t*>(pixels_.data()); }
    std::size_t byteCount() const { return pixels_.size() * 4; }

    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    // Outside the grid: transparent black.
    engine::Color4B get(int x, int y) const;
    // Outside the grid: nothing.
    void set(int x, int y, engine::Color4B colour);

    void setBoundaryTolerance(int tolerance) { boundaryTolerance_ = tolerance; }
    int getBoundaryTolerance() const { return boundaryTolerance_; }
    // True unless `colour` has the boundary's red, green and blue and an alpha within the tolerance of its alpha.
    bool isOffBoundary(engine::Color4B colour, engine::Color4B boundary) const;
    // Inside, off the boundary and not yet of the fill colour.
    bool isPixelValid(int x, int y, engine::Color4B fill, engine::Color4B boundary) const;

    // Horizontal runs from a stack of seeds: linear in the pixels of the area.
    void scanLineSeedFill(int x, int y, engine::Color4B fill, engine::Color4B boundary);
    // The same area by eight neighbours, on a stack of its own instead of the call stack.
    void boundarySeedFill(int x, int y, engine::Color4B fill, engine::Color4B boundary);
    // Gives every transparent area its own colour of `palette`, in scan order (rows from the bottom up), stopping
    // when the palette is used up; `rowDone` hears the share of rows done after each row. Returns the labels used.
    int label(const std::vector<engine::Color4B>& palette, const std::function<void(float)>& rowDone);

private:
    struct Seed {
        int x, y;
    };
    using Word = uint32_t;
    static Word wordOf(engine::Color4B colour);
    static engine::Color4B colourOf(Word word);

    Word* row(int y) { return pixels_.data() + static_cast<std::size_t>(y) * width_; }
    const Word* row(int y) const { return pixels_.data() + static_cast<std::size_t>(y) * width_; }
    void searchRow(int y, int xLeft, int xRight, Word fill, engine::Color4B boundary, std::vector<Seed>& seeds) const;

    std::vector<Word> pixels_;
    int width_ = 0;
    int height_ = 0;
    int boundaryTolerance_ = 0;
};

}  // namespace scribble
