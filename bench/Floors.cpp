#include <GLES2/gl2.h>

#include <chrono>
#include <cstdint>
#include <vector>

#include "BrushStroke.h"
#include "Figures.h"
#include "engine/graphics/GLView.h"
#include "engine/scene/Director.h"
#include "support/Player.h"

// What the game's figures are set beside: a frame that GL cannot draw much faster, and a stroke's dabs in one bare
// draw. Both on an engine's window of the game's frame, with an empty scene.
namespace figures {

namespace {

constexpr int kWidth = 640, kHeight = 960;
constexpr int kFrames = 120, kWarmUp = 10;
constexpr int kStrokes = 15;

double wallMs() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

GLuint compile(GLenum kind, const char* source) {
    GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    return shader;
}

// Three full-screen layers of a half-transparent picture, blended over each other as a background, the content and
// the interface are, then the swap; glFinish ends each frame as it ends the game's.
double bareFrameMs() {
    const char* vertex =
        "attribute vec2 a_position;\n"
        "varying vec2 v_uv;\n"
        "void main() { v_uv = a_position * 0.5 + 0.5; gl_Position = vec4(a_position, 0.0, 1.0); }\n";
    const char* fragment =
        "precision mediump float;\n"
        "varying vec2 v_uv;\n"
        "uniform sampler2D u_texture;\n"
        "void main() { gl_FragColor = texture2D(u_texture, v_uv); }\n";
    GLuint program = glCreateProgram();
    GLuint shaders[] = {compile(GL_VERTEX_SHADER, vertex), compile(GL_FRAGMENT_SHADER, fragment)};
    for (GLuint shader : shaders) glAttachShader(program, shader);
    glBindAttribLocation(program, 0, "a_position");
    glLinkProgram(program);

    std::vector<uint8_t> pixels(static_cast<std::size_t>(kWidth) * kHeight * 4);
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            uint8_t* p = &pixels[(static_cast<std::size_t>(y) * kWidth + x) * 4];
            p[3] = 128;
            p[0] = static_cast<uint8_t>(x * p[3] / kWidth), p[1] = static_cast<uint8_t>(y * p[3] / kHeight), p[2] = 64;
        }
    }
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, kWidth, kHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());

    const GLfloat quad[] = {-1, -1, 1, -1, -1, 1, 1, 1};
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glUseProgram(program);
    glUniform1i(glGetUniformLocation(program, "u_texture"), 0);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, quad);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glViewport(0, 0, kWidth, kHeight);

    engine::GLView* view = engine::Director::getInstance()->getOpenGLView();
    std::vector<double> frames;
    for (int i = 0; i < kWarmUp + kFrames; ++i) {
        double start = wallMs();
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        for (int layer = 0; layer < 3; ++layer) glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
        view->swapBuffers();
        glFinish();
        if (i >= kWarmUp) frames.push_back(wallMs() - start);
    }
    glDisable(GL_BLEND);
    glDisableVertexAttribArray(0);
    glDeleteTextures(1, &texture);
    glDeleteProgram(program);
    for (GLuint shader : shaders) glDeleteShader(shader);
    return median(frames);
}

}  // namespace

Floors measureFloors() {
    Floors floors;
    support::Player::Options options;
    options.frameSize = {kWidth, kHeight};
    options.firstScene = [] { return engine::Scene::create(); };
    options.rasterizeToScreen = true;
    support::Player player(options);
    if (!player.isReady()) return floors;
    if (auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER))) floors.renderer = name;

    // Taken in turns, so that whatever else the machine does falls on both alike.
    brush::BrushStroke stroke;
    std::vector<double> painted, bare;
    for (int i = -1; i < kStrokes; ++i) {
        double start = wallMs();
        brush::paintThroughTheCanvas(stroke);
        double middle = wallMs();
        brush::drawBareBatch(stroke);
        double end = wallMs();
        if (i < 0) continue;  // the first of each compiles and uploads
        painted.push_back(middle - start);
        bare.push_back(end - middle);
    }
    floors.brushMs = median(painted);
    floors.bareBrushMs = median(bare);

    floors.bareFrameMs = bareFrameMs();
    return floors;
}

}  // namespace figures
