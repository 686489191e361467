#pragma once

#include <string>

#include "engine/graphics/Texture2D.h"
#include "engine/scene/Node.h"

namespace engine {

class Image;
class Sprite;

// An off-screen canvas. One point is one pixel, whatever the window. It starts transparent.
// Between begin() and end() nodes are drawn into it with their own transform only (not their ancestors'),
// unculled, whether on stage or not; end() draws them at once, inside a frame or outside.
// Its pixels are stored bottom-up, as GL keeps them: a sprite of its texture shows it upside down unless
// flipped, which its display sprite is, by texture coordinates. Its texture outlives it.
class RenderTexture : public Node {
public:
    static constexpr unsigned kDepth24Stencil8 = 0x88F0;
    enum class ImageFormat { PNG, JPEG };

    // Sizes are in pixels; a depth-stencil format of kDepth24Stencil8 lets stencil clips work inside it.
    static RenderTexture* create(int width, int height,
                                 Texture2D::PixelFormat format = Texture2D::PixelFormat::RGBA8888,
                                 unsigned depthStencilFormat = 0);
    bool initWithWidthAndHeight(int width, int height, Texture2D::PixelFormat format, unsigned depthStencilFormat);

    void begin();
    void beginWithClear(float r, float g, float b, float a);
    void beginWithClear(float r, float g, float b, float a, float depth, int stencil);
    void end();
    void clear(float r, float g, float b, float a);
    void clearStencil(int stencil);
    // Draws `node` with its own transform; call between begin() and end().
    void drawNode(Node* node);

    // The display sprite: centred on this node, showing the canvas upright.
    Sprite* getSprite() const { return sprite_.get(); }
    Texture2D* getTexture() const { return texture_.get(); }
    int getPixelsWide() const { return width_; }
    int getPixelsHigh() const { return height_; }
    bool hasStencil() const { return depthStencil_ != 0; }

    // The pixels, upright (row 0 on top), bytes untouched: premultiplied, as drawn.
    Image* newImage();
    // Into the writable folder, written to a temporary name and renamed. The extension picks PNG (alpha kept
    // when isRGBA) or JPEG (no alpha).
    bool saveToFile(const std::string& fileName, ImageFormat format = ImageFormat::PNG, bool isRGBA = true);

protected:
    RenderTexture();
    ~RenderTexture() override;

private:
    void releaseFramebuffer();

    Ptr<Texture2D> texture_;
    Ptr<Sprite> sprite_;
    unsigned framebuffer_ = 0;
    unsigned depthStencil_ = 0;
    uint32_t context_ = 0;
    int width_ = 0, height_ = 0;
    bool begun_ = false;
};

}  // namespace engine
