// The livery editor's flood fill of a whole 512 x 512 picture against a plain loop that compares
// every pixel with the sample and writes the alike ones: the fill's queue and visited marks should
// cost at most a small factor over that loop (both run here, in the same process).
#include <benchmark/benchmark.h>

#include "game/campaign/upgrades/livery/CustomLiveryPixels.h"

namespace {

constexpr int32_t kSide = 512;
const engine::Color kGrey{0.5f, 0.5f, 0.5f, 1};
const engine::Color kRed{1, 0, 0, 1};

void BM_LiveryFloodFillWhole512(benchmark::State& state) {
    const custom_livery::Pixels source(kSide * kSide, kGrey);
    for (auto _ : state) {
        custom_livery::Pixels pixels = source;
        custom_livery::FloodFill(pixels, kSide, kSide, kSide / 2, kSide / 2, kGrey, kRed);
        benchmark::DoNotOptimize(pixels.data());
    }
    state.SetItemsProcessed(state.iterations() * kSide * kSide);
}
BENCHMARK(BM_LiveryFloodFillWhole512);

void BM_LiveryCompareAndWriteLoop512(benchmark::State& state) {
    const custom_livery::Pixels source(kSide * kSide, kGrey);
    for (auto _ : state) {
        custom_livery::Pixels pixels = source;
        for (engine::Color& p : pixels)
            if (custom_livery::CompareRGB(p, kGrey)) p = kRed;
        benchmark::DoNotOptimize(pixels.data());
    }
    state.SetItemsProcessed(state.iterations() * kSide * kSide);
}
BENCHMARK(BM_LiveryCompareAndWriteLoop512);

}  // namespace
