/*
 * Tests labelling and the two seed fills directly on pixel buffers, without a scene or a worker.
 * Most grids are drawn as rows of characters and turned into RGBA bytes, while the large ones are
 * computed. Coordinates count from the top row down, though labelling scans from the bottom row
 * up, which decides the area that gets each palette colour. Bounds, tolerance, sheer size and a
 * palette that runs out are covered as edge cases.
 */
#include "scribble/PixelGrid.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scribble/Pattern.h"

using engine::Color4B;
using scribble::PixelGrid;

namespace {

constexpr Color4B kLine{0, 0, 0, 255}, kOpen{0, 0, 0, 0}, kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255};

// Rows top-down: '#' a black line, '.' transparent, 'r' red, 'g' green, 'f' a faint line (black, alpha 245).
PixelGrid gridOf(const std::vector<std::string>& rows) {
    std::vector<uint8_t> rgba;
    for (const std::string& row : rows) {
        for (char c : row) {
            Color4B colour = c == '#'   ? kLine
                             : c == 'r' ? kRed
                             : c == 'g' ? kGreen
                             : c == 'f' ? Color4B{0, 0, 0, 245}
                                        : kOpen;
            rgba.insert(rgba.end(), {colour.r, colour.g, colour.b, colour.a});
        }
    }
    // The width is taken from the first row, so there must be at least one row and the others must
    // be as long as it.
    return PixelGrid(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()), rgba.data(), rgba.size());
}

Color4B label(int index) {
    return scribble::Pattern::palette()[static_cast<std::size_t>(index)];
}

TEST(PixelGridTest, LabelsEachClosedAreaOnceInScanOrderFromTheBottomRowUp) {
    PixelGrid grid = gridOf({
        "########",
        "#......#",  // the upper area, reached only through the one-pixel neck below
        "######.#",
        "#......#",  // the lower area's first row seen from the bottom
        "########",
        "#..#...#",  // two areas side by side
        "########",
    });
    // The scan meets row 5 first and gives its two areas labels 0 and 1, then row 3 gets label 2,
    // which climbs through the neck at (6, 2) to row 1.
    EXPECT_EQ(grid.label(scribble::Pattern::palette(), {}), 3);
    EXPECT_EQ(grid.get(1, 5), (Color4B{10, 10, 10, 255}));
    EXPECT_EQ(grid.get(4, 5), (Color4B{15, 10, 10, 255}));
    EXPECT_EQ(grid.get(1, 3), label(2));
    EXPECT_EQ(grid.get(1, 1), label(2)) << "the neck joins both sides into one area";
    EXPECT_EQ(grid.get(0, 0), kLine);
}

TEST(PixelGridTest, OpaqueColoursAreOverwrittenAndTheToleranceDecidesWhichBlacksStopAFill) {
    struct Case {
        int tolerance;
        bool stopped;
    } cases[] = {{0, false}, {9, false}, {10, true}};
    // The faint pixel's alpha of 245 is 10 short of the line's 255, so a tolerance of 9 lets the
    // fill through to x 5 and 10 stops it at x 3. The red at x 2 is overwritten either way.
    for (const Case& c : cases) {
        PixelGrid grid = gridOf({"..rf.."});
        grid.setBoundaryTolerance(c.tolerance);
        grid.scanLineSeedFill(0, 0, kGreen, kLine);
        EXPECT_EQ(grid.get(2, 0), kGreen) << c.tolerance;
        EXPECT_EQ(grid.get(5, 0) == kGreen, !c.stopped) << c.tolerance;
    }
}

TEST(PixelGridTest, AFillOfTheColourAlreadyThereSpreadsNoFurtherThanItsRow) {
    PixelGrid grid = gridOf({"rrrr", "rrrr", "rrrr", "rgrr"});
    // Were the fill to spread through the red rows, it would reach the green pixel two rows
    // further on and overwrite it, as opaque colours do not stop it.
    grid.scanLineSeedFill(0, 1, kRed, kLine);
    EXPECT_EQ(grid.get(1, 3), kGreen);
}

TEST(PixelGridTest, BothFillsCoverAnAreaFarLargerThanTheCallStackCould) {
    constexpr int kSide = 1500;
    std::vector<uint8_t> rgba(static_cast<std::size_t>(kSide) * kSide * 4, 0);
    // Both fills have the same signature, so one loop runs them through a member pointer. The area
    // has 2,250,000 pixels, too many for a fill that calls itself once per pixel; seeding at the
    // centre and reading opposite corners shows full coverage.
    for (auto fill : {&PixelGrid::scanLineSeedFill, &PixelGrid::boundarySeedFill}) {
        PixelGrid grid(kSide, kSide, rgba.data(), rgba.size());
        (grid.*fill)(kSide / 2, kSide / 2, kRed, kLine);
        EXPECT_EQ(grid.get(0, 0), kRed);
        EXPECT_EQ(grid.get(kSide - 1, kSide - 1), kRed);
    }
}

// The two open pixels, (0, 0) and (1, 1), touch at a corner only.
TEST(PixelGridTest, TheEightNeighbourFillCrossesDiagonalGapsThatTheRunsDoNot) {
    PixelGrid runs = gridOf({".#", "#."});
    PixelGrid neighbours = gridOf({".#", "#."});
    runs.scanLineSeedFill(0, 0, kRed, kLine);
    neighbours.boundarySeedFill(0, 0, kRed, kLine);
    EXPECT_EQ(runs.get(1, 1), kOpen);
    EXPECT_EQ(neighbours.get(1, 1), kRed);
}

TEST(PixelGridTest, ReadsAndWritesOutsideTheGridAndBadBuffersComeToNothing) {
    PixelGrid grid = gridOf({"rr", "rr"});
    // Each point lies one step beyond a different edge of the 2 x 2 grid.
    for (auto [x, y] : {std::pair{-1, 0}, {2, 0}, {0, -1}, {0, 2}}) {
        grid.set(x, y, kGreen);
        EXPECT_EQ(grid.get(x, y), kOpen);
        grid.scanLineSeedFill(x, y, kGreen, kLine);
    }
    EXPECT_EQ(grid.get(1, 1), kRed);
    // A 2 x 1 grid needs 8 bytes of RGBA; with 7 it comes out empty.
    std::vector<uint8_t> shortBuffer(7);
    EXPECT_TRUE(PixelGrid(2, 1, shortBuffer.data(), shortBuffer.size()).empty());
}

TEST(PixelGridTest, LabellingStopsWhenThePaletteIsUsedUp) {
    // Every other pixel of every other row open: more separate areas than there are label colours.
    constexpr int kSide = 700;
    std::vector<uint8_t> rgba;
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            // Odd x with odd y gives 350 x 350 = 122500 one-pixel areas against 117649 colours, so
            // 4851 areas stay unlabelled.
            Color4B c = x % 2 && y % 2 ? kOpen : kLine;
            rgba.insert(rgba.end(), {c.r, c.g, c.b, c.a});
        }
    }
    PixelGrid grid(kSide, kSide, rgba.data(), rgba.size());
    const auto& palette = scribble::Pattern::palette();
    ASSERT_EQ(palette.size(), 117649u);
    EXPECT_EQ(grid.label(palette, {}), static_cast<int>(palette.size()));
    EXPECT_EQ(grid.get(1, 1).a, 0) << "the top rows come last and find no colour left";
}

}  // namespace
