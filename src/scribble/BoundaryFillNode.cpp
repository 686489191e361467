/*
 * Keeps a drawing twice, as bytes in pixels_ and as the texture lineArt_ shows. fill() and the
 * setters change only the bytes; updateImage() then sends the whole buffer to the texture, so
 * several changes can share one upload. World points are turned into columns and rows counted from
 * the top.
 */
#include "scribble/BoundaryFillNode.h"

#include <new>

#include "engine/core/Log.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture2D.h"

namespace scribble {

BoundaryFillNode::BoundaryFillNode() = default;

BoundaryFillNode* BoundaryFillNode::create(const std::string& path) {
    return adopt(new (std::nothrow) BoundaryFillNode(), path);
}

BoundaryFillNode::~BoundaryFillNode() = default;

bool BoundaryFillNode::init(const std::string& path) {
    if (!Node::init()) return false;
    engine::Ptr<engine::Image> image = engine::Image::load(path);
    if (!image) {
        ENGINE_WARN("line drawing %s does not load", path.c_str());
        return false;
    }
    pixels_ = PixelGrid(image->getWidth(), image->getHeight(), image->getData(), image->getDataLen());
    // A texture of its own: updateImage() rewrites it, and a cached one would change every sprite of the file.
    engine::Ptr<engine::Texture2D> texture = engine::Texture2D::createHeld(image.get());
    if (pixels_.empty() || !texture) return false;
    lineArt_ = engine::Sprite::createWithTexture(texture.get());
    addChild(lineArt_);
    engine::Size size = lineArt_->getContentSize();
    setContentSize(size);
    lineArt_->setPosition(size.width / 2, size.height / 2);
    ENGINE_LOG("Size %f %f %s", static_cast<double>(size.width), static_cast<double>(size.height), path.c_str());
    return true;
}

engine::Size BoundaryFillNode::getSize() const {
    return lineArt_ ? lineArt_->getContentSize() : engine::Size{};
}

void BoundaryFillNode::fill(engine::Color4B colour, engine::Vec2 worldPoint) {
    engine::Vec2 q = convertToNodeSpace(worldPoint);
    // Node space counts up from the bottom and the grid's rows down from the top: in a picture 100
    // high, y 30 becomes row 70.
    float fromTop = getSize().height - q.y;
    // Tested before the cast, since -0.5 would be cut to 0 and paint from the edge pixel. Points
    // beyond the far edges are left to the grid.
    if (q.x < 0 || fromTop < 0) return;
    pixels_.scanLineSeedFill(static_cast<int>(q.x), static_cast<int>(fromTop), colour, PixelGrid::kLineColour);
}

void BoundaryFillNode::updateImage() {
    if (!lineArt_ || !lineArt_->getTexture() || pixels_.empty()) return;
    lineArt_->getTexture()->updateWithData(pixels_.bytes(), 0, 0, pixels_.width(), pixels_.height());
}

}  // namespace scribble
