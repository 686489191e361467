/*
 * Reads and writes PNG in memory through libpng's simplified API, which reports errors by return
 * value, so no jump handling is needed here. Decoded pixels are RGBA with straight alpha, whatever
 * layout the file uses.
 */
#include "engine/graphics/PngCodec.h"

#include <png.h>

#include <cstring>

#include "engine/graphics/PictureSize.h"

namespace engine {

namespace {
constexpr uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
}  // namespace

bool PngCodec::isPng(const uint8_t* data, std::size_t length) {
    return length >= sizeof(kSignature) && std::memcmp(data, kSignature, sizeof(kSignature)) == 0;
}

bool PngCodec::decode(const uint8_t* data, std::size_t length, std::vector<uint8_t>& rgba, int& width, int& height,
                      bool& hasAlpha) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, data, length)) return false;
    // The header has been read but no pixel memory has been asked for yet, so an oversized picture
    // is refused before the resize.
    if (!isDecodableSize(image.width, image.height)) {
        png_image_free(&image);
        return false;
    }
    // Must be read before the next line replaces the file's own format with the one wanted for
    // output.
    hasAlpha = (image.format & PNG_FORMAT_FLAG_ALPHA) != 0;
    image.format = PNG_FORMAT_RGBA;
    rgba.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr)) {
        png_image_free(&image);
        return false;
    }
    width = static_cast<int>(image.width);
    height = static_cast<int>(image.height);
    return true;
}

bool PngCodec::encode(const uint8_t* pixels, int width, int height, int channels, std::vector<uint8_t>& file) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = channels == 4 ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
    png_alloc_size_t size = 0;
    // This first pass only works out the size; the second writes the bytes, and the last resize
    // trims the vector to the count actually written.
    if (!png_image_write_get_memory_size(image, size, 0, pixels, 0, nullptr)) return false;
    file.resize(size);
    if (!png_image_write_to_memory(&image, file.data(), &size, 0, pixels, 0, nullptr)) return false;
    file.resize(size);
    return true;
}

}  // namespace engine
