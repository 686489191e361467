/*
 * Chooses a mode from the arguments and, in the default one, plays the story, measures the floors
 * and times the launches, in that order. The results are boiled down to rows of a value and its
 * limit, which go out as a table or as JSON. The exit status tells whether the story played
 * through, not whether a row is over its limit.
 */
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Figures.h"
#include "support/Player.h"

// The default run: the figures of what the player waits for, each beside its floor measured in the same run, as a
// table or, with --json, one flat object. --benchmarks runs the painting and labelling benchmarks instead, with
// Google Benchmark's own flags after it.
namespace {

// Growth per lap needs at least two laps; three give two intervals to average over.
constexpr int kLaps = 3;

struct Row {
    const char* key;
    double value;
    // The limit itself still passes, so a row with a limit of 0 passes only at 0.
    double atMost;
    const char* what;
};

// The path is later handed to posix_spawn, which does not search PATH, so the kernel's link is
// preferred to argv[0], which may be a bare name.
std::string programPath(const char* argv0) {
    char path[PATH_MAX];
    // readlink writes no terminating zero, so the string is built from the returned length.
    ssize_t length = ::readlink("/proc/self/exe", path, sizeof path - 1);
    return length > 0 ? std::string(path, static_cast<std::size_t>(length)) : argv0;
}

int runBenchmarks(int argc, char** argv) {
    // Removes the flags it recognises from argv; whatever is left over ends the run with 1.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    // One engine on a hidden window for the whole run, so that every benchmark measures on the same GL.
    support::Player::Options options;
    options.frameSize = {320, 480};
    options.firstScene = [] { return engine::Scene::create(); };
    support::Player player(options);
    if (!player.isReady()) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

void printTable(FILE* out, const std::vector<Row>& rows, const figures::Story& story, const figures::Floors& floors,
                const figures::Launches& launches, double seconds) {
    std::fprintf(out, "%-17s %10s %9s  %s\n", "key", "measured", "at most", "");
    for (const Row& row : rows) {
        std::fprintf(out, "%-17s %10.3g %9.3g  %s%s\n", row.key, row.value, row.atMost,
                     row.value <= row.atMost ? "" : "OVER  ", row.what);
    }
    std::fprintf(out, "\nbare batched dabs %.2f ms, through the canvas %.2f ms; bare launch %.3f s, game %.3f s\n",
                 floors.bareBrushMs, floors.brushMs, launches.bareS, launches.gameS);
    std::fprintf(out, "slowest scene to build: %s; GL: %s; %.1f s in all\n\n", story.slowestScene.c_str(),
                 floors.renderer.c_str(), seconds);
    std::fprintf(out, "%-20s %8s %10s %10s %11s\n", "screen", "frames", "median ms", "bare ms", "cpu p99 ms");
    for (const auto& screen : story.screens) {
        std::fprintf(out, "%-20s %8ld %10.2f %10.2f %11.3f\n", screen.name.c_str(), screen.frames, screen.medianFrameMs,
                     screen.medianBareMs, screen.cpuP99Ms);
    }
}

void printJson(FILE* out, const std::vector<Row>& rows) {
    std::fprintf(out, "{");
    // The comma goes before every entry but the first. Keys are written unescaped, so they must
    // hold no quotes or backslashes.
    for (std::size_t i = 0; i < rows.size(); ++i)
        std::fprintf(out, "%s\"%s\": %.6g", i ? ", " : "", rows[i].key, rows[i].value);
    std::fprintf(out, "}\n");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 2 && std::strcmp(argv[1], "--benchmarks") == 0) {
        // Drops the mode flag by moving the program name over it: "prog --benchmarks --x" becomes
        // "prog --x".
        argv[1] = argv[0];
        return runBenchmarks(argc - 1, argv + 1);
    }
    // Handled before standard output is redirected below, because the parent process waits for the
    // ready byte on it.
    if (argc == 3 && std::strcmp(argv[1], "--launch") == 0) return figures::launchOnce(argv[2]);
    bool json = argc == 2 && std::strcmp(argv[1], "--json") == 0;
    if (argc > 1 && !json) {
        std::fprintf(stderr, "usage: makeover-bench [--json | --benchmarks [benchmark flags]]\n");
        return 2;
    }

    // The game's Java part and the engine's log write to the standard output; the figures go to where it was.
    std::fflush(stdout);
    // The copy has to be taken before dup2 points standard output at standard error; after that,
    // only figuresOut leads to the original place.
    FILE* figuresOut = ::fdopen(::dup(STDOUT_FILENO), "w");
    ::dup2(STDERR_FILENO, STDOUT_FILENO);
    auto start = std::chrono::steady_clock::now();
    figures::Story story = figures::playTheStory(kLaps);
    figures::Floors floors = figures::measureFloors();
    figures::Launches launches = figures::measureLaunches(programPath(argv[0]));
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    double worstFrame = 0, worstCpu = 0;
    for (const auto& screen : story.screens) {
        // A screen with no bare frames has no floor to divide by, so it is left out of the worst
        // ratio.
        if (screen.medianBareMs > 0) worstFrame = std::max(worstFrame, screen.medianFrameMs / screen.medianBareMs);
        worstCpu = std::max(worstCpu, screen.cpuP99Ms);
    }
    const auto& rss = story.rssAfterLapMb;
    // The average step between laps: readings of 100, 104 and 106 MB give (106 - 100) / 2 = 3. The
    // first lap is the baseline, so what loads during it is not growth.
    double growth = rss.size() >= 2 ? (rss.back() - rss.front()) / static_cast<double>(rss.size() - 1) : 0;
    // A floor of 0 means that it was not measured, as when a launch fails, and the ratio is then
    // 0.
    auto ratio = [](double value, double floor) { return floor > 0 ? value / floor : 0; };
    std::vector<Row> rows{
        {"frame_ratio", worstFrame, 1.5, "worst screen's median frame over the bare frame beside it"},
        {"frame_cpu_ms", worstCpu, 0.5, "update and drawing pass, 99th percentile, worst screen"},
        {"idle_allocations", static_cast<double>(story.idleAllocations), 0, "allocations in a frame of a settled map"},
        {"brush_ratio", ratio(floors.brushMs, floors.bareBrushMs), 1.25, "1,000 dabs over one bare batched draw"},
        {"launch_ratio", ratio(launches.gameS, launches.bareS), 1.5, "start to first frame over bare SDL, GL, VM"},
        {"scene_build_ms", story.slowestSceneMs, 100, "building the slowest scene"},
        {"peak_rss_mb", story.peakRssMb, 300, "peak memory over the story's laps"},
        {"lap_growth_mb", growth, 4, "memory growth for each further lap"},
    };
    // Pushes out what is still buffered for the redirected stream before the figures are written.
    std::fflush(stdout);
    if (json) {
        printJson(figuresOut, rows);
    } else {
        printTable(figuresOut, rows, story, floors, launches, seconds);
    }
    std::fclose(figuresOut);
    // Checked after printing, so that the figures gathered so far still come out when a step
    // failed.
    if (!story.played) {
        std::fprintf(stderr, "makeover-bench: the story did not play to its end; its figures are not whole\n");
        return 1;
    }
    return 0;
}
