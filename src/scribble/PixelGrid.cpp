/*
 * Splits a line drawing into areas by flooding each with a flat colour. label() looks for
 * transparent pixels and starts scanLineSeedFill at each one found; that fill takes whole
 * horizontal runs and has searchRow add seeds from the rows above and below. boundarySeedFill
 * works pixel by pixel instead. Both fills tell line from area through isOffBoundary, so set the
 * tolerance before filling.
 */
#include "scribble/PixelGrid.h"

#include <cstdlib>
#include <cstring>

namespace scribble {

PixelGrid::PixelGrid(int width, int height, const uint8_t* rgba, std::size_t length) {
    // Refused input leaves width and height at 0, so contains() is false for every point and
    // label() finds nothing. The product is taken in size_t because it could overflow an int.
    if (!rgba || width <= 0 || height <= 0 || length != static_cast<std::size_t>(width) * height * 4) return;
    pixels_.resize(static_cast<std::size_t>(width) * height);
    std::memcpy(pixels_.data(), rgba, length);
    width_ = width;
    height_ = height;
}

// A pixel's four bytes as one word, in memory order: what the buffer holds.
PixelGrid::Word PixelGrid::wordOf(engine::Color4B colour) {
    const uint8_t bytes[4] = {colour.r, colour.g, colour.b, colour.a};
    Word word;
    std::memcpy(&word, bytes, sizeof word);
    return word;
}

engine::Color4B PixelGrid::colourOf(Word word) {
    uint8_t bytes[4];
    std::memcpy(bytes, &word, sizeof word);
    return {bytes[0], bytes[1], bytes[2], bytes[3]};
}

engine::Color4B PixelGrid::get(int x, int y) const {
    return contains(x, y) ? colourOf(row(y)[x]) : engine::Color4B{0, 0, 0, 0};
}

void PixelGrid::set(int x, int y, engine::Color4B colour) {
    if (contains(x, y)) row(y)[x] = wordOf(colour);
}

bool PixelGrid::isOffBoundary(engine::Color4B colour, engine::Color4B boundary) const {
    bool sameColour = colour.r == boundary.r && colour.g == boundary.g && colour.b == boundary.b;
    // With a boundary alpha of 255 and a tolerance of 100, black of alpha 155 still counts as line
    // and alpha 154 does not.
    return !(sameColour && std::abs(colour.a - boundary.a) <= boundaryTolerance_);
}

bool PixelGrid::isPixelValid(int x, int y, engine::Color4B fill, engine::Color4B boundary) const {
    if (!contains(x, y)) return false;
    Word pixel = row(y)[x];
    return pixel != wordOf(fill) && isOffBoundary(colourOf(pixel), boundary);
}

void PixelGrid::scanLineSeedFill(int x, int y, engine::Color4B fill, engine::Color4B boundary) {
    if (!contains(x, y)) return;
    const Word fillWord = wordOf(fill);
    std::vector<Seed> seeds{{x, y}};
    // The start pixel is let through even when it already has the fill colour, so its surroundings
    // still get searched.
    bool first = true;
    while (!seeds.empty()) {
        Seed seed = seeds.back();
        seeds.pop_back();
        Word* line = row(seed.y);
        // A later seed already of the fill colour lies on a run that was filled and searched whole.
        if (!first && line[seed.x] == fillWord) continue;
        first = false;
        int xRight = seed.x;
        while (xRight < width_ && isOffBoundary(colourOf(line[xRight]), boundary)) line[xRight++] = fillWord;
        --xRight;
        int xLeft = seed.x;
        while (xLeft > 0 && isOffBoundary(colourOf(line[xLeft - 1]), boundary)) line[--xLeft] = fillWord;
        searchRow(seed.y - 1, xLeft, xRight, fillWord, boundary, seeds);
        searchRow(seed.y + 1, xLeft, xRight, fillWord, boundary, seeds);
    }
}

// Adds one seed per stretch of fillable pixels, the rightmost one inside xLeft..xRight, both ends
// included. With xLeft 2, xRight 5 and pixels 2, 3 and 5 valid, the seeds are 3 and 5.
void PixelGrid::searchRow(int y, int xLeft, int xRight, Word fill, engine::Color4B boundary,
                          std::vector<Seed>& seeds) const {
    if (y < 0 || y >= height_) return;
    const Word* line = row(y);
    auto valid = [&](int x) { return line[x] != fill && isOffBoundary(colourOf(line[x]), boundary); };
    for (int x = xLeft; x <= xRight; ++x) {
        bool passed = false;
        while (x < xRight && valid(x)) {
            passed = true;
            ++x;
        }
        // The last pixel of the stretch seeds too when it is valid, also when it is the only valid one: a
        // one-pixel neck still joins the two sides of an area.
        if (x == xRight && valid(x)) {
            seeds.push_back({x, y});
        } else if (passed) {
            seeds.push_back({x - 1, y});
        }
    }
}

void PixelGrid::boundarySeedFill(int x, int y, engine::Color4B fill, engine::Color4B boundary) {
    std::vector<Seed> seeds;
    if (isPixelValid(x, y, fill, boundary)) seeds.push_back({x, y});
    while (!seeds.empty()) {
        Seed seed = seeds.back();
        seeds.pop_back();
        // Several neighbours can push the same pixel before it is filled, so each seed is checked
        // again when popped.
        if (!isPixelValid(seed.x, seed.y, fill, boundary)) continue;
        set(seed.x, seed.y, fill);
        // Pushed in reverse so that the first direction is visited first, as the recursion did.
        for (auto it = direction_8.rbegin(); it != direction_8.rend(); ++it) {
            int nx = seed.x + it->x, ny = seed.y + it->y;
            if (isPixelValid(nx, ny, fill, boundary)) seeds.push_back({nx, ny});
        }
    }
}

// Palette colours need a non-zero alpha: alpha 0 marks a pixel as unlabelled, so a transparent
// label would be found again at the next pixel and use up another colour.
int PixelGrid::label(const std::vector<engine::Color4B>& palette, const std::function<void(float)>& rowDone) {
    int used = 0;
    for (int y = 1; y < height_; ++y) {
        const int r = height_ - y;
        for (int x = 1; x < width_; ++x) {
            if (colourOf(row(r)[x]).a != 0) continue;
            // Tested only once another area turns up, so a palette of exactly the right size still
            // lets the scan finish.
            if (used >= static_cast<int>(palette.size())) return used;
            scanLineSeedFill(x, r, palette[used++], kLineColour);
        }
        if (rowDone) rowDone(static_cast<float>(y) / static_cast<float>(height_));
    }
    return used;
}

}  // namespace scribble
