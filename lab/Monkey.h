#pragma once

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "LabCommandLine.h"
#include "Screen.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ptr.h"

namespace engine {
class Node;
class Scene;
}  // namespace engine

namespace support {
class Player;
class RunWatch;
class TempFolder;
}  // namespace support

namespace lab {

class Watchdog;

// Plays the whole game, or one screen, unseen on the virtual clock by random events drawn from one seed: taps on
// what takes touches and on nothing, double taps, drags, second fingers, cancelled touches, the back key, trips
// to the background, waits, and the Java part's notices when nobody asked for them. The same seed plays the same
// run. It stops at the first fault: a failed assertion, a file the pack lacks, a frame that never ends, a scene
// change that never lands, a looped sound that goes on after its scene, and, once the events are spent, a screen
// that neither its buttons nor the back key lead on from. The whole game hands over now and then to the next of
// its routes in turn, so that random play reaches every scene.
class Monkey {
public:
    // `contentFolder` is the pack to play; `screen` is null for the whole game.
    Monkey(const LabOptions& options, std::string contentFolder, const Screen* screen);
    ~Monkey();
    Monkey(const Monkey&) = delete;
    Monkey& operator=(const Monkey&) = delete;

    // 0 when the run was clean, 1 at a fault.
    int run();

private:
    enum class Kind { Tap, TapOnNothing, DoubleTap, Drag, SecondFinger, Cancel, Back, Background, Wait, Notice };

    bool launch();
    void playOne(Kind kind);
    Kind draw();
    bool faultAfterEvent();
    bool leadsOn();
    bool handsOver() const;
    void handOver();
    void fail(const std::string& problem) const;

    // What the events are aimed at.
    engine::Vec2 anyPoint();
    engine::Vec2 pointOn(engine::Node* node);
    engine::Vec2 somewhere();
    std::vector<engine::Node*> touchTargets() const;
    std::vector<engine::Node*> buttons() const;

    void frames(int count);
    void tapAt(engine::Vec2 point, int hold);
    void dragAlong(engine::Vec2 from, engine::Vec2 to, int moves);
    void secondFinger();
    void cancelled();
    void background();
    void deliverNotice();
    void note(std::string what);

    int pick(int count) { return static_cast<int>(random_() % static_cast<unsigned>(count)); }
    float between(float low, float high) {
        return low + (high - low) * static_cast<float>(random_() % 10001) / 10000.0f;
    }

    LabOptions options_;
    std::string contentFolder_;
    const Screen* screen_;
    std::mt19937_64 random_;
    std::unique_ptr<support::TempFolder> dataFolder_;
    std::unique_ptr<support::RunWatch> watch_;
    std::unique_ptr<support::Player> player_;
    std::unique_ptr<Watchdog> watchdog_;

    long long event_ = 0;
    std::vector<std::string> recent_;  // the last events played, newest last
    std::vector<std::string> scenesSeen_;
    std::size_t missesSeen_ = 0;
    engine::WeakPtr<engine::Scene> lastScene_;
    float sceneAge_ = 0;           // game seconds the running scene has been on stage
    float unsettled_ = 0;          // game seconds since a scene last ran outside a transition
    long long sinceHandOver_ = 0;  // events played since the whole game last handed over
    long long handOverAfter_;      // events between one hand-over and the next
    std::size_t handOvers_ = 0;
    unsigned long long trace_;  // what was played, folded: equal for equal runs
};

}  // namespace lab
