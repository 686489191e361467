/*
 * Checks how pictures are decoded, saved and refused, using real PNG and JPEG bytes. Tests write
 * files into the fixture's folder, or build and cut bytes by hand, then load them and compare
 * pixels, flags and lengths. Decoding gives premultiplied RGBA of four bytes a pixel, while raw
 * data stays as it was handed in; the expected numbers follow from that difference.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include <fstream>
#include <future>

#include "engine/core/FileUtils.h"
#include "engine/graphics/GraphicsTest.h"
#include "engine/graphics/Image.h"

using namespace engine;
using engine::testing::GraphicsTest;

namespace {
class ImageTest : public GraphicsTest {
protected:
    // A refused file becomes null, so a test can check the pointer alone.
    Ptr<Image> load(const std::string& name) {
        Ptr<Image> image = Image::create();
        return image->initWithImageFile(name) ? image : nullptr;
    }

    std::vector<uint8_t> bytesOf(const std::string& name) { return FileUtils::getInstance()->getDataFromFile(name); }

    void writeBytes(const std::string& name, const std::vector<uint8_t>& bytes) {
        // Binary mode keeps the bytes as they are. The temporary stream closes at the end of the
        // statement, so the file is complete before anyone reads it.
        std::ofstream(folder() + name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
};

// A black PNG of one bit a pixel: a few kilobytes, whatever size it says.
std::vector<uint8_t> blackPng(uint32_t width, uint32_t height) {
    std::vector<uint8_t> file{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    auto number = [](std::vector<uint8_t>& out, uint32_t n) {
        // PNG numbers are big-endian: 16385 goes out as 00 00 40 01.
        for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(n >> shift));
    };
    // A chunk is length, type, body and checksum. The length counts the body alone, while the
    // checksum covers type and body, which is why those two are joined first.
    auto chunk = [&](const char* type, const std::vector<uint8_t>& body) {
        number(file, static_cast<uint32_t>(body.size()));
        std::vector<uint8_t> typed(type, type + 4);
        typed.insert(typed.end(), body.begin(), body.end());
        file.insert(file.end(), typed.begin(), typed.end());
        number(file, static_cast<uint32_t>(crc32(0, typed.data(), static_cast<uInt>(typed.size()))));
    };
    std::vector<uint8_t> header;
    number(header, width);
    number(header, height);
    header.insert(header.end(), {1, 0, 0, 0, 0});  // 1 bit, grey, deflate, no filter change, not interlaced
    chunk("IHDR", header);
    // Each row is one filter byte, 0 for none, and then eight pixels to a byte, rounded up: a
    // width of 16385 takes 1 + 2049 bytes. Zero bits are black. Widening the height first keeps
    // the product out of 32 bits.
    std::vector<uint8_t> rows(static_cast<std::size_t>(height) * (1 + (width + 7) / 8), 0);
    // `packed` goes into compress as the room available and comes back as the length used, so the
    // buffer is cut to it before it becomes a chunk.
    uLongf packed = compressBound(static_cast<uLong>(rows.size()));
    std::vector<uint8_t> data(packed);
    EXPECT_EQ(compress(data.data(), &packed, rows.data(), static_cast<uLong>(rows.size())), Z_OK);
    data.resize(packed);
    chunk("IDAT", data);
    chunk("IEND", {});
    return file;
}

// Top row: opaque red, half-transparent white; bottom row: transparent green, quarter-opaque blue.
Color4B sample(int x, int y) {
    static const Color4B pixels[2][2] = {{{255, 0, 0, 255}, {255, 255, 255, 128}}, {{0, 255, 0, 0}, {0, 0, 255, 64}}};
    // The table is written row by row, so y is the first index.
    return pixels[y][x];
}
}  // namespace

TEST_F(ImageTest, PngDecodesPremultipliedWithRowZeroOnTop) {
    writePicture("sample.png", 2, 2, sample);
    Ptr<Image> image = load("sample.png");
    ASSERT_TRUE(image);
    EXPECT_EQ(image->getWidth(), 2);
    EXPECT_EQ(image->getHeight(), 2);
    // 2 x 2 pixels of 4 bytes.
    EXPECT_EQ(image->getDataLen(), 16u);
    EXPECT_TRUE(image->hasAlpha());
    EXPECT_TRUE(image->isPremultipliedAlpha());
    EXPECT_EQ(image->getFileType(), Image::Format::PNG);
    EXPECT_EQ(image->getPixel(0, 0), (Color4B{255, 0, 0, 255}));
    // Each colour is scaled by alpha / 255: white at 128 becomes 128, blue at 64 becomes 64, and
    // green at alpha 0 loses its colour altogether.
    EXPECT_EQ(image->getPixel(1, 0), (Color4B{128, 128, 128, 128}));
    EXPECT_EQ(image->getPixel(0, 1), (Color4B{0, 0, 0, 0}));
    EXPECT_EQ(image->getPixel(1, 1), (Color4B{0, 0, 64, 64}));
    EXPECT_EQ(image->getPixel(2, 0), (Color4B{0, 0, 0, 0})) << "outside reads as transparent";
}

TEST_F(ImageTest, SavingAndLoadingAgainGivesTheSameBytes) {
    // x * 16 + y gives each of the 256 pixels a different alpha, 0 to 255, so the way to straight
    // colours and back is tried at every alpha.
    writePicture("ramp.png", 16, 16, [](int x, int y) {
        return Color4B{static_cast<uint8_t>(x * 17), static_cast<uint8_t>(255 - y * 13), 77,
                       static_cast<uint8_t>((x * 16 + y) % 256)};
    });
    Ptr<Image> first = load("ramp.png");
    ASSERT_TRUE(first);
    ASSERT_TRUE(first->saveToFile(folder() + "again.png", false));
    Ptr<Image> second = load("again.png");
    ASSERT_TRUE(second);
    ASSERT_EQ(second->getDataLen(), first->getDataLen());
    // Compared with the first load, not with the ramp: premultiplying has already rounded the
    // ramp's colours, and what counts is that another round changes nothing more.
    EXPECT_TRUE(std::equal(first->getData(), first->getData() + first->getDataLen(), second->getData()));
}

TEST_F(ImageTest, RgbSavesDropAlphaAndLoadOpaque) {
    writePicture("sample.png", 2, 2, sample);
    Ptr<Image> image = load("sample.png");
    ASSERT_TRUE(image);
    for (const char* name : {"photo.jpg", "flat.png"}) {
        SCOPED_TRACE(name);
        // `true` drops the alpha channel. The premultiplied 128 of the top right pixel is then
        // stored as an opaque 128, not turned back into 255.
        ASSERT_TRUE(image->saveToFile(folder() + name, true));
        Ptr<Image> flat = load(name);
        ASSERT_TRUE(flat);
        EXPECT_FALSE(flat->hasAlpha());
        EXPECT_EQ(flat->getFileType(), std::string(name).ends_with(".jpg") ? Image::Format::JPEG : Image::Format::PNG);
        // A JPEG of four pixels smears them a little; the PNG keeps them: colours as they look over black.
        int tolerance = flat->getFileType() == Image::Format::JPEG ? 40 : 0;
        Color4B topRight = flat->getPixel(1, 0);
        EXPECT_NEAR(topRight.g, 128, tolerance);
        EXPECT_EQ(topRight.a, 255);
        EXPECT_EQ(flat->getPixel(0, 1).a, 255);
    }
    EXPECT_FALSE(FileUtils::getInstance()->isFileExist("photo.jpg.part"));
}

TEST_F(ImageTest, DamagedOrMissingFilesFailQuietly) {
    writePicture("good.png", 8, 8, [](int x, int y) { return Color4B{10, 20, 30, 255}; });
    ASSERT_TRUE(load("good.png")->saveToFile(folder() + "good.jpg"));
    std::vector<uint8_t> png = bytesOf("good.png"), jpeg = bytesOf("good.jpg");
    // The halves still begin like real pictures, so decoding has to fail partway through; the text
    // and the empty file fail at the start.
    writeBytes("cut.png", {png.begin(), png.begin() + static_cast<long>(png.size() / 2)});
    writeBytes("cut.jpg", {jpeg.begin(), jpeg.begin() + static_cast<long>(jpeg.size() / 2)});
    writeBytes("text.png", {'h', 'e', 'l', 'l', 'o'});
    writeBytes("empty.png", {});
    for (const char* name : {"cut.png", "cut.jpg", "text.png", "empty.png", "missing.png"}) {
        EXPECT_FALSE(load(name)) << name;
    }
    // front() is evaluated only if the check fails, that is, when there is a line to show.
    EXPECT_TRUE(warnings().empty()) << warnings().front();
}

// A short file must not make the decoder ask for more than a screen's worth of pixels many times over.
TEST_F(ImageTest, PicturesBeyondTheLargestSizeAreRefusedFromTheirHeader) {
    struct Case {
        uint32_t width, height;
        bool decodes;
    };
    // 16384 is the longest side taken, and one more is refused in either direction. 4096 x 4097
    // has short sides but 16,781,312 pixels, 4096 more than 4096 x 4096, so the area must be
    // limited too.
    for (Case c : {Case{16384, 2, true}, Case{16385, 1, false}, Case{2, 16385, false}, Case{4096, 4097, false}}) {
        std::vector<uint8_t> png = blackPng(c.width, c.height);
        Ptr<Image> image = Image::create();
        EXPECT_EQ(image->initWithImageData(png.data(), png.size()), c.decodes) << c.width << " x " << c.height;
        if (c.decodes) {
            // Grey without an alpha channel decodes as opaque.
            EXPECT_EQ(image->getPixel(0, 0), (Color4B{0, 0, 0, 255}));
        }
    }
}

// A worker that decodes a page puts its pixels into memory the engine thread made ready, so that the worker's own
// heap never holds a picture.
TEST_F(ImageTest, DecodedPixelsFillTheRoomGivenWhenItIsLargeEnough) {
    writePicture("sample.png", 2, 2, sample);
    ASSERT_TRUE(load("sample.png")->saveToFile(folder() + "sample.jpg"));
    for (const char* name : {"sample.png", "sample.jpg"}) {
        // The picture needs 2 x 2 x 4 = 16 bytes: the first room just holds it, the second is too
        // small and the decoder has to find other memory.
        for (std::size_t room : {16, 4}) {
            SCOPED_TRACE(std::string(name) + " in " + std::to_string(room) + " bytes");
            std::vector<uint8_t> pixels;
            pixels.reserve(room);
            // Taken before the move, which hands the buffer over without changing its address. An
            // equal address afterwards shows that the pixels were written into this very memory.
            const uint8_t* given = pixels.data();
            std::vector<uint8_t> bytes = bytesOf(name);
            Ptr<Image> image =
                std::async(std::launch::async, [&] { return Image::decode(bytes, std::move(pixels)); }).get();
            ASSERT_TRUE(image);
            EXPECT_EQ(image->getDataLen(), 16u);
            EXPECT_EQ(image->getPixel(0, 0).a, 255);
            EXPECT_EQ(image->getData() == given, room == 16);
        }
    }
}

TEST_F(ImageTest, RawDataIsKeptUntouched) {
    // 200 over an alpha of 10 cannot be a premultiplied colour, so a conversion either way would
    // show in the bytes.
    const uint8_t bytes[8] = {200, 100, 50, 10, 1, 2, 3, 4};
    Ptr<Image> image = Image::create();
    ASSERT_TRUE(image->initWithRawData(bytes, sizeof bytes, 2, 1));
    EXPECT_FALSE(image->isPremultipliedAlpha());
    EXPECT_TRUE(std::equal(bytes, bytes + 8, image->getData()));
    // 3 x 1 pixels need 12 bytes and only 8 are given.
    EXPECT_FALSE(Image::create()->initWithRawData(bytes, sizeof bytes, 3, 1)) << "length does not match";
}
