#include "engine/graphics/Renderer.h"

#include <GLES2/gl2.h>

namespace engine {

Renderer::Renderer() = default;
Renderer::~Renderer() = default;

void Renderer::init() {
    ready_ = true;
}

void Renderer::beginScreenFrame(const Color4F& clearColor, bool toScreen) {
    toScreen_ = toScreen && ready_;
    if (!toScreen_) return;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glClearColor(clearColor.r, clearColor.g, clearColor.b, clearColor.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void Renderer::endScreenFrame() {
    toScreen_ = false;
}

}  // namespace engine
