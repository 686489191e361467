#pragma once

#include "engine/core/Color.h"

namespace engine {

// Draws what a drawing pass hands it. The screen frame is begun and ended by the director.
class Renderer {
public:
    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Called once a GL context exists.
    void init();
    // With `toScreen` false the pass runs but nothing reaches the screen.
    void beginScreenFrame(const Color4F& clearColor, bool toScreen);
    void endScreenFrame();

private:
    bool toScreen_ = false;
    bool ready_ = false;
};

}  // namespace engine
