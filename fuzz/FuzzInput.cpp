/*
 * Keeps what the fuzz targets share for the whole process: two temporary folders, the engine's
 * file settings and, for targets that draw, a hidden window with a running scene. Targets call a
 * start function on every input, but only the first call does the work. It has to come first,
 * because writeInput() and writableFolder() use the folders unchecked.
 */
#include "fuzz/FuzzInput.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>

#include "engine/core/FileUtils.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/graphics/SdlGLView.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "support/TempFolder.h"

namespace fuzz {

namespace {

// Removed when the run ends; a crash leaves them in the temporary folder.
std::unique_ptr<support::TempFolder> inputs;
std::unique_ptr<support::TempFolder> writable;

}  // namespace

void startFiles() {
    // The folder doubles as the sign that the start is done.
    if (inputs) return;
    engine::Log::setSink([](engine::LogLevel, const std::string& line) {
        // Searching backwards from position 0 matches only at the start of the line; all other
        // lines are dropped.
        if (line.rfind("Assert failed", 0) == 0) {
            std::fprintf(stderr, "%s\n", line.c_str());
            std::abort();
        }
    });
    inputs = std::make_unique<support::TempFolder>();
    writable = std::make_unique<support::TempFolder>();
    engine::FileUtils* files = engine::FileUtils::getInstance();
    files->setContentRoot(MAKEOVER_PACK);
    files->setSearchPaths({inputs->path()});
    files->setWritablePath(writable->path());
    std::atexit([] {
        inputs.reset();
        writable.reset();
    });
}

void startEngine() {
    static bool started = false;
    if (started) return;
    started = true;
    startFiles();
    ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    engine::SdlGLView::Options window;
    window.hidden = true;
    window.resizable = false;
    // The driver variables are set before this because SDL reads them when it starts its video and
    // audio.
    engine::SdlGLView* view = engine::SdlGLView::create("fuzz", window);
    if (!view) {
        std::fprintf(stderr, "no off-screen window\n");
        std::abort();
    }
    engine::Director* director = engine::Director::getInstance();
    director->setOpenGLView(view);
    director->setRasterizeToScreen(false);
    director->runWithScene(engine::Scene::create());
    director->mainLoop(0);
}

void play(engine::Node* node, std::initializer_list<float> steps) {
    engine::Director* director = engine::Director::getInstance();
    director->getRunningScene()->addChild(node);
    for (float step : steps) director->mainLoop(step);
    // The scene lets go of the node here, so a caller that plays it again holds its own reference,
    // as the armature target does between movements.
    node->removeFromParent();
}

std::string writeInput(const std::string& name, const uint8_t* data, std::size_t size) {
    // Built from pointer and length, so zero bytes in the input are kept.
    std::string text(reinterpret_cast<const char*>(data), size);
    inputs->write(name, text);
    return name;
}

const std::string& writableFolder() {
    return writable->path();
}

void endInput() {
    // Draining frees only what nobody else holds, which is why targets clear their own pointers
    // first.
    engine::AutoreleasePool::instance().drain();
}

}  // namespace fuzz
