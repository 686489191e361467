#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Ptr.h"
#include "engine/graphics/Image.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace engine {
class Application;
class SdlGLView;
}  // namespace engine

namespace support {

// Plays the real engine by touch, the way a child would, on a clock that only moves when the test steps it.
// The window is off screen with real GL and the sound card is a silent one; settings and pictures go to a fresh
// folder that is removed afterwards. Points are design points, y up. Destroying the player tears the whole
// engine down, so that the next one starts clean.
class Player {
public:
    static constexpr float kFrame = 1.0f / 60;
    static constexpr float kDefaultTimeout = 10;  // seconds of game time

    struct Options {
        engine::Size frameSize{640, 960};
        // The design resolution when there is no application to choose it; empty: the frame size.
        engine::Size designSize;
        std::string contentFolder;  // empty: the build's content pack
        // Settings and pictures go here and stay afterwards, so that a second player can start where this one
        // stopped; empty: a fresh folder, removed with the player.
        std::string dataFolder;
        // Launched like the game; when null, firstScene is run instead.
        std::function<std::unique_ptr<engine::Application>()> application;
        // Runs once the window is open, before the launch (where the desktop starts its Java part).
        std::function<void()> windowOpen;
        std::function<engine::Scene*()> firstScene;
        // Drawing every frame to the screen is slow and tests rarely look; readPixels draws when asked.
        bool rasterizeToScreen = false;
    };

    // The build's content pack, which a player without a content folder plays on.
    static std::string builtPack();

    Player();
    explicit Player(Options options);
    ~Player();
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    bool isReady() const { return ready_; }

    void step(int frames = 1);
    // Every frame that step() plays (the Java part's notices and the director's loop) runs inside `around`, for
    // whoever times frames; null plays them plainly.
    using FrameRunner = std::function<void(const std::function<void()>& frame)>;
    void runFramesIn(FrameRunner around) { around_ = std::move(around); }
    void wait(float seconds);
    // Steps until the predicate holds; false when the timeout passed first.
    bool waitUntil(const std::function<bool()>& predicate, float timeout = kDefaultTimeout);
    // Steps until the running scene (not a transition) holds a node of that type; fails the test after the timeout.
    template <typename T>
    T* waitFor(float timeout = kDefaultTimeout) {
        T* found = nullptr;
        if (waitUntil([&] { return (found = findInRunningScene<T>()) != nullptr; }, timeout)) return found;
        reportTimeout(typeid(T).name(), timeout);
        return nullptr;
    }

    // Taps the middle of the named node; fails the test when there is none.
    void tap(const std::string& name);
    void tap(engine::Vec2 point);
    void drag(engine::Vec2 from, engine::Vec2 to, float seconds = 0.25f);
    // Two fingers either side of the centre, left and right, moving from one distance apart to the other.
    void pinch(engine::Vec2 centre, float startDistance, float endDistance, float seconds = 0.25f);
    void pressBack();

    // One finger of a gesture, by its own number, without moving time: for gestures the helpers above do not make.
    enum class Phase { Began, Moved, Ended, Cancelled };
    void touch(Phase phase, int finger, engine::Vec2 point);

    // Depth first by name in the running scene.
    template <typename T = engine::Node>
    T* find(const std::string& name) const {
        engine::Scene* scene = runningScene();
        return scene ? dynamic_cast<T*>(scene->seekByName(name)) : nullptr;
    }
    // The scene being played, or null while a transition runs.
    engine::Scene* runningScene() const;

    // Every sound started, in order, by path.
    const std::vector<std::string>& soundsPlayed() const { return soundsPlayed_; }
    // The sounds started after the first `mark` of them.
    std::vector<std::string> soundsPlayedSince(std::size_t mark) const {
        return {soundsPlayed_.begin() + static_cast<long>(std::min(mark, soundsPlayed_.size())), soundsPlayed_.end()};
    }
    // The paths of looping effects still playing.
    std::vector<std::string> loopingEffects() const;
    // The paths of looping effects still playing while no scene that was on stage when they started is running.
    std::vector<std::string> loopsOutlivingTheirScene() const;
    std::string musicPath() const;
    // Every web page the game asked the system's browser for, in order; none is really opened.
    const std::vector<std::string>& pagesOpened() const { return pagesOpened_; }

    // Draws the scene as it stands, to the screen, and reads back a rectangle of design points, row 0 on top,
    // at the frame's resolution. Time does not move; null when nothing could be read.
    engine::Ptr<engine::Image> readPixels(const engine::Rect& rect);

    const std::string& dataFolder() const { return dataFolder_; }
    // The application launched, or null when the player started a first scene instead.
    engine::Application* application() const { return application_.get(); }

private:
    bool start(Options options);
    void launch(Options& options);
    void touch(Phase phase, const std::vector<engine::Vec2>& points);
    void touch(Phase phase, const std::vector<intptr_t>& ids, const std::vector<engine::Vec2>& points);
    void noteLoop(unsigned id);
    engine::Vec2 toFrame(engine::Vec2 designPoint) const;
    void reportTimeout(const char* what, float timeout) const;

    template <typename T>
    T* findInRunningScene() const {
        engine::Scene* scene = runningScene();
        return scene ? findOfType<T>(scene) : nullptr;
    }
    template <typename T>
    static T* findOfType(engine::Node* node) {
        if (auto* found = dynamic_cast<T*>(node)) return found;
        for (const auto& child : node->getChildren()) {
            if (T* found = findOfType<T>(child.get())) return found;
        }
        return nullptr;
    }

    engine::Ptr<engine::SdlGLView> view_;
    FrameRunner around_;
    std::unique_ptr<engine::Application> application_;
    std::vector<std::string> soundsPlayed_;
    std::vector<std::string> pagesOpened_;
    // Each looping effect by id, with the scenes on stage when it started (both sides of a transition).
    std::vector<std::pair<unsigned, std::vector<engine::WeakPtr<engine::Scene>>>> loops_;
    std::string dataFolder_;
    bool ownsDataFolder_ = true;
    bool ready_ = false;
};

}  // namespace support
