#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "scribble/Pattern.h"
#include "scribble/PixelGrid.h"

// Labelling a line drawing, as the worker does: a grid of black lines every 32 pixels with a ring in every
// other cell, so that there are many areas of many shapes. The 2048 drawing has four times the pixels of the
// 1024 one, and must take at most five times as long.
namespace {

constexpr int kCell = 32;

std::vector<uint8_t> drawing(int side) {
    std::vector<uint8_t> rgba(static_cast<std::size_t>(side) * side * 4, 0);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            int cx = x % kCell - kCell / 2, cy = y % kCell - kCell / 2;
            int ring = cx * cx + cy * cy;
            bool onGrid = x % kCell == 0 || y % kCell == 0;
            bool onRing = (x / kCell + y / kCell) % 2 == 0 && ring >= 64 && ring <= 100;
            if (onGrid || onRing) rgba[(static_cast<std::size_t>(y) * side + x) * 4 + 3] = 255;
        }
    }
    return rgba;
}

void BM_RegionLabelling(benchmark::State& state) {
    const int side = static_cast<int>(state.range(0));
    const std::vector<uint8_t> rgba = drawing(side);
    const auto& palette = scribble::Pattern::palette();
    for (auto _ : state) {
        state.PauseTiming();
        scribble::PixelGrid grid(side, side, rgba.data(), rgba.size());
        state.ResumeTiming();
        benchmark::DoNotOptimize(grid.label(palette, {}));
    }
    state.SetItemsProcessed(state.iterations() * side * side);
}
BENCHMARK(BM_RegionLabelling)->Arg(1024)->Arg(2048)->Unit(benchmark::kMillisecond);

}  // namespace
