#pragma once

#include <functional>
#include <string>

#include "engine/graphics/GLView.h"

struct SDL_Window;

namespace engine {

// A GLView over an SDL window with an OpenGL ES 2 context. On a high-density display the frame has more pixels
// than the window has points; everything the engine sees is in pixels.
class SdlGLView : public GLView {
public:
    struct Options {
        Size frameSize{640, 960};  // in window points; the frame in pixels follows the display's density
        bool fullscreen = false;
        bool hidden = false;
        bool resizable = true;
        std::string title;  // the window's title; empty: the view's name
    };

    // Null, after one line in the log, when there is no display or no usable GL.
    static SdlGLView* create(const std::string& name, const Options& options);
    // Closes the video system that create() opened; for when the engine is torn down and no window is left.
    static void shutDownVideo();

    bool isOpenGLReady() override { return context_ != nullptr; }
    void swapBuffers() override;
    void end() override { closeRequested_ = true; }
    bool isCloseRequested() const { return closeRequested_; }
    // Called with each finished frame just before it is shown: where tests read the screen.
    void setBeforeSwap(std::function<void()> callback) { beforeSwap_ = std::move(callback); }

    // Reads the drawable's size again; the platform calls this whenever the window changed size.
    void updateDrawableSize();
    // A point in window coordinates (points, y down) to frame pixels (y down), through the density and the
    // padding of a resized window.
    Vec2 windowToFrame(Vec2 windowPoint) const;
    Size getWindowSize() const;
    unsigned getWindowId() const;
    SDL_Window* getWindow() const { return window_; }

protected:
    SdlGLView() = default;
    ~SdlGLView() override;

private:
    bool init(const std::string& name, const Options& options);
    bool createWindow(const Options& options);
    bool createContext();
    void clearBands() const;

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool closeRequested_ = false;
    std::function<void()> beforeSwap_;
};

}  // namespace engine
