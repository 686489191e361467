#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Ptr.h"

namespace engine {

// A picture in memory: RGBA8888, row 0 on top. Decoded files are premultiplied, the same bytes a texture of
// the file gets; raw data is kept exactly as given.
class Image : public Ref {
public:
    enum class Format { PNG, JPEG, RAW, UNKNOWN };

    ENGINE_CREATE_FUNC(Image)
    bool init() { return true; }
    // Decoded and held only by the caller (not in the autorelease pool): the bytes go as soon as it lets go.
    static Ptr<Image> load(const std::string& path);
    // The same from a file's bytes, null when they are no picture. It touches nothing but the bytes and the new
    // picture, so that a worker thread may decode. The pixels go into `room` when it has room enough for them: the
    // thread that made it ready owns that memory, and the worker allocates no picture of its own.
    static Ptr<Image> decode(const std::vector<uint8_t>& bytes, std::vector<uint8_t> room = {});

    // A file that is missing, truncated or not a picture fails quietly: the game probes for files that way.
    bool initWithImageFile(const std::string& path);
    bool initWithImageData(const uint8_t* data, std::size_t length);
    // RGBA, 8 bits a channel, `length` = width * height * 4.
    bool initWithRawData(const uint8_t* data, std::size_t length, int width, int height, int bitsPerComponent = 8,
                         bool premultiplied = false);

    const uint8_t* getData() const { return data_.data(); }
    uint8_t* getData() { return data_.data(); }
    std::size_t getDataLen() const { return data_.size(); }
    int getWidth() const { return width_; }
    int getHeight() const { return height_; }
    int getBitsPerPixel() const { return 32; }
    bool hasAlpha() const { return hasAlpha_; }
    bool isPremultipliedAlpha() const { return premultiplied_; }
    Format getFileType() const { return format_; }
    // (0, 0) is the top-left pixel; outside the picture reads as transparent black.
    Color4B getPixel(int x, int y) const;

    // PNG or JPEG by the extension (".jpg"/".jpeg", anything else is PNG). JPEG and `isToRGB` drop alpha and
    // keep the colours as they look over black. With alpha, premultiplied pictures are un-premultiplied, so that
    // saving and loading again gives the same bytes. Written to a temporary name and renamed.
    bool saveToFile(const std::string& path, bool isToRGB = true) const;

protected:
    Image() = default;

private:
    bool decodeInto(std::vector<uint8_t> rgba, const uint8_t* data, std::size_t length);
    bool setPixels(std::vector<uint8_t> rgba, int width, int height, Format format, bool hasAlpha);
    std::vector<uint8_t> straightPixels() const;

    std::vector<uint8_t> data_;
    int width_ = 0;
    int height_ = 0;
    bool hasAlpha_ = false;
    bool premultiplied_ = false;
    Format format_ = Format::UNKNOWN;
};

}  // namespace engine
