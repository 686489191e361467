#include "DesktopProgram.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "DesktopLoop.h"
#include "DesktopPaths.h"
#include "WindowFit.h"
#include "engine/audio/AudioEngine.h"
#include "engine/core/FileUtils.h"
#include "engine/core/Log.h"
#include "engine/core/Ptr.h"
#include "engine/core/UserDefault.h"
#include "engine/graphics/SdlGLView.h"
#include "engine/scene/Application.h"
#include "engine/scene/Director.h"
#include "platform/jni/JavaVmHost.h"

#ifndef MAKEOVER_VERSION
#define MAKEOVER_VERSION "unknown"
#endif

namespace desktop {

using engine::Size;

namespace {
constexpr int kFailure = 1;
constexpr int kBadUsage = 2;
// Room for the window's title bar, which the usable bounds do not count.
constexpr float kTitleBarAllowance = 48;
constexpr const char* kOffscreenDriver = "offscreen";

void complain(const std::string& message) {
    std::fprintf(stderr, "makeover: %s\n", message.c_str());
}

std::string programFolder() {
    char* base = SDL_GetBasePath();
    std::string folder = base ? base : "";
    SDL_free(base);
    return folder;
}

// The screen space the window may take, in points.
Size screenBounds(bool fullscreen) {
    SDL_Rect rect{};
    int failed = fullscreen ? SDL_GetDisplayBounds(0, &rect) : SDL_GetDisplayUsableBounds(0, &rect);
    if (failed != 0) return {1080, 1920};  // nothing to measure: take a phone's screen
    Size bounds{static_cast<float>(rect.w), static_cast<float>(rect.h)};
    if (!fullscreen) bounds.height -= kTitleBarAllowance;
    return bounds;
}
}  // namespace

int DesktopProgram::run(const std::vector<std::string>& args) {
    CommandLine line = CommandLine::parse(args);
    if (!line.ok()) {
        complain(line.error());
        return kBadUsage;
    }
    options_ = line.options();
    if (options_.help) {
        std::fputs(CommandLine::usage().c_str(), stdout);
        return 0;
    }
    if (options_.version) {
        std::printf("makeover %s\n", MAKEOVER_VERSION);
        return 0;
    }
    engine::Log::setVerbose(options_.verbose);
    if (!findContent() || !startVideo()) return kFailure;
    int status = play();
    platform::JavaVmHost::finishStart();  // a VM is never left half made under the process's exit
    shutDown();
    return status;
}

bool DesktopProgram::findContent() {
    contentFolder_ = options_.contentDir.empty() ? DesktopPaths::contentFolder(programFolder())
                                                 : DesktopPaths::absolute(options_.contentDir);
    if (contentFolder_.empty()) {
        complain("no content pack found beside the program; name one with --content DIR");
        return false;
    }
    if (!engine::FileUtils::getInstance()->isDirectoryExist(contentFolder_)) {
        complain("no content folder at " + contentFolder_);
        return false;
    }
    return true;
}

// The game's services (ads, the album, the more-games page) live in its Java part, in a VM inside this process.
// The VM is made while the splash is built; the first question to the Java part waits for it. Not before the window
// is open: making the VM sets the process's locale, which X reads while it opens a window and names it.
bool DesktopProgram::startJava() {
    platform::JavaVmSettings settings;
    settings.contentFolder = contentFolder_;
    if (!options_.dataDir.empty()) settings.dataFolder = DesktopPaths::absolute(options_.dataDir);
    std::string error = platform::JavaVmHost::startInBackground(settings);
    if (!error.empty()) complain(error);
    return error.empty();
}

// With no display SDL quietly falls back to drawing off screen, and the game would run where nobody sees it.
bool DesktopProgram::startVideo() {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        complain(std::string("no display to open a window on: ") + SDL_GetError());
        return false;
    }
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    bool offscreen = driver && std::strcmp(driver, kOffscreenDriver) == 0;
    if (offscreen && !(asked && std::strcmp(asked, kOffscreenDriver) == 0)) {
        complain("no display to open a window on (set DISPLAY, or SDL_VIDEODRIVER=offscreen to run unseen)");
        SDL_Quit();
        return false;
    }
    return true;
}

void DesktopProgram::prepareDataFolder() const {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    std::string folder = options_.dataDir.empty() ? DesktopPaths::dataFolder(xdg, std::getenv("HOME"))
                                                  : DesktopPaths::absolute(options_.dataDir);
    if (folder.empty()) {
        ENGINE_WARN("no home folder to keep settings and pictures in; nothing will be saved");
        return;
    }
    auto* files = engine::FileUtils::getInstance();
    files->setWritablePath(folder);  // says so itself when the folder cannot be made
    if (files->isDirectoryExist(folder) && !DesktopPaths::isWritableFolder(folder)) {
        ENGINE_WARN("cannot write to the data folder %s; settings and pictures will not be kept", folder.c_str());
    }
}

int DesktopProgram::play() {
    prepareDataFolder();
    engine::FileUtils::getInstance()->setContentRoot(contentFolder_);
    if (options_.mute) engine::AudioEngine::getInstance()->setMuted(true);

    std::unique_ptr<engine::Application> app = makeApplication_();
    app->initGLContextAttrs();
    Size bounds = screenBounds(options_.fullscreen);
    Size requested{static_cast<float>(options_.width), static_cast<float>(options_.height)};
    engine::SdlGLView::Options window;
    window.frameSize = options_.width > 0 ? WindowFit::fitted(requested, bounds) : WindowFit::largestDefault(bounds);
    window.fullscreen = options_.fullscreen;
    engine::Ptr<engine::SdlGLView> view = engine::SdlGLView::create("makeover", window);
    if (!view) return kFailure;  // the view has said why
    if (!startJava()) return kFailure;

    engine::Director* director = engine::Director::getInstance();
    director->setOpenGLView(view);
    int status = 0;
    bool launched = app->applicationDidFinishLaunching();
    if (std::string error = platform::JavaVmHost::finishStart(); !error.empty()) {
        complain(error);
        status = kFailure;
    } else if (launched) {
        DesktopLoop(*view).run();
    } else {
        complain("the game could not start");
        status = kFailure;
    }
    engine::Director::destroyInstance();
    app.reset();
    return status;
}

void DesktopProgram::shutDown() {
    engine::Director::destroyInstance();
    engine::AudioEngine::destroyInstance();
    engine::UserDefault::destroyInstance();
    engine::FileUtils::destroyInstance();
    SDL_Quit();
}

}  // namespace desktop
