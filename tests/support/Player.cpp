/*
 * Runs the game in a hidden window for tests and plays it as a user would, with touches, the back
 * key and waiting. Time is virtual and moves on only in step(), which runs whole frames, so a run
 * does not depend on the speed of the machine. Gestures are turned into calls on the view, each
 * followed by a frame so that the game can react. The player also records sounds, opened pages and
 * looping effects. As the engine's objects are process-wide, the destructor takes them down in
 * order so that the next player starts anew.
 */
#include "support/Player.h"

#include <cxxabi.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cmath>
#include <filesystem>

#include "engine/audio/AudioEngine.h"
#include "engine/core/Clock.h"
#include "engine/core/FileUtils.h"
#include "engine/core/UserDefault.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/SdlGLView.h"
#include "engine/input/Event.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Application.h"
#include "engine/scene/Director.h"
#include "engine/scene/TransitionScene.h"
#include "platform/jni/JavaVmHost.h"

#ifndef MAKEOVER_TEST_CONTENT
// Lets the file compile when the build does not name a content folder.
#define MAKEOVER_TEST_CONTENT ""
#endif

namespace support {

using engine::Director;
using engine::Vec2;

namespace {
// A fixed date, so that anything the game stamps with the time comes out the same on every run.
constexpr double kStartEpoch = 1767225600;  // 2026-01-01 00:00 UTC

// mkdtemp writes the real name over the X's, so it needs a string it may change. The slash is
// added because the result is used as the writable path. A failure gives an empty string, which
// the destructor checks before it deletes anything.
std::string makeDataFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "makeover-player-XXXXXX").string();
    return ::mkdtemp(pattern.data()) ? pattern + "/" : "";
}

std::string readableName(const char* mangled) {
    int status = 0;
    char* name = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string readable = status == 0 && name ? name : mangled;
    // The demangled name was allocated with malloc and is already copied, so it is released with
    // free; it may be null, which free accepts.
    std::free(name);
    return readable;
}

// Rounds instead of cutting off, so that 3 * kFrame stays 3 frames even if the division comes out
// just below 3. Never less than 1, so a gesture of no duration still makes a move.
int framesIn(float seconds) {
    return std::max(1, static_cast<int>(std::lround(seconds / Player::kFrame)));
}
}  // namespace

Player::Player() : Player(Options{}) {}

Player::Player(Options options) {
    ready_ = start(std::move(options));
}

// The order matters: the SDL drivers have to be chosen before the video starts, and the folders
// and observers set before the game can load a file or play a sound. Returns false if there is no
// window, and the game is then not launched.
bool Player::start(Options options) {
    ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    engine::Clock::useVirtual(kStartEpoch);

    // Remembers who made the folder: the destructor deletes one made here but leaves a folder
    // given by the caller, which may serve a second run.
    ownsDataFolder_ = options.dataFolder.empty();
    dataFolder_ = ownsDataFolder_ ? makeDataFolder() : options.dataFolder;
    auto* files = engine::FileUtils::getInstance();
    files->setWritablePath(dataFolder_);
    files->setContentRoot(options.contentFolder.empty() ? MAKEOVER_TEST_CONTENT : options.contentFolder);
    engine::AudioEngine::getInstance()->setPlayObserver([this](unsigned id, const std::string& path, bool loop) {
        soundsPlayed_.push_back(path);
        if (loop) noteLoop(id);
    });
    engine::Application::setURLOpener([this](const std::string& url) {
        pagesOpened_.push_back(url);
        // Tells the game that the page was opened, though it is only noted down.
        return true;
    });

    if (options.application) {
        application_ = options.application();
        // The attributes of a GL context are read when it is created, so the application sets them
        // before the view exists.
        application_->initGLContextAttrs();
    }
    engine::SdlGLView::Options window;
    window.frameSize = options.frameSize;
    window.hidden = true;
    window.resizable = false;
    view_ = engine::SdlGLView::create("makeover", window);
    if (!view_) {
        ADD_FAILURE() << "the player could not open its off-screen window";
        return false;
    }
    Director* director = Director::getInstance();
    director->setOpenGLView(view_);
    director->setRasterizeToScreen(options.rasterizeToScreen);
    // The caller's chance to prepare what needs a window but must be there before the game
    // launches.
    if (options.windowOpen) options.windowOpen();
    launch(options);
    step();
    return true;
}

// An application sets its own resolution and first scene, so designSize and firstScene count only
// without one. A design width of 0 means the size of the window.
void Player::launch(Options& options) {
    if (application_) {
        if (!application_->applicationDidFinishLaunching()) ADD_FAILURE() << "the application did not launch";
        return;
    }
    engine::Size design = options.designSize.width > 0 ? options.designSize : view_->getFrameSize();
    view_->setDesignResolutionSize(design.width, design.height, engine::ResolutionPolicy::NO_BORDER);
    if (options.firstScene) Director::getInstance()->runWithScene(options.firstScene());
}

std::string Player::builtPack() {
    return MAKEOVER_TEST_CONTENT;
}

Player::~Player() {
    // The director goes first, so that the scenes are torn down while the view, the sound and the
    // files they may use are still there.
    Director::destroyInstance();
    application_.reset();
    view_ = nullptr;
    engine::AudioEngine::destroyInstance();
    engine::UserDefault::destroyInstance();
    engine::FileUtils::destroyInstance();
    engine::SdlGLView::shutDownVideo();
    // The opener refers to this player and would otherwise outlive it.
    engine::Application::setURLOpener(nullptr);
    engine::Clock::useSystem();
    std::error_code error;
    // The overload with an error code does not throw for a file that cannot be deleted; an
    // exception leaving a destructor would end the whole test program.
    if (ownsDataFolder_ && !dataFolder_.empty()) std::filesystem::remove_all(dataFolder_, error);
}

void Player::step(int frames) {
    Director* director = Director::getInstance();
    auto frame = [director] {
        // The clock moves before the loop runs, so whatever reads the time in this frame sees the
        // new time. Waiting Java notices are handed over next, in time for the same frame.
        engine::Clock::advance(1.0 / 60);
        platform::JavaVmHost::pumpNotices();
        director->mainLoop(kFrame);
    };
    // Stops early once the game has ended, so fewer frames may run than were asked for.
    for (int i = 0; i < frames && !director->isEnded(); ++i) {
        if (around_) {
            // The wrapper gets the frame as a function and has to call it, or neither the time nor
            // the game moves on.
            around_(frame);
        } else {
            frame();
        }
    }
}

void Player::wait(float seconds) {
    step(framesIn(seconds));
}

// Asks before each frame and once more after the last: a condition that already holds costs no
// frame, and one that comes true in the final frame still counts.
bool Player::waitUntil(const std::function<bool()>& predicate, float timeout) {
    for (int frames = framesIn(timeout); frames > 0; --frames) {
        if (predicate()) return true;
        step();
    }
    return predicate();
}

void Player::reportTimeout(const char* what, float timeout) const {
    ADD_FAILURE() << "no " << readableName(what) << " in the running scene after " << timeout << " s";
}

// Null during a transition, when two scenes are on show and neither is settled, so callers must be
// ready for that.
engine::Scene* Player::runningScene() const {
    Director* director = Director::getInstance();
    return director->isInTransition() ? nullptr : director->getRunningScene();
}

void Player::tap(const std::string& name) {
    engine::Node* node = find(name);
    if (!node) {
        ADD_FAILURE() << "nothing named '" << name << "' to tap in the running scene";
        return;
    }
    const engine::Size& size = node->getContentSize();
    // Aims at the middle of the node, wherever it stands: 40 x 20 gives the local point (20, 10),
    // which is then turned into world coordinates.
    tap(node->convertToWorldSpace({size.width / 2, size.height / 2}));
}

void Player::tap(Vec2 point) {
    touch(Phase::Began, {point});
    step();
    touch(Phase::Ended, {point});
    step();
}

void Player::drag(Vec2 from, Vec2 to, float seconds) {
    touch(Phase::Began, {from});
    step();
    int frames = framesIn(seconds);
    // Starts at 1, as the finger already is at the start, and ends exactly on the target: four
    // frames give 1/4, 1/2, 3/4 and 1 of the way.
    for (int i = 1; i <= frames; ++i) {
        touch(Phase::Moved, {Vec2::lerp(from, to, static_cast<float>(i) / frames)});
        step();
    }
    touch(Phase::Ended, {to});
    step();
}

void Player::pinch(Vec2 centre, float startDistance, float endDistance, float seconds) {
    // The fingers lie on a level line, half the distance to each side: 20 puts them 10 left and 10
    // right of the centre. At 0 both are on the same point.
    auto fingers = [centre](float distance) {
        Vec2 half{distance / 2, 0};
        return std::vector<Vec2>{centre - half, centre + half};
    };
    touch(Phase::Began, fingers(startDistance));
    step();
    int frames = framesIn(seconds);
    for (int i = 1; i <= frames; ++i) {
        touch(Phase::Moved, fingers(startDistance + (endDistance - startDistance) * static_cast<float>(i) / frames));
        step();
    }
    touch(Phase::Ended, fingers(endDistance));
    step();
}

void Player::pressBack() {
    auto* dispatcher = Director::getInstance()->getEventDispatcher();
    engine::EventKeyboard press(engine::KeyCode::KEY_BACK, true);
    dispatcher->dispatchEvent(&press);
    step();
    engine::EventKeyboard release(engine::KeyCode::KEY_BACK, false);
    dispatcher->dispatchEvent(&release);
    step();
}

// Finger i of a gesture is always touch id i + 1, as the view tells fingers apart by id.
void Player::touch(Phase phase, const std::vector<Vec2>& points) {
    std::vector<intptr_t> ids;
    for (std::size_t i = 0; i < points.size(); ++i) ids.push_back(static_cast<intptr_t>(i + 1));
    touch(phase, ids, points);
}

// Takes the id as it is, without adding 1, so finger 1 here is the first finger of the gestures
// above.
void Player::touch(Phase phase, int finger, Vec2 point) {
    touch(phase, std::vector<intptr_t>{finger}, std::vector<Vec2>{point});
}

void Player::touch(Phase phase, const std::vector<intptr_t>& ids, const std::vector<Vec2>& points) {
    if (!view_) return;
    std::vector<float> xs, ys;
    for (Vec2 point : points) {
        // Tests give points in design coordinates, while the view expects them as its window would
        // report them.
        Vec2 frame = toFrame(point);
        xs.push_back(frame.x);
        ys.push_back(frame.y);
    }
    int count = static_cast<int>(points.size());
    switch (phase) {
        case Phase::Began:
            view_->handleTouchesBegin(count, ids.data(), xs.data(), ys.data());
            break;
        case Phase::Moved:
            view_->handleTouchesMove(count, ids.data(), xs.data(), ys.data());
            break;
        case Phase::Ended:
            view_->handleTouchesEnd(count, ids.data(), xs.data(), ys.data());
            break;
        case Phase::Cancelled:
            view_->handleTouchesCancel(count, ids.data(), xs.data(), ys.data());
            break;
    }
}

Vec2 Player::toFrame(Vec2 designPoint) const {
    return Director::getInstance()->convertToUI(designPoint);
}

// Draws one more time without moving the clock or the game, so taking a picture does not change
// what is being tested.
engine::Ptr<engine::Image> Player::readPixels(const engine::Rect& rect) {
    if (!view_) return nullptr;
    Director* director = Director::getInstance();
    bool rasterizing = director->isRasterizingToScreen();
    engine::Ptr<engine::Image> image;
    // Reads between drawing and swapping, as the back buffer's content is undefined after a swap.
    // The function refers to local variables, so it has to be taken off the view before returning.
    view_->setBeforeSwap([&] { image = director->getRenderer()->readScreenPixels(rect); });
    director->setRasterizeToScreen(true);
    director->drawScene();
    director->setRasterizeToScreen(rasterizing);
    view_->setBeforeSwap(nullptr);
    return image;
}

std::vector<std::string> Player::loopingEffects() const {
    auto* audio = engine::AudioEngine::getInstance();
    std::vector<std::string> paths;
    for (unsigned id : audio->activeEffects()) {
        if (audio->isEffectLooping(id)) paths.push_back(audio->pathOfEffect(id));
    }
    return paths;
}

void Player::noteLoop(unsigned id) {
    std::vector<engine::WeakPtr<engine::Scene>> scenes;
    engine::Scene* running = Director::getInstance()->getRunningScene();
    if (auto* transition = dynamic_cast<engine::TransitionScene*>(running)) {
        // During a transition the sound may belong to the scene coming in or to the one going out,
        // so both are noted.
        scenes = {transition->getInScene(), transition->getOutScene()};
    } else if (running) {
        scenes = {running};
    }
    auto* audio = engine::AudioEngine::getInstance();
    // Drops loops that have stopped, and an older entry under the same id, so that each id is
    // listed once.
    std::erase_if(loops_, [&](const auto& loop) { return loop.first == id || !audio->isEffectLooping(loop.first); });
    loops_.emplace_back(id, std::move(scenes));
}

std::vector<std::string> Player::loopsOutlivingTheirScene() const {
    auto* audio = engine::AudioEngine::getInstance();
    engine::Scene* running = runningScene();
    std::vector<std::string> paths;
    for (const auto& [id, scenes] : loops_) {
        // Without a settled scene, as in a transition, nothing is reported yet.
        if (!audio->isEffectLooping(id) || !running) continue;
        auto stillOn = [running](const engine::WeakPtr<engine::Scene>& scene) { return scene.get() == running; };
        // A scene that is gone reads as null and does not match. A loop begun before there was a
        // scene has an empty list, for which none_of is true, so it is reported as well.
        if (std::none_of(scenes.begin(), scenes.end(), stillOn)) paths.push_back(audio->pathOfEffect(id));
    }
    return paths;
}

std::string Player::musicPath() const {
    return engine::AudioEngine::getInstance()->getBackgroundMusicPath();
}

}  // namespace support
