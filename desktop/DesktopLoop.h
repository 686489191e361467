#pragma once

#include "TouchInput.h"
#include "ViewTouchSink.h"

union SDL_Event;
struct SDL_WindowEvent;
struct SDL_KeyboardEvent;

namespace engine {
class SdlGLView;
}

namespace desktop {

// Runs the game in its window: a fixed 60th of a second a frame, asleep in between, input delivered between
// frames. Ends when the window closes or the game ends.
class DesktopLoop {
public:
    explicit DesktopLoop(engine::SdlGLView& view);
    void run();

private:
    bool finished() const;
    void waitForEvents(double seconds);
    void handle(const SDL_Event& event);
    void handleWindow(const SDL_WindowEvent& event);
    void handleKey(const SDL_KeyboardEvent& event);
    void handlePointer(const SDL_Event& event);
    void handleFinger(const SDL_Event& event);
    void frame();
    void enterBackground();
    void enterForeground();

    engine::SdlGLView& view_;
    ViewTouchSink sink_;
    TouchInput input_;
    bool quit_ = false;
    bool background_ = false;
};

}  // namespace desktop
