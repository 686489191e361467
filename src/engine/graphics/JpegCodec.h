#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

// JPEG to RGBA8888 rows (alpha 255), top row first, and RGB rows to JPEG.
class JpegCodec {
public:
    static bool isJpeg(const uint8_t* data, std::size_t length);
    // A file with damaged or missing data fails, rather than giving the grey the library fills in.
    static bool decode(const uint8_t* data, std::size_t length, std::vector<uint8_t>& rgba, int& width, int& height);
    static bool encode(const uint8_t* rgb, int width, int height, std::vector<uint8_t>& file);
};

}  // namespace engine
