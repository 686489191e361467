#pragma once

#include <string>
#include <vector>

// What the default run measures, each part in an engine of its own, all in one process but the launches.
namespace figures {

double median(std::vector<double> values);
// The value that `share` (0 to 1) of the values are at most.
double percentile(std::vector<double> values, double share);
double megabytes(const char* statusField);  // VmRSS, VmHWM: this process's memory, from the kernel

// One screen of the story, in play (no scene change, no transition in its frames).
struct Screen {
    std::string name;
    double medianFrameMs = 0;  // update, drawing, swap and glFinish
    double medianBareMs = 0;   // the bare frames drawn after those, one each
    double cpuP99Ms = 0;       // update and drawing pass, nothing rasterised to the screen: this thread's CPU time
    long frames = 0;
};

struct Story {
    std::vector<Screen> screens;
    long idleAllocations = 0;  // the most in any one frame of a settled map
    double peakRssMb = 0;
    std::vector<double> rssAfterLapMb;
    std::string slowestScene;
    double slowestSceneMs = 0;
    bool played = false;  // every step of every lap went as a child would see it
};

// The story, from the launch, `laps` times round the map.
Story playTheStory(int laps);

struct Floors {
    double brushMs = 0;      // 1,000 dabs through the canvas
    double bareBrushMs = 0;  // the same quads in one bare batched draw
    std::string renderer;    // GL_RENDERER
};

Floors measureFloors();

struct Launches {
    double gameS = 0;  // the game from its start to its first frame on the screen
    double bareS = 0;  // SDL, a GL window and the Java VM, nothing more
};

Launches measureLaunches(const std::string& program);
// What one launch runs in a process of its own: "game" or "bare". Writes a byte to standard output when the first
// frame is done.
int launchOnce(const std::string& which);

}  // namespace figures
