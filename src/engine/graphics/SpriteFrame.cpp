/*
 * Builds the record that describes one region of a texture, which Sprite copies from when it is
 * given a frame. The shorter factories end in the full createWithTexture(), which makes the object
 * and runs init() on it; init() fails only on a null texture. The frame holds its texture through
 * a Ptr, so the texture lives as long as the frame refers to it.
 */
#include "engine/graphics/SpriteFrame.h"

#include "engine/graphics/Texture2D.h"
#include "engine/graphics/TextureCache.h"
#include "engine/scene/Director.h"

namespace engine {

SpriteFrame::SpriteFrame() = default;
SpriteFrame::~SpriteFrame() = default;

SpriteFrame* SpriteFrame::create(const std::string& path, const Rect& rect) {
    Texture2D* texture = Director::getInstance()->getTextureCache()->addImage(path);
    return texture ? createWithTexture(texture, rect) : nullptr;
}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect) {
    return createWithTexture(texture, rect, false, Vec2{}, rect.size);
}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                                            const Size& originalSize) {
    auto* frame = new SpriteFrame();
    if (frame->init(texture, rect, rotated, offset, originalSize)) {
        frame->autorelease();
        return frame;
    }
    // The new object starts with one reference, so releasing it here destroys it; on success
    // autorelease() takes charge of that reference.
    frame->release();
    return nullptr;
}

bool SpriteFrame::init(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                       const Size& originalSize) {
    if (!texture) return false;
    texture_ = texture;
    rect_ = rect;
    rotated_ = rotated;
    offset_ = offset;
    originalSize_ = originalSize;
    return true;
}

SpriteFrame* SpriteFrame::clone() const {
    return createWithTexture(texture_, rect_, rotated_, offset_, originalSize_);
}

void SpriteFrame::setTexture(Texture2D* texture) {
    texture_ = texture;
}

}  // namespace engine
