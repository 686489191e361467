/*
 * Lets nodes be drawn into a texture through a GL framebuffer. begin() pushes the framebuffer onto
 * the renderer's target stack, later drawing is queued there, and end() pops it, which carries the
 * drawing out. Setup makes the texture, the framebuffer, an optional depth-stencil buffer and a
 * display sprite, then clears the canvas through the same begin and end path. Reading back and
 * saving work on what has already been flushed.
 */
#include "engine/graphics/RenderTexture.h"

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>

#include <vector>

#include "engine/core/FileUtils.h"
#include "engine/core/Log.h"
#include "engine/graphics/BlendFunc.h"
#include "engine/graphics/GLContextLife.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Renderer.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Director.h"

namespace engine {

namespace {
Renderer& renderer() {
    return *Director::getInstance()->getRenderer();
}
}  // namespace

RenderTexture* RenderTexture::create(int width, int height, Texture2D::PixelFormat format,
                                     unsigned depthStencilFormat) {
    auto* canvas = new RenderTexture();
    if (canvas->Node::init() && canvas->initWithWidthAndHeight(width, height, format, depthStencilFormat)) {
        canvas->autorelease();
        return canvas;
    }
    canvas->release();
    return nullptr;
}

RenderTexture::RenderTexture() = default;

RenderTexture::~RenderTexture() {
    releaseFramebuffer();
}

void RenderTexture::releaseFramebuffer() {
    // GL names mean something only in the context that made them. Once it is gone, the same
    // numbers may belong to other objects, so they are merely forgotten.
    if (GLContextLife::isAlive(context_)) {
        if (framebuffer_) glDeleteFramebuffers(1, &framebuffer_);
        if (depthStencil_) glDeleteRenderbuffers(1, &depthStencil_);
    }
    // Zeroed so that the destructor can call this again after a failed setup.
    framebuffer_ = depthStencil_ = 0;
}

bool RenderTexture::initWithWidthAndHeight(int width, int height, Texture2D::PixelFormat format,
                                           unsigned depthStencilFormat) {
    if (width <= 0 || height <= 0 || !renderer().isReady()) return false;
    texture_ = Texture2D::create();
    if (!texture_->initWithData(nullptr, 0, format, width, height, true)) return false;
    width_ = width;
    height_ = height;
    context_ = GLContextLife::current();
    // A canvas may be created while another target is being drawn, so the current binding is put
    // back afterwards.
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_->getName(), 0);
    if (depthStencilFormat != 0) {
        glGenRenderbuffers(1, &depthStencil_);
        glBindRenderbuffer(GL_RENDERBUFFER, depthStencil_);
        glRenderbufferStorage(GL_RENDERBUFFER, depthStencilFormat, width, height);
        // OpenGL ES 2 has no combined attachment point, so one packed buffer is attached as both
        // depth and stencil.
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depthStencil_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depthStencil_);
    }
    // Must be asked while the framebuffer is still bound; a format the device can't render to is
    // caught here.
    bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    if (!complete) {
        ENGINE_ERROR("cannot draw into a %d x %d render texture", width, height);
        releaseFramebuffer();
        return false;
    }
    sprite_ = Sprite::createWithTexture(texture_);
    sprite_->setFlippedY(true);
    sprite_->setBlendFunc(BlendFunc::ALPHA_PREMULTIPLIED);
    addChild(sprite_);
    // Storage made without data has undefined pixels until it is cleared.
    clear(0, 0, 0, 0);
    clearStencil(0);
    return true;
}

void RenderTexture::begin() {
    // One canvas can't be nested in itself, though different canvases can nest.
    if (begun_) {
        ENGINE_ASSERT(false, "render texture begun twice");
        return;
    }
    begun_ = true;
    // Whatever is drawn from here on may leave pixels; only a clear to nothing makes the canvas clear again.
    texture_->setClear(false);
    renderer().pushRenderTarget(framebuffer_, width_, height_, depthStencil_ != 0);
}

void RenderTexture::beginWithClear(float r, float g, float b, float a) {
    begin();
    // Only recorded here: the renderer clears when it flushes the target, ahead of everything
    // queued between begin() and end().
    renderer().clearRenderTarget({r, g, b, a}, true, false, 0);
}

void RenderTexture::beginWithClear(float r, float g, float b, float a, float depth, int stencil) {
    begin();
    renderer().clearRenderTarget({r, g, b, a}, true, depthStencil_ != 0, stencil);
}

void RenderTexture::end() {
    // An unmatched end() must not pop a target that belongs to another canvas.
    if (!begun_) return;
    begun_ = false;
    renderer().popRenderTarget();
}

void RenderTexture::clear(float r, float g, float b, float a) {
    beginWithClear(r, g, b, a);
    end();
    // Comes after end(), because begin() has just reset the flag. Renderer::drawsNothing() relies
    // on it, so it is set only for an all-zero clear that a ready renderer could carry out.
    texture_->setClear(r == 0 && g == 0 && b == 0 && a == 0 && renderer().isReady());
}

void RenderTexture::clearStencil(int stencil) {
    if (!depthStencil_) return;
    begin();
    // Colour is left out, so the picture survives a stencil reset.
    renderer().clearRenderTarget({}, false, true, stencil);
    end();
}

void RenderTexture::drawNode(Node* node) {
    if (node) node->visit(renderer(), AffineTransform::identity(), kDrawFlagTransformDirty);
}

Image* RenderTexture::newImage() {
    // Drawing queued since begin() isn't in the framebuffer until it is flushed, so call this
    // after end().
    std::size_t stride = static_cast<std::size_t>(width_) * 4;
    std::vector<uint8_t> rows(stride * height_);
    if (!renderer().readPixels(framebuffer_, 0, 0, width_, height_, rows.data())) return nullptr;
    std::vector<uint8_t> upright(rows.size());
    for (int row = 0; row < height_; ++row) {
        // GL hands back the bottom row first. With a height of 3, row 0 goes to row 2 and row 2 to
        // row 0.
        std::copy_n(rows.data() + row * stride, stride, upright.data() + (height_ - 1 - row) * stride);
    }
    Image* image = Image::create();
    if (!image->initWithRawData(upright.data(), upright.size(), width_, height_, 8, true)) return nullptr;
    return image;
}

bool RenderTexture::saveToFile(const std::string& fileName, ImageFormat format, bool isRGBA) {
    Image* image = newImage();
    if (!image) return false;
    std::string path = FileUtils::getInstance()->getWritablePath() + fileName;
    bool jpeg = format == ImageFormat::JPEG;
    // The name's extension picks PNG or JPEG; a JPEG asked for by a name without one gets ".jpg".
    if (jpeg && path.find_last_of('.') == std::string::npos) path += ".jpg";
    // A JPEG gives up alpha whatever isRGBA says.
    return image->saveToFile(path, jpeg || !isRGBA);
}

}  // namespace engine
