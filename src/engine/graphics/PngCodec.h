#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

// PNG to and from straight (not premultiplied) RGBA8888 rows, top row first.
class PngCodec {
public:
    static bool isPng(const uint8_t* data, std::size_t length);
    static bool decode(const uint8_t* data, std::size_t length, std::vector<uint8_t>& rgba, int& width, int& height,
                       bool& hasAlpha);
    // `channels` is 3 (RGB) or 4 (RGBA); `pixels` has that many bytes a pixel.
    static bool encode(const uint8_t* pixels, int width, int height, int channels, std::vector<uint8_t>& file);
};

}  // namespace engine
