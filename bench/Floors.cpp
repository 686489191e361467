#include <GLES2/gl2.h>

#include <chrono>
#include <vector>

#include "BrushStroke.h"
#include "Figures.h"
#include "engine/graphics/GLView.h"
#include "engine/scene/Director.h"
#include "support/Player.h"

// A stroke's dabs through the canvas and in one bare draw, on an engine's window of the game's frame with an empty
// scene.
namespace figures {

namespace {

constexpr int kWidth = 640, kHeight = 960;
constexpr int kStrokes = 15;

double wallMs() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

Floors measureFloors() {
    Floors floors;
    support::Player::Options options;
    options.frameSize = {kWidth, kHeight};
    options.firstScene = [] { return engine::Scene::create(); };
    options.rasterizeToScreen = true;
    support::Player player(options);
    if (!player.isReady()) return floors;
    if (auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER))) floors.renderer = name;

    // Taken in turns, so that whatever else the machine does falls on both alike.
    brush::BrushStroke stroke;
    std::vector<double> painted, bare;
    for (int i = -1; i < kStrokes; ++i) {
        double start = wallMs();
        brush::paintThroughTheCanvas(stroke);
        double middle = wallMs();
        brush::drawBareBatch(stroke);
        double end = wallMs();
        if (i < 0) continue;  // the first of each compiles and uploads
        painted.push_back(middle - start);
        bare.push_back(end - middle);
    }
    floors.brushMs = median(painted);
    floors.bareBrushMs = median(bare);

    return floors;
}

}  // namespace figures
