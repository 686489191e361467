/*
 * Turns PNG, JPEG or raw RGBA bytes into the pixel buffer of an Image, and writes that buffer back
 * out as a file. Every decode goes through decodeInto, which picks the codec by the leading bytes
 * and not by the file name, and ends in setPixels, which replaces all the picture's fields
 * together. Saving goes the other way and picks the codec by the extension. Straight PNG colours
 * are premultiplied on the way in and divided out again only when saved with alpha.
 */
#include "engine/graphics/Image.h"

#include <algorithm>
#include <cctype>

#include "engine/core/FileUtils.h"
#include "engine/core/Log.h"
#include "engine/graphics/JpegCodec.h"
#include "engine/graphics/PngCodec.h"

namespace engine {

namespace {
// Adding 127 before dividing rounds to the nearest value: channel 3 at alpha 128 is 511 / 255 = 2,
// where plain truncation would give 1.
uint8_t premultiply(uint8_t channel, uint8_t alpha) {
    return static_cast<uint8_t>((channel * alpha + 127) / 255);
}

// Alpha 0 would divide by zero, and its colour is lost anyway. The result can differ from the
// colour first premultiplied, yet premultiplies to the same byte: 200 at alpha 128 is stored as
// 100, comes back as 199, and 199 gives 100 again. The cap at 255 is for channels larger than
// their alpha, which raw data may hold.
uint8_t unpremultiply(uint8_t channel, uint8_t alpha) {
    if (alpha == 0) return 0;
    return static_cast<uint8_t>(std::min(255, (channel * 255 + alpha / 2) / alpha));
}

void premultiplyAll(std::vector<uint8_t>& rgba) {
    for (std::size_t i = 0; i + 3 < rgba.size(); i += 4) {
        uint8_t alpha = rgba[i + 3];
        if (alpha == 255) continue;
        rgba[i] = premultiply(rgba[i], alpha);
        rgba[i + 1] = premultiply(rgba[i + 1], alpha);
        rgba[i + 2] = premultiply(rgba[i + 2], alpha);
    }
}

bool isJpegName(const std::string& path) {
    // The last dot of the whole path is taken, so a dot in a folder name can yield an "extension"
    // with a slash in it, which matches neither name.
    auto dot = path.find_last_of('.');
    if (dot == std::string::npos) return false;
    std::string extension = path.substr(dot + 1);
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension == "jpg" || extension == "jpeg";
}

std::vector<uint8_t> dropAlpha(const std::vector<uint8_t>& rgba) {
    std::vector<uint8_t> rgb(rgba.size() / 4 * 3);
    for (std::size_t i = 0, j = 0; i + 3 < rgba.size(); i += 4, j += 3) {
        rgb[j] = rgba[i];
        rgb[j + 1] = rgba[i + 1];
        rgb[j + 2] = rgba[i + 2];
    }
    return rgb;
}
}  // namespace

Ptr<Image> Image::load(const std::string& path) {
    Ptr<Image> image(new Image());
    image->release();  // the Ptr's reference is the only one
    if (!image->initWithImageFile(path)) return nullptr;
    return image;
}

Ptr<Image> Image::decode(const std::vector<uint8_t>& bytes, std::vector<uint8_t> room) {
    Ptr<Image> image(new Image());
    image->release();  // the Ptr's reference is the only one
    if (!image->decodeInto(std::move(room), bytes.data(), bytes.size())) return nullptr;
    return image;
}

bool Image::initWithImageFile(const std::string& path) {
    std::vector<uint8_t> bytes = FileUtils::getInstance()->getDataFromFile(path);
    // Missing and empty files leave without a log line; only bytes that were read but do not
    // decode are logged.
    if (bytes.empty()) return false;
    if (!initWithImageData(bytes.data(), bytes.size())) {
        ENGINE_LOG("not a picture, or a damaged one: %s", path.c_str());
        return false;
    }
    return true;
}

bool Image::initWithImageData(const uint8_t* data, std::size_t length) {
    return decodeInto({}, data, length);
}

// Works on its own vector and hands it over only at the end, so a failed decode leaves the pixels
// and fields the Image already had.
bool Image::decodeInto(std::vector<uint8_t> rgba, const uint8_t* data, std::size_t length) {
    if (!data || length == 0) return false;
    int width = 0, height = 0;
    bool alpha = false;
    if (PngCodec::isPng(data, length)) {
        if (!PngCodec::decode(data, length, rgba, width, height, alpha)) return false;
        // The PNG codec delivers straight alpha, so this must run before setPixels marks the
        // picture as premultiplied. JPEG pixels are all opaque and need no such pass.
        premultiplyAll(rgba);
        return setPixels(std::move(rgba), width, height, Format::PNG, alpha);
    }
    if (JpegCodec::isJpeg(data, length)) {
        if (!JpegCodec::decode(data, length, rgba, width, height)) return false;
        return setPixels(std::move(rgba), width, height, Format::JPEG, false);
    }
    return false;
}

bool Image::initWithRawData(const uint8_t* data, std::size_t length, int width, int height, int bitsPerComponent,
                            bool premultiplied) {
    if (!data || width <= 0 || height <= 0 || bitsPerComponent != 8) return false;
    // The cast comes first so that the product is computed as size_t and not as int. The length
    // must match exactly: a 2 x 2 picture takes 16 bytes.
    if (length != static_cast<std::size_t>(width) * height * 4) return false;
    if (!setPixels(std::vector<uint8_t>(data, data + length), width, height, Format::RAW, true)) return false;
    // Has to follow setPixels, which sets this flag to false for RAW.
    premultiplied_ = premultiplied;
    return true;
}

bool Image::setPixels(std::vector<uint8_t> rgba, int width, int height, Format format, bool hasAlpha) {
    data_ = std::move(rgba);
    width_ = width;
    height_ = height;
    format_ = format;
    hasAlpha_ = hasAlpha;
    premultiplied_ = format != Format::RAW;
    return true;
}

Color4B Image::getPixel(int x, int y) const {
    // An Image without pixels has width and height 0, so this test also keeps the read below off
    // an empty buffer.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {0, 0, 0, 0};
    const uint8_t* p = data_.data() + (static_cast<std::size_t>(y) * width_ + x) * 4;
    return {p[0], p[1], p[2], p[3]};
}

std::vector<uint8_t> Image::straightPixels() const {
    std::vector<uint8_t> rgba = data_;
    if (!premultiplied_) return rgba;
    for (std::size_t i = 0; i + 3 < rgba.size(); i += 4) {
        uint8_t alpha = rgba[i + 3];
        if (alpha == 255) continue;
        rgba[i] = unpremultiply(rgba[i], alpha);
        rgba[i + 1] = unpremultiply(rgba[i + 1], alpha);
        rgba[i + 2] = unpremultiply(rgba[i + 2], alpha);
    }
    return rgba;
}

bool Image::saveToFile(const std::string& path, bool isToRGB) const {
    if (data_.empty() || path.empty()) return false;
    std::vector<uint8_t> file;
    bool encoded = false;
    // Without alpha the premultiplied colours are kept as they are: the picture as it looks over black.
    if (isJpegName(path)) {
        // The temporary vector lives until the end of the full statement, so its pointer stays
        // valid throughout the encode call.
        encoded = JpegCodec::encode(dropAlpha(data_).data(), width_, height_, file);
    } else if (isToRGB) {
        encoded = PngCodec::encode(dropAlpha(data_).data(), width_, height_, 3, file);
    } else {
        encoded = PngCodec::encode(straightPixels().data(), width_, height_, 4, file);
    }
    // The file is written only after encoding has succeeded, so a failed encode never reaches the
    // path.
    if (!encoded || !FileUtils::getInstance()->writeFileAtomically(path, file.data(), file.size())) {
        ENGINE_WARN("cannot save the picture %s", path.c_str());
        return false;
    }
    return true;
}

}  // namespace engine
