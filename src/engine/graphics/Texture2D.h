#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/core/Geometry.h"
#include "engine/core/Ptr.h"

namespace engine {

class Image;

// A picture on the GPU. One pixel is one point: the content size is the size in pixels. Any size works
// (sides that are not powers of two sample clamped). Sampling is linear and clamped unless told otherwise.
class Texture2D : public Ref {
public:
    enum class PixelFormat { RGBA8888, RGB888 };

    // GL filter and wrap values, as plain numbers.
    static constexpr unsigned kNearest = 0x2600;
    static constexpr unsigned kLinear = 0x2601;
    static constexpr unsigned kLinearMipmapLinear = 0x2703;
    static constexpr unsigned kRepeat = 0x2901;
    static constexpr unsigned kClampToEdge = 0x812F;

    struct TexParams {
        unsigned minFilter = kLinear;
        unsigned magFilter = kLinear;
        unsigned wrapS = kClampToEdge;
        unsigned wrapT = kClampToEdge;
    };

    ENGINE_CREATE_FUNC(Texture2D)
    bool init() { return true; }
    // Held only by the caller, not by the autorelease pool: what a cache keeps.
    static Ptr<Texture2D> createHeld(Image* image);

    // Uploads the image's bytes as they are; the texture is premultiplied when the image is.
    bool initWithImage(Image* image);
    // Raw pixels, taken untouched; null data leaves the contents to be drawn later.
    bool initWithData(const void* data, std::size_t length, PixelFormat format, int pixelsWide, int pixelsHigh,
                      bool premultiplied = false);
    // Replaces a rectangle of pixels (x, y from the first row uploaded) with data in the texture's format.
    bool updateWithData(const void* data, int x, int y, int width, int height);

    void setTexParameters(const TexParams& params);
    void setAntiAliasTexParameters();
    void setAliasTexParameters();
    // Only for sides that are powers of two.
    bool generateMipmap();
    bool hasMipmaps() const { return hasMipmaps_; }

    unsigned getName() const { return name_; }
    int getPixelsWide() const { return pixelsWide_; }
    int getPixelsHigh() const { return pixelsHigh_; }
    Size getContentSize() const { return {static_cast<float>(pixelsWide_), static_cast<float>(pixelsHigh_)}; }
    Size getContentSizeInPixels() const { return getContentSize(); }
    PixelFormat getPixelFormat() const { return format_; }
    bool hasPremultipliedAlpha() const { return premultiplied_; }
    void setPremultipliedAlpha(bool premultiplied) { premultiplied_ = premultiplied; }
    // Every pixel fully covers what is under it: a picture without alpha, whose pixels nobody has replaced since.
    bool isOpaque() const { return opaque_; }
    // Every pixel is (0, 0, 0, 0): a render texture cleared to nothing and not drawn into since. Such a picture,
    // drawn plainly, changes nothing under it.
    bool isClear() const { return clear_; }
    void setClear(bool clear) { clear_ = clear; }

protected:
    Texture2D() = default;
    ~Texture2D() override;

private:
    bool upload(const void* data, PixelFormat format, int pixelsWide, int pixelsHigh);
    void releaseName();

    unsigned name_ = 0;
    uint32_t context_ = 0;
    int pixelsWide_ = 0;
    int pixelsHigh_ = 0;
    PixelFormat format_ = PixelFormat::RGBA8888;
    bool premultiplied_ = false;
    bool opaque_ = false;
    bool clear_ = false;
    bool hasMipmaps_ = false;
    TexParams params_;
};

}  // namespace engine
