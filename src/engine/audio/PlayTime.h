#pragma once

#include "engine/core/Clock.h"

namespace engine {

// How long a sound has been heard, on the game's clock, not counting the time it spent paused.
// The engine's clock decides when a sound ends, so that tests on the virtual clock see the same ends every run.
class PlayTime {
public:
    void start() {
        before_ = 0;
        since_ = Clock::monotonic();
        paused_ = false;
    }
    void pause() {
        if (paused_) return;
        before_ = seconds();
        paused_ = true;
    }
    void resume() {
        if (!paused_) return;
        since_ = Clock::monotonic();
        paused_ = false;
    }
    bool isPaused() const { return paused_; }
    double seconds() const { return paused_ ? before_ : before_ + (Clock::monotonic() - since_); }

private:
    double before_ = 0;
    double since_ = 0;
    bool paused_ = false;
};

}  // namespace engine
