#include <benchmark/benchmark.h>

#include "support/Player.h"

// One engine on a hidden window for the whole run, so that every benchmark measures on the same GL.
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    support::Player::Options options;
    options.frameSize = {320, 480};
    options.firstScene = [] { return engine::Scene::create(); };
    support::Player player(options);
    if (!player.isReady()) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
