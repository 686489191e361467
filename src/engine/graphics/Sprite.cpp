/*
 * Turns a region of a texture into one coloured quad and hands it to the renderer. Most ways of
 * choosing a picture end in setTextureRect(), which stores the region, sets the content size and
 * rebuilds corners and texture coordinates. Corners depend on content size, region, offset and
 * flips; texture coordinates depend on texture size, region, rotation and flips, so a change to
 * one of these must rerun the matching update. Colours wait until draw().
 */
#include "engine/graphics/Sprite.h"

#include <utility>

#include "engine/graphics/Renderer.h"
#include "engine/graphics/SpriteFrame.h"
#include "engine/graphics/SpriteFrameCache.h"
#include "engine/graphics/Texture2D.h"
#include "engine/graphics/TextureCache.h"
#include "engine/scene/Director.h"

namespace engine {

namespace {
template <typename Init>
Sprite* makeSprite(Init init) {
    Sprite* sprite = Sprite::create();
    if (!sprite || !init(sprite)) return nullptr;
    return sprite;
}

// Dereferences the texture, so callers check for null first.
Rect wholeTexture(const Texture2D* texture) {
    return {Vec2{}, texture->getContentSize()};
}
}  // namespace

Sprite::Sprite() = default;
Sprite::~Sprite() = default;

Sprite* Sprite::create(const std::string& path) {
    return makeSprite([&](Sprite* s) { return s->initWithFile(path); });
}

Sprite* Sprite::create(const std::string& path, const Rect& rect) {
    Texture2D* texture = Director::getInstance()->getTextureCache()->addImage(path);
    return texture ? createWithTexture(texture, rect) : nullptr;
}

Sprite* Sprite::createWithTexture(Texture2D* texture) {
    return texture ? createWithTexture(texture, wholeTexture(texture)) : nullptr;
}

Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rect, bool rotated) {
    return makeSprite([&](Sprite* s) { return s->initWithTexture(texture, rect, rotated); });
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    return makeSprite([&](Sprite* s) { return s->initWithSpriteFrame(frame); });
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& name) {
    return createWithSpriteFrame(SpriteFrameCache::getInstance()->getSpriteFrameByName(name));
}

bool Sprite::init() {
    setAnchorPoint({0.5f, 0.5f});
    return true;
}

bool Sprite::initWithFile(const std::string& path) {
    Texture2D* texture = Director::getInstance()->getTextureCache()->addImage(path);
    return texture && initWithTexture(texture, wholeTexture(texture), false);
}

bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect, bool rotated) {
    if (!texture) return false;
    texture_ = texture;
    updateBlendFromTexture();
    setTextureRect(rect, rotated, rect.size);
    return true;
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    if (!frame || !frame->getTexture()) return false;
    setSpriteFrame(frame);
    return true;
}

void Sprite::setTexture(const std::string& path) {
    Texture2D* texture = Director::getInstance()->getTextureCache()->addImage(path);
    if (!texture) return;
    setTexture(texture);
    // Needed even when the texture is the one already shown: setTexture() returns early then, and
    // a sprite cut to a region still has to go back to the whole picture.
    setTextureRect(wholeTexture(texture));
}

void Sprite::setTexture(Texture2D* texture) {
    if (texture == texture_) return;
    bool hadPicture = texture_ && !rect_.empty();
    texture_ = texture;
    updateBlendFromTexture();
    // A sprite whose rectangle is not empty keeps it in pixels, but its coordinates are fractions
    // of the texture's size and must be computed again: x = 64 is 0.5 in a texture 128 wide and
    // 0.25 in one 256 wide.
    if (texture && !hadPicture && rect_.empty()) {
        setTextureRect(wholeTexture(texture));
    } else {
        updateTexCoords();
    }
}

// Runs after each change of texture_. A blend chosen through setBlendFunc() survives, but the RGB
// scaling follows the new texture and overwrites what setOpacityModifyRGB() set.
void Sprite::updateBlendFromTexture() {
    if (!texture_) return;
    bool premultiplied = texture_->hasPremultipliedAlpha();
    opacityModifyRGB_ = premultiplied;
    if (!blendSet_) blend_ = premultiplied ? BlendFunc::ALPHA_PREMULTIPLIED : BlendFunc::ALPHA_NON_PREMULTIPLIED;
}

void Sprite::setTextureRect(const Rect& rect) {
    setTextureRect(rect, false, rect.size);
}

void Sprite::setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize) {
    rect_ = rect;
    rectRotated_ = rotated;
    // The base version is called so that the vertices are built once, below, and not also by this
    // class's override.
    Node::setContentSize(untrimmedSize);
    updateVertices();
    updateTexCoords();
}

// The region keeps its pixel size and is only centred again in the new content size, not
// stretched. Texture coordinates do not depend on the content size, so they stay.
void Sprite::setContentSize(const Size& size) {
    Node::setContentSize(size);
    updateVertices();
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    if (!frame) return;
    // Must come before setTextureRect(), whose updateVertices() reads the offset.
    frameOffset_ = frame->getOffset();
    if (frame->getTexture() != texture_) {
        texture_ = frame->getTexture();
        updateBlendFromTexture();
    }
    setTextureRect(frame->getRect(), frame->isRotated(), frame->getOriginalSize());
}

void Sprite::setSpriteFrame(const std::string& name) {
    setSpriteFrame(SpriteFrameCache::getInstance()->getSpriteFrameByName(name));
}

SpriteFrame* Sprite::getSpriteFrame() const {
    if (!texture_) return nullptr;
    return SpriteFrame::createWithTexture(texture_, rect_, rectRotated_, frameOffset_, getContentSize());
}

void Sprite::setFlippedX(bool flipped) {
    if (flipped == flippedX_) return;
    flippedX_ = flipped;
    updateVertices();
    updateTexCoords();
}

void Sprite::setFlippedY(bool flipped) {
    if (flipped == flippedY_) return;
    flippedY_ = flipped;
    updateVertices();
    updateTexCoords();
}

void Sprite::setBlendFunc(const BlendFunc& blend) {
    blend_ = blend;
    blendSet_ = true;
}

// Centres the trimmed region in the untrimmed content, then moves it by the frame's offset. With
// content 100 x 100, region 60 x 40 and offset (5, -10), x = 5 + 20 = 25 and y = -10 + 30 = 20. A
// flip on X negates the offset and gives x = 15, so the side margins of 25 and 15 change places.
void Sprite::updateVertices() {
    const Size& content = getContentSize();
    Vec2 offset = frameOffset_;
    if (flippedX_) offset.x = -offset.x;
    if (flippedY_) offset.y = -offset.y;
    float x = offset.x + (content.width - rect_.size.width) * 0.5f;
    float y = offset.y + (content.height - rect_.size.height) * 0.5f;
    vertexRect_ = {x, y, rect_.size.width, rect_.size.height};
    quad_.topLeft.position = {vertexRect_.getMinX(), vertexRect_.getMaxY()};
    quad_.bottomLeft.position = {vertexRect_.getMinX(), vertexRect_.getMinY()};
    quad_.topRight.position = {vertexRect_.getMaxX(), vertexRect_.getMaxY()};
    quad_.bottomRight.position = {vertexRect_.getMaxX(), vertexRect_.getMinY()};
}

void Sprite::updateTexCoords() {
    // Avoids a division by zero for a texture that has no pixels yet; the old coordinates stay.
    if (!texture_ || texture_->getPixelsWide() == 0 || texture_->getPixelsHigh() == 0) return;
    auto wide = static_cast<float>(texture_->getPixelsWide());
    auto high = static_cast<float>(texture_->getPixelsHigh());
    // A rotated region lies in the atlas turned a quarter clockwise: its width runs down the atlas.
    Size extent = rectRotated_ ? Size{rect_.size.height, rect_.size.width} : rect_.size;
    float left = rect_.origin.x / wide, right = (rect_.origin.x + extent.width) / wide;
    float top = rect_.origin.y / high, bottom = (rect_.origin.y + extent.height) / high;
    if (!rectRotated_) {
        if (flippedX_) std::swap(left, right);
        if (flippedY_) std::swap(top, bottom);
        quad_.topLeft.texCoord = {left, top};
        quad_.bottomLeft.texCoord = {left, bottom};
        quad_.topRight.texCoord = {right, top};
        quad_.bottomRight.texCoord = {right, bottom};
    } else {
        // The picture's X axis runs down the atlas here, so a flip on X swaps top and bottom. A 30
        // x 40 region at (10, 20) covers x 10 to 50 and y 20 to 50 in the atlas, and the picture's
        // top left corner samples (50, 20), before the division by the texture's size.
        if (flippedX_) std::swap(top, bottom);
        if (flippedY_) std::swap(left, right);
        quad_.topLeft.texCoord = {right, top};
        quad_.bottomLeft.texCoord = {left, top};
        quad_.topRight.texCoord = {right, bottom};
        quad_.bottomRight.texCoord = {left, bottom};
    }
}

void Sprite::updateColors() {
    const Color3B& color = getDisplayedColor();
    uint8_t opacity = getDisplayedOpacity();
    Color4B c{color, opacity};
    if (opacityModifyRGB_) {
        // Integer arithmetic that rounds down: a channel of 200 at opacity 128 becomes 25600 / 255
        // = 100. The product is an int, so it does not overflow a byte.
        c.r = static_cast<uint8_t>(c.r * opacity / 255);
        c.g = static_cast<uint8_t>(c.g * opacity / 255);
        c.b = static_cast<uint8_t>(c.b * opacity / 255);
    }
    quad_.topLeft.color = quad_.bottomLeft.color = quad_.topRight.color = quad_.bottomRight.color = c;
}

void Sprite::draw(Renderer& renderer, const AffineTransform& transform, uint32_t flags) {
    if (!texture_ || vertexRect_.empty()) return;
    if (renderer.isCulled(transform.apply(vertexRect_))) return;
    if (renderer.drawsNothing(*texture_, getGLProgramState(), blend_)) return;
    // Left until the sprite is known to be drawn, so the quad keeps older colours while it is
    // culled.
    updateColors();
    // An opaque picture drawn whole over what is under it needs no blending, which a software GL pays for a pixel.
    bool covers = blend_ == BlendFunc::ALPHA_PREMULTIPLIED && texture_->isOpaque() && getDisplayedOpacity() == 255;
    renderer.addQuad(texture_->getName(), getGLProgramState(), covers ? BlendFunc::DISABLE : blend_, quad_, transform,
                     getGlobalZOrder());
}

}  // namespace engine
