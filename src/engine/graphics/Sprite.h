#pragma once

#include <string>

#include "engine/graphics/BlendFunc.h"
#include "engine/graphics/Vertex2D.h"
#include "engine/scene/Node.h"

namespace engine {

class SpriteFrame;
class Texture2D;

// A picture, or a region of one, drawn over the node's content size. Anchored in the middle.
// A sprite without a picture is 0 x 0 and draws nothing. Changing the picture never resets the shader program.
// Premultiplied pictures draw with (ONE, ONE_MINUS_SRC_ALPHA) and their colour scaled by the opacity.
class Sprite : public Node {
public:
    ENGINE_CREATE_FUNC(Sprite)
    // Null when the file is missing.
    static Sprite* create(const std::string& path);
    static Sprite* create(const std::string& path, const Rect& rect);
    static Sprite* createWithTexture(Texture2D* texture);
    static Sprite* createWithTexture(Texture2D* texture, const Rect& rect, bool rotated = false);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    static Sprite* createWithSpriteFrameName(const std::string& name);

    bool init() override;
    bool initWithFile(const std::string& path);
    bool initWithTexture(Texture2D* texture, const Rect& rect, bool rotated);
    bool initWithSpriteFrame(SpriteFrame* frame);

    // Takes the picture and its size; a missing file leaves the sprite as it was.
    virtual void setTexture(const std::string& path);
    // Keeps the rectangle and the flips (a sprite without a picture takes the whole texture).
    virtual void setTexture(Texture2D* texture);
    Texture2D* getTexture() const { return texture_.get(); }

    // The region in pixels, row 0 on top; the content size becomes `untrimmedSize`.
    void setTextureRect(const Rect& rect);
    void setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize);
    const Rect& getTextureRect() const { return rect_; }
    bool isTextureRectRotated() const { return rectRotated_; }

    void setSpriteFrame(SpriteFrame* frame);
    void setSpriteFrame(const std::string& name);
    // A new frame of what the sprite shows now.
    SpriteFrame* getSpriteFrame() const;

    void setFlippedX(bool flipped);
    void setFlippedY(bool flipped);
    bool isFlippedX() const { return flippedX_; }
    bool isFlippedY() const { return flippedY_; }

    void setBlendFunc(const BlendFunc& blend);
    const BlendFunc& getBlendFunc() const { return blend_; }
    void setOpacityModifyRGB(bool modify) override { opacityModifyRGB_ = modify; }
    bool isOpacityModifyRGB() const override { return opacityModifyRGB_; }

    // The corners as drawn, in node space, with the colours of the last draw.
    const Quad2D& getQuad() const { return quad_; }
    void setContentSize(const Size& size) override;
    void draw(Renderer& renderer, const AffineTransform& transform, uint32_t flags) override;

protected:
    Sprite();
    ~Sprite() override;

    void updateColors();

private:
    void updateVertices();
    void updateTexCoords();
    void updateBlendFromTexture();

    Ptr<Texture2D> texture_;
    Rect rect_;
    bool rectRotated_ = false;
    Vec2 frameOffset_;
    Rect vertexRect_;
    Quad2D quad_;
    bool flippedX_ = false, flippedY_ = false;
    BlendFunc blend_ = BlendFunc::ALPHA_PREMULTIPLIED;
    bool blendSet_ = false;
    bool opacityModifyRGB_ = true;
};

}  // namespace engine
