#pragma once

#include <string>

#include "engine/core/Geometry.h"
#include "engine/core/Ptr.h"

namespace engine {

class Texture2D;

// A region of a texture to show: its rectangle in pixels (row 0 on top), whether the atlas holds it turned a
// quarter clockwise, and where it sat in the untrimmed picture (offset of its centre from the picture's centre).
class SpriteFrame : public Ref {
public:
    // Null when the picture is missing.
    static SpriteFrame* create(const std::string& path, const Rect& rect);
    static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rect);
    static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                                          const Size& originalSize);
    SpriteFrame* clone() const;

    Texture2D* getTexture() const { return texture_.get(); }
    void setTexture(Texture2D* texture);
    const Rect& getRect() const { return rect_; }
    void setRect(const Rect& rect) { rect_ = rect; }
    bool isRotated() const { return rotated_; }
    void setRotated(bool rotated) { rotated_ = rotated; }
    const Vec2& getOffset() const { return offset_; }
    void setOffset(const Vec2& offset) { offset_ = offset; }
    const Size& getOriginalSize() const { return originalSize_; }
    void setOriginalSize(const Size& size) { originalSize_ = size; }

protected:
    SpriteFrame();
    ~SpriteFrame() override;

private:
    bool init(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset, const Size& originalSize);

    Ptr<Texture2D> texture_;
    Rect rect_;
    bool rotated_ = false;
    Vec2 offset_;
    Size originalSize_;
};

}  // namespace engine
