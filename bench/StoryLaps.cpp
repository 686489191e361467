#include <GLES2/gl2.h>
#include <cxxabi.h>
#include <gtest/gtest.h>
#include <malloc.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <map>
#include <typeinfo>

#include "Allocations.h"
#include "BareFrame.h"
#include "Figures.h"
#include "engine/core/Ref.h"
#include "engine/graphics/GLView.h"
#include "engine/graphics/TextureCache.h"
#include "engine/scene/Director.h"
#include "navigation/RouteTable.h"
#include "scenes/story_steps/StoryRoad.h"

// The story played three times round the map in one engine. Now and then a frame is drawn to the screen and timed to
// the end of its GL work, with a bare frame after it, up to a number of frames for each screen; the others draw
// nothing to the screen and their CPU time is taken. Both figures come from the same play, and a software GL draws few
// enough frames to play it all in seconds.
namespace figures {

namespace {

constexpr float kSettledMap = 2;  // seconds of map in which the allocations are counted
constexpr long kDrawnFrameEvery = 8;
constexpr std::size_t kDrawnFramesAScreen = 60;

double threadCpuMs() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

double wallMs() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

std::string readable(const std::type_info& type) {
    int status = 0;
    char* name = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string text = status == 0 && name ? name : type.name();
    std::free(name);
    if (auto colons = text.rfind("::"); colons != std::string::npos) text = text.substr(colons + 2);
    return text;
}

// A screen by its layer of the game, the first child of the scene that is one.
std::string screenOf(engine::Scene* scene) {
    for (const auto& child : scene->getChildren()) {
        const std::type_info& type = typeid(*child);
        int status = 0;
        char* name = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
        bool ours = status == 0 && name && std::string(name).rfind("scenes::", 0) == 0;
        std::free(name);
        if (ours) return readable(type);
    }
    return readable(typeid(*scene));
}

struct Samples {
    std::vector<double> frameMs, bareMs, cpuMs;
};

// Each scene the game has a route to, built as the map would build it, from a cold picture cache.
void buildEveryScene(Story& story) {
    engine::Director* director = engine::Director::getInstance();
    for (int i = 0; i <= static_cast<int>(navigation::Route::Knit); ++i) {
        auto route = static_cast<navigation::Route>(i);
        if (!navigation::RouteTable::has(route)) continue;
        engine::AutoreleasePool::instance().drain();
        director->getTextureCache()->removeUnusedTextures();
        double start = wallMs();
        engine::Ptr<engine::Scene> scene = navigation::RouteTable::build(route);
        double ms = wallMs() - start;
        if (ms > story.slowestSceneMs) {
            story.slowestSceneMs = ms;
            story.slowestScene = navigation::RouteTable::nameOf(route);
        }
    }
    engine::AutoreleasePool::instance().drain();
}

}  // namespace

Story playTheStory(int laps) {
    Story story;
    std::map<std::string, Samples> samples;
    long sinceDrawn = 0;
    bool counting = false;
    long mostAllocated = 0;

    StoryRoad road;
    support::Player::Options options;
    options.rasterizeToScreen = true;
    road.launch(options);
    if (!road.player->isReady()) return story;

    engine::Director* director = engine::Director::getInstance();
    engine::Size frameSize = director->getOpenGLView()->getFrameSize();
    BareFrame bare(static_cast<int>(frameSize.width), static_cast<int>(frameSize.height));
    road.player->runFramesIn([&](const std::function<void()>& frame) {
        engine::Scene* before = director->getRunningScene();
        auto seen = before ? samples.find(screenOf(before)) : samples.end();
        bool drawn = ++sinceDrawn >= kDrawnFrameEvery &&
                     (seen == samples.end() || seen->second.frameMs.size() < kDrawnFramesAScreen);
        if (drawn) sinceDrawn = 0;
        director->setRasterizeToScreen(drawn);
        double start = drawn ? wallMs() : threadCpuMs();
        if (counting) allocations::startCounting();
        frame();
        long allocated = counting ? allocations::stopCounting() : 0;
        if (drawn) glFinish();
        double ms = (drawn ? wallMs() : threadCpuMs()) - start;
        // The canvases' GL work of a frame not drawn is done before the next, so that no frame pays for another's.
        if (!drawn) glFinish();
        mostAllocated = std::max(mostAllocated, allocated);
        engine::Scene* after = director->getRunningScene();
        if (!after || after != before || director->isInTransition()) return;
        Samples& screen = samples[screenOf(after)];
        (drawn ? screen.frameMs : screen.cpuMs).push_back(ms);
        // The floor beside it, under whatever else the machine does just then.
        if (drawn) screen.bareMs.push_back(bare.draw());
    });

    const testing::TestResult& failures = testing::UnitTest::GetInstance()->ad_hoc_test_result();
    road.reachTheMap();
    for (int lap = 0; lap < laps && !failures.Failed(); ++lap) {
        road.playEveryPoint();
        counting = true;
        road.player->wait(kSettledMap);
        counting = false;
        // What the game holds, not the freed pages that the heap keeps at hand for the next scene.
        ::malloc_trim(0);
        story.rssAfterLapMb.push_back(megabytes("VmRSS"));
    }
    story.played = !failures.Failed() && static_cast<int>(story.rssAfterLapMb.size()) == laps;
    story.peakRssMb = megabytes("VmHWM");
    story.idleAllocations = mostAllocated;
    road.player->runFramesIn(nullptr);

    // Off the map, so that only what every screen shares is still loaded.
    director->replaceScene(engine::Scene::create());
    road.player->step(2);
    buildEveryScene(story);
    road.end();

    for (auto& [name, screen] : samples) {
        story.screens.push_back({name, median(screen.frameMs), median(screen.bareMs), percentile(screen.cpuMs, 0.99),
                                 static_cast<long>(screen.frameMs.size() + screen.cpuMs.size())});
    }
    return story;
}

}  // namespace figures
