/*
 * Maps a point in a sprite's space to a pixel of a decoded image and tells whether its alpha
 * exceeds a limit.
 */
#include "widgets/sprites/PixelHit.h"

#include "engine/graphics/Image.h"

namespace widgets {

bool PixelHit::isOpaqueAt(const engine::Image* image, const engine::Size& contentSize, engine::Vec2 point,
                          uint8_t alphaLimit) {
    if (!image) return false;
    float column = point.x;
    // With a height of 100, y 30 reads row 70.
    float row = contentSize.height - point.y;
    // Tested before the casts, as converting a negative float to unsigned is undefined.
    if (column < 0 || row < 0) return false;
    auto x = static_cast<unsigned>(column);
    auto y = static_cast<unsigned>(row);
    if (x >= static_cast<unsigned>(image->getWidth()) || y >= static_cast<unsigned>(image->getHeight())) return false;
    if (!image->hasAlpha()) return true;
    return image->getPixel(static_cast<int>(x), static_cast<int>(y)).a > alphaLimit;
}

}  // namespace widgets
