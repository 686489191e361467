#pragma once

#include <cstdint>

namespace engine {

// The sizes the codecs decode: larger than any picture of the game or any screen it saves, and small enough that
// a damaged header cannot make a short file ask for more than 64 MiB. Checked on the header, before decoding.
constexpr uint64_t kLargestPictureSide = 16384;
constexpr uint64_t kMostPicturePixels = 4096 * 4096;

constexpr bool isDecodableSize(uint64_t width, uint64_t height) {
    return width > 0 && height > 0 && width <= kLargestPictureSide && height <= kLargestPictureSide &&
           width * height <= kMostPicturePixels;
}

}  // namespace engine
