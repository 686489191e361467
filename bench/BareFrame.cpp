/*
 * Draws a fixed minimal frame with raw GL and times it. The constructor builds the program and a
 * premultiplied gradient texture, which each draw blends three times over the whole viewport
 * before swapping. The engine's GL context must be current for construction, drawing and
 * destruction alike.
 */
#include "BareFrame.h"

#include <chrono>
#include <cstdint>

#include "engine/graphics/GLView.h"
#include "engine/scene/Director.h"

namespace figures {

namespace {

constexpr const char* kVertex =
    "attribute vec2 a_position;\n"
    "varying vec2 v_uv;\n"
    "void main() { v_uv = a_position * 0.5 + 0.5; gl_Position = vec4(a_position, 0.0, 1.0); }\n";
constexpr const char* kFragment =
    "precision mediump float;\n"
    "varying vec2 v_uv;\n"
    "uniform sampler2D u_texture;\n"
    "void main() { gl_FragColor = texture2D(u_texture, v_uv); }\n";
// The corners in triangle strip order, in clip space; the vertex shader maps -1..1 to texture
// coordinates 0..1.
constexpr GLfloat kQuad[] = {-1, -1, 1, -1, -1, 1, 1, 1};

GLuint compile(GLenum kind, const char* source) {
    GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    return shader;
}

}  // namespace

BareFrame::BareFrame(int width, int height) : width_(width), height_(height) {
    program_ = glCreateProgram();
    shaders_ = {compile(GL_VERTEX_SHADER, kVertex), compile(GL_FRAGMENT_SHADER, kFragment)};
    for (GLuint shader : shaders_) glAttachShader(program_, shader);
    // A bound location takes effect only at the next link, so this comes before it; draw() relies
    // on position being attribute 0.
    glBindAttribLocation(program_, 0, "a_position");
    glLinkProgram(program_);

    std::vector<uint8_t> pixels(static_cast<std::size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            uint8_t* p = &pixels[(static_cast<std::size_t>(y) * width + x) * 4];
            // Colour stays below the alpha of 128, as premultiplied pixels must: at width 640, x =
            // 639 gives 639 * 128 / 640 = 127.
            p[0] = static_cast<uint8_t>(x * 128 / width), p[1] = static_cast<uint8_t>(y * 128 / height), p[2] = 64;
            p[3] = 128;
        }
    }
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    // The default minifying filter wants mipmaps, and there are none here.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // OpenGL ES 2 samples a texture whose sides are not powers of two only with clamped edges.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
}

BareFrame::~BareFrame() {
    glDeleteTextures(1, &texture_);
    glDeleteProgram(program_);
    for (GLuint shader : shaders_) glDeleteShader(shader);
}

double BareFrame::draw() {
    auto start = std::chrono::steady_clock::now();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width_, height_);
    // A scissor left on by the engine would clip the clear as well as the layers.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_STENCIL_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    glUseProgram(program_);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glUniform1i(glGetUniformLocation(program_, "u_texture"), 0);
    // With no buffer bound, the pointer below is read as an address in client memory, that of
    // kQuad.
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, kQuad);
    glEnable(GL_BLEND);
    // The factors for premultiplied colour: with alpha 128, each layer keeps about half of what
    // lies beneath it.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (int layer = 0; layer < 3; ++layer) glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    engine::Director::getInstance()->getOpenGLView()->swapBuffers();
    // Waits until GL has completed the work, so that the clock covers the drawing and not just its
    // queueing.
    glFinish();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace figures
