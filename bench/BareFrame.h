#pragma once

#include <GLES2/gl2.h>

#include <vector>

namespace figures {

// The floor of a frame: three full-screen layers of a half-transparent picture, blended over each other as a
// background, the content and the interface are, then the swap and glFinish, as the game's frame ends. It draws in
// the engine's own context between the engine's frames, which set all their GL state again on every pass.
class BareFrame {
public:
    BareFrame(int width, int height);
    ~BareFrame();
    BareFrame(const BareFrame&) = delete;
    BareFrame& operator=(const BareFrame&) = delete;

    // Draws one frame; its milliseconds.
    double draw();

private:
    int width_, height_;
    GLuint program_ = 0, texture_ = 0;
    std::vector<GLuint> shaders_;
};

}  // namespace figures
