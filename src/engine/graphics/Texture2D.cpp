/*
 * Puts pixels into a GL texture and keeps the size, sampling parameters and alpha flags that
 * drawing code asks about. Both initialisers go through upload(), which replaces the GL name,
 * records its context and applies the parameters again; they set the alpha flags only after it
 * succeeds. Uploads, updates and parameter changes leave this texture bound on unit 0, so code
 * that tracks bindings must allow for that.
 */
#include "engine/graphics/Texture2D.h"

#include <GLES2/gl2.h>

#include "engine/core/Log.h"
#include "engine/graphics/GLContextLife.h"
#include "engine/graphics/Image.h"

namespace engine {

namespace {
// A power of two has a single bit set: 64 & 63 is 0, while 96 & 95 is 64. Zero would pass the bit
// test, hence n > 0.
bool isPowerOfTwo(int n) {
    return n > 0 && (n & (n - 1)) == 0;
}

GLenum glFormat(Texture2D::PixelFormat format) {
    return format == Texture2D::PixelFormat::RGB888 ? GL_RGB : GL_RGBA;
}

std::size_t bytesPerPixel(Texture2D::PixelFormat format) {
    return format == Texture2D::PixelFormat::RGB888 ? 3 : 4;
}
}  // namespace

Ptr<Texture2D> Texture2D::createHeld(Image* image) {
    Ptr<Texture2D> texture(new Texture2D());
    texture->release();  // the Ptr's reference is the only one
    if (!texture->initWithImage(image)) return nullptr;
    return texture;
}

Texture2D::~Texture2D() {
    releaseName();
}

void Texture2D::releaseName() {
    // Names end with their context, and the same number may belong to another texture in a new
    // one, so it is deleted only while its own context lives.
    if (name_ && GLContextLife::isAlive(context_)) glDeleteTextures(1, &name_);
    name_ = 0;
}

bool Texture2D::initWithImage(Image* image) {
    if (!image || image->getDataLen() == 0) return false;
    if (!upload(image->getData(), PixelFormat::RGBA8888, image->getWidth(), image->getHeight())) return false;
    premultiplied_ = image->isPremultipliedAlpha();
    opaque_ = !image->hasAlpha();
    return true;
}

bool Texture2D::initWithData(const void* data, std::size_t length, PixelFormat format, int pixelsWide, int pixelsHigh,
                             bool premultiplied) {
    if (pixelsWide <= 0 || pixelsHigh <= 0) return false;
    // Rows are tightly packed: 3 x 2 pixels of RGB888 need 18 bytes. Null data skips the check, as
    // GL then only allocates the storage.
    if (data && length < bytesPerPixel(format) * pixelsWide * pixelsHigh) {
        ENGINE_WARN("texture data too short for %d x %d", pixelsWide, pixelsHigh);
        return false;
    }
    if (!upload(data, format, pixelsWide, pixelsHigh)) return false;
    premultiplied_ = premultiplied;
    opaque_ = format == PixelFormat::RGB888 && data;
    return true;
}

bool Texture2D::upload(const void* data, PixelFormat format, int pixelsWide, int pixelsHigh) {
    uint32_t context = GLContextLife::current();
    if (context == 0) {
        ENGINE_WARN("no GL context for a %d x %d texture", pixelsWide, pixelsHigh);
        return false;
    }
    // Comes after the context check, so an upload refused there leaves the old texture in place.
    releaseName();
    glGenTextures(1, &name_);
    context_ = context;
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, name_);
    // By default GL expects rows to start on multiples of 4 bytes: a row of 3 RGB888 pixels is 9
    // bytes, and GL would step 12.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    GLenum layout = glFormat(format);
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(layout), pixelsWide, pixelsHigh, 0, layout, GL_UNSIGNED_BYTE,
                 data);
    pixelsWide_ = pixelsWide;
    pixelsHigh_ = pixelsHigh;
    format_ = format;
    clear_ = false;
    hasMipmaps_ = false;
    // A new GL name starts with GL's own defaults, so the remembered parameters are applied again.
    // The sizes and hasMipmaps_ must be set by now, because they decide which parameters are
    // allowed.
    setTexParameters(params_);
    return true;
}

bool Texture2D::updateWithData(const void* data, int x, int y, int width, int height) {
    if (!name_ || !data || x < 0 || y < 0 || width <= 0 || height <= 0 || x + width > pixelsWide_ ||
        y + height > pixelsHigh_) {
        return false;
    }
    // New RGBA pixels may be transparent, so only an RGB888 texture can stay opaque.
    opaque_ = opaque_ && format_ == PixelFormat::RGB888;
    clear_ = false;
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, name_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    GLenum layout = glFormat(format_);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, layout, GL_UNSIGNED_BYTE, data);
    return true;
}

void Texture2D::setTexParameters(const TexParams& params) {
    params_ = params;
    // Before an upload the sides are 0, which does not count as a power of two, so a repeat wrap
    // can only be set once there is a picture.
    bool pot = isPowerOfTwo(pixelsWide_) && isPowerOfTwo(pixelsHigh_);
    // GL ES 2 samples black from a side that is not a power of two unless it is clamped and has no mipmaps.
    if (!pot && (params.wrapS != kClampToEdge || params.wrapT != kClampToEdge)) {
        ENGINE_ASSERT(false, "Repeat wrap needs a texture whose sides are powers of two");
        params_.wrapS = params_.wrapT = kClampToEdge;
    }
    // A mipmap filter on a texture without mipmaps makes it incomplete, and GL ES 2 samples it as
    // black.
    if (!hasMipmaps_ && params_.minFilter != kNearest && params_.minFilter != kLinear) params_.minFilter = kLinear;
    if (!name_) return;
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, name_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, static_cast<GLint>(params_.minFilter));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, static_cast<GLint>(params_.magFilter));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, static_cast<GLint>(params_.wrapS));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, static_cast<GLint>(params_.wrapT));
}

void Texture2D::setAntiAliasTexParameters() {
    TexParams params = params_;
    params.minFilter = hasMipmaps_ ? kLinearMipmapLinear : kLinear;
    params.magFilter = kLinear;
    setTexParameters(params);
}

void Texture2D::setAliasTexParameters() {
    TexParams params = params_;
    params.minFilter = kNearest;
    params.magFilter = kNearest;
    setTexParameters(params);
}

bool Texture2D::generateMipmap() {
    if (!name_) return false;
    if (!isPowerOfTwo(pixelsWide_) || !isPowerOfTwo(pixelsHigh_)) {
        ENGINE_ASSERT(false, "Mipmap texture only works in POT textures");
        return false;
    }
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, name_);
    glGenerateMipmap(GL_TEXTURE_2D);
    // The filter is not changed here; setAntiAliasTexParameters() picks the mipmap filter once
    // this flag is set.
    hasMipmaps_ = true;
    return true;
}

}  // namespace engine
