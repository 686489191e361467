/*
 * Blends the two colours into a picture one pixel wide and 64 rows high, and stretches a sprite of
 * it over the visible area.
 */
#include "Backdrop.h"

#include <cstdint>
#include <vector>

#include "engine/core/Ptr.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture2D.h"
#include "engine/scene/Director.h"

namespace lab {

namespace {
// A column this tall, stretched with linear sampling, shows no steps.
constexpr int kRows = 64;

// Works in floats so that a channel can fall as well as rise; the cast drops the fraction.
uint8_t mix(uint8_t from, uint8_t to, float t) {
    return static_cast<uint8_t>(static_cast<float>(from) + (static_cast<float>(to) - static_cast<float>(from)) * t);
}
}  // namespace

engine::Node* makeBackdrop(engine::Color3B top, engine::Color3B bottom) {
    std::vector<uint8_t> pixels;
    for (int row = 0; row < kRows; ++row) {
        // Dividing by 63 makes the last row exactly the bottom colour. From 100 to 200, row 21 has
        // t = 1/3 and gives 133.
        float t = static_cast<float>(row) / (kRows - 1);
        pixels.insert(pixels.end(), {mix(top.r, bottom.r, t), mix(top.g, bottom.g, t), mix(top.b, bottom.b, t), 255});
    }
    engine::Ptr<engine::Image> image = engine::Image::create();
    engine::Texture2D* texture = engine::Texture2D::create();
    if (!image->initWithRawData(pixels.data(), pixels.size(), 1, kRows) || !texture->initWithImage(image)) {
        // An empty node instead of null, so a caller can add the result unchecked.
        return engine::Node::create();
    }
    engine::Sprite* sprite = engine::Sprite::createWithTexture(texture);
    engine::Director* director = engine::Director::getInstance();
    engine::Size visible = director->getVisibleSize();
    engine::Vec2 origin = director->getVisibleOrigin();
    // The texture is 1 x 64, so a visible area of 640 x 960 needs scales of 640 and 15.
    sprite->setScale(visible.width, visible.height / kRows);
    sprite->setPosition(origin.x + visible.width / 2, origin.y + visible.height / 2);
    return sprite;
}

}  // namespace lab
