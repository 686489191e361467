/*
 * Drives the game from one thread by alternating between waiting for SDL events and running frames
 * at fixed deadlines. Events are handled as they arrive: quitting and going to the background only
 * set flags that run reads, while pointer and finger events go through input_, which holds moves
 * back until the next frame. Each frame first releases that held input and then advances the
 * director, so the game sees the newest positions. While background_ is set, the loop sleeps
 * without a time limit, and keys, pointer and fingers are ignored.
 */
#include "DesktopLoop.h"

#include <SDL.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/graphics/SdlGLView.h"
#include "engine/input/Event.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Application.h"
#include "engine/scene/Director.h"
#include "platform/jni/JavaVmHost.h"

namespace desktop {

using engine::Director;
using engine::Vec2;

namespace {
// Behind by more than this (a breakpoint, a suspended laptop), the loop starts afresh instead of catching up.
constexpr double kLongestLag = 0.25;

// The counter's starting point is arbitrary, so only the difference between two readings means
// anything.
double seconds() {
    return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
}

// The event lives on this call's stack, so a listener must not keep a pointer to it.
void sendKey(engine::KeyCode key, bool pressed) {
    ENGINE_LOG("key %d %s", static_cast<int>(key), pressed ? "pressed" : "released");
    engine::EventKeyboard event(key, pressed);
    Director::getInstance()->getEventDispatcher()->dispatchEvent(&event);
}
}  // namespace

// input_ holds a reference to sink_, so sink_ must stay declared before it. The frame width is
// read once, here, and sets the starting gap of wheel pinches.
DesktopLoop::DesktopLoop(engine::SdlGLView& view)
    : view_(view), sink_(view), input_(sink_, view.getFrameSize().width) {}

void DesktopLoop::run() {
    double interval = Director::getInstance()->getAnimationInterval();
    // The first scene enters in the first frame: a click that came sooner would find nobody listening.
    frame();
    double next = seconds() + interval;
    while (!finished()) {
        // A frame that ran late leaves no time to wait, which must not read as waiting for ever.
        waitForEvents(background_ ? -1 : std::max(0.0, next - seconds()));
        // Still in the background after a wake: the deadline moves on without a frame, and the
        // loop goes back to test whether it should end.
        if (background_) {
            next = seconds() + interval;
            continue;
        }
        double now = seconds();
        // An event can end the wait early; without this check a moving mouse would speed the game
        // up.
        if (now < next) continue;
        frame();
        // Stepping from the old deadline keeps the average rate steady. At 60 frames a second,
        // waking 0.1 s late leaves about six deadlines in the past, and those frames run back to
        // back; waking 0.3 s late drops them and counts from now.
        next = now - next > kLongestLag ? now + interval : next + interval;
    }
}

bool DesktopLoop::finished() const {
    return quit_ || view_.isCloseRequested() || Director::getInstance()->isEnded();
}

// Sleeps until an event comes or the time is up (for ever when negative), then handles all that came.
void DesktopLoop::waitForEvents(double timeout) {
    SDL_Event event;
    bool got = false;
    if (timeout < 0) {
        got = SDL_WaitEvent(&event) != 0;
    } else if (timeout > 0) {
        // The wait is cut to whole milliseconds, 16.7 becoming 16, so a remainder under one
        // millisecond is common. Rounding that up to 1 lets the loop sleep instead of spinning
        // until the deadline.
        got = SDL_WaitEventTimeout(&event, std::max(1, static_cast<int>(timeout * 1000))) != 0;
    } else {
        got = SDL_PollEvent(&event) != 0;
    }
    if (!got) return;
    handle(event);
    while (SDL_PollEvent(&event)) handle(event);
}

// The game advances by the nominal interval, not by measured time, so a late frame does not make
// it jump. Held input must go out before mainLoop, or it would reach the game a frame later.
void DesktopLoop::frame() {
    input_.endFrame();
    platform::JavaVmHost::pumpNotices();
    Director::getInstance()->mainLoop(static_cast<float>(Director::getInstance()->getAnimationInterval()));
}

void DesktopLoop::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            quit_ = true;
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            enterBackground();
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            enterForeground();
            break;
        case SDL_WINDOWEVENT:
            handleWindow(event.window);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            handleKey(event.key);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION:
        case SDL_MOUSEWHEEL:
            handlePointer(event);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            handleFinger(event);
            break;
        default:
            break;
    }
}

void DesktopLoop::handleWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_CLOSE:
            quit_ = true;
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            view_.updateDrawableSize();
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            enterBackground();
            break;
        // SHOWN can also come when the window first opens; enterForeground ignores it unless the
        // game was in the background.
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
            enterForeground();
            break;
        default:
            break;
    }
}

void DesktopLoop::handleKey(const SDL_KeyboardEvent& event) {
    // Holding a key down makes the system repeat it; the game gets a single press.
    if (background_ || event.repeat) return;
    bool pressed = event.type == SDL_KEYDOWN;
    if (event.keysym.sym == SDLK_ESCAPE) return sendKey(engine::KeyCode::KEY_BACK, pressed);
    if (pressed && event.keysym.sym == SDLK_q && (event.keysym.mod & KMOD_CTRL)) quit_ = true;
}

// SDL also reports every real finger as a mouse and every mouse as a finger; each is taken from its own source only.
void DesktopLoop::handlePointer(const SDL_Event& event) {
    if (background_) return;
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            const SDL_MouseButtonEvent& button = event.button;
            if (button.which == SDL_TOUCH_MOUSEID || button.button != SDL_BUTTON_LEFT) return;
            Vec2 position = view_.windowToFrame(Vec2(button.x, button.y));
            if (event.type == SDL_MOUSEBUTTONUP) return input_.mouseUp(position);
            // Ctrl counts only at the moment of the press; letting go of it during the drag keeps
            // the second finger.
            return input_.mouseDown(position, (SDL_GetModState() & KMOD_CTRL) != 0);
        }
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) return;
            // Moves with no button held are passed on too; input_ drops them because the mouse is
            // not down.
            return input_.mouseMove(view_.windowToFrame(Vec2(event.motion.x, event.motion.y)));
        case SDL_MOUSEWHEEL: {
            const SDL_MouseWheelEvent& wheel = event.wheel;
            if (wheel.which == SDL_TOUCH_MOUSEID) return;
            // A flipped wheel reports the opposite sign, so -1 becomes 1 and the same turn pinches
            // the same way on either setting.
            int steps = wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -wheel.y : wheel.y;
            return input_.wheel(view_.windowToFrame(Vec2(wheel.mouseX, wheel.mouseY)), steps);
        }
        default:
            break;
    }
}

void DesktopLoop::handleFinger(const SDL_Event& event) {
    const SDL_TouchFingerEvent& finger = event.tfinger;
    if (background_ || finger.touchId == SDL_MOUSE_TOUCHID) return;
    engine::Size window = view_.getWindowSize();
    // SDL gives finger positions as fractions of the window: 0.5 in a window 640 wide is 320,
    // which is then converted to frame pixels.
    Vec2 position = view_.windowToFrame({finger.x * window.width, finger.y * window.height});
    auto id = static_cast<intptr_t>(finger.fingerId);
    switch (event.type) {
        case SDL_FINGERDOWN:
            input_.fingerDown(id, position);
            break;
        case SDL_FINGERMOTION:
            input_.fingerMove(id, position);
            break;
        case SDL_FINGERUP:
            input_.fingerUp(id, position);
            break;
        default:
            break;
    }
}

// Minimised or hidden, the game is in the background, as a phone's would be: no touch survives and no frame runs.
void DesktopLoop::enterBackground() {
    // Minimising may bring both MINIMIZED and HIDDEN; this lets the application hear of it once.
    if (background_) return;
    background_ = true;
    view_.cancelAllTouches();
    // Sends nothing to the game; it clears the held state, so a button or finger lifted later is
    // ignored instead of ending a touch already cancelled.
    input_.forgetAll();
    ENGINE_LOG("to the background");
    if (auto* app = engine::Application::getInstance()) app->applicationDidEnterBackground();
}

void DesktopLoop::enterForeground() {
    if (!background_) return;
    background_ = false;
    ENGINE_LOG("back to the foreground");
    if (auto* app = engine::Application::getInstance()) app->applicationWillEnterForeground();
}

}  // namespace desktop
