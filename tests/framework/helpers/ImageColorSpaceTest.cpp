/*
 * Checks recolouring by hue, saturation and brightness on pictures of one to four pixels. The
 * table of cases gives a colour, the three changes and the exact colour expected, and the
 * parameterised test runs once for each entry. The remaining tests cover what a single pixel
 * cannot show: an unchanged request, unusable input, and pixels keeping their places.
 */
#include "framework/helpers/ImageColorSpace.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Ptr.h"
#include "engine/graphics/Image.h"
#include "support/LogCapture.h"

using engine::Color4B;
using engine::Image;
using engine::Ptr;
using framework::ImageColorSpace;

namespace {

// Uses EXPECT because gtest's ASSERT macros return without a value and so do not compile in a
// function that returns one.
Ptr<Image> onePixel(Color4B colour) {
    std::vector<uint8_t> bytes{colour.r, colour.g, colour.b, colour.a};
    Ptr<Image> image = Image::create();
    EXPECT_TRUE(image->initWithRawData(bytes.data(), bytes.size(), 1, 1));
    return image;
}

struct Recolouring {
    const char* what;
    Color4B from;
    int hue, saturation, brightness;
    Color4B to;
};

// gtest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Recolouring. Failures then show the description instead of raw bytes.
void PrintTo(const Recolouring& c, std::ostream* os) {
    *os << c.what;
}

class ImageColorSpaceCases : public ::testing::TestWithParam<Recolouring> {};

TEST_P(ImageColorSpaceCases, OnePixelComesOutAsThePaintProgramWouldShowIt) {
    const Recolouring& c = GetParam();
    Ptr<Image> in = onePixel(c.from);
    Image* out = ImageColorSpace::imageWithHSB(in, c.hue, c.saturation, c.brightness);
    ASSERT_NE(out, nullptr);
    ASSERT_NE(out, in.get()) << "a recoloured picture is a new one";
    Color4B pixel = out->getPixel(0, 0);
    // Comparing lists of int shows the four channels as numbers in one failure message.
    EXPECT_EQ((std::vector<int>{pixel.r, pixel.g, pixel.b, pixel.a}),
              (std::vector<int>{c.to.r, c.to.g, c.to.b, c.to.a}));
    EXPECT_FALSE(out->isPremultipliedAlpha());
    Color4B kept = in->getPixel(0, 0);
    EXPECT_EQ(kept.r, c.from.r) << "the input is left as it was";
}

// Orange (200, 100, 50) has hue 20; turned by 30 it is at 50, so green becomes 50 + 150 * 50 / 60
// = 175. Lightening by 50 goes half way to white and drops the fraction: 100 + 155 / 2 gives 177.
// With alpha 128 the lightened channels are also multiplied by 128 / 255, so 177 ends as 88. The
// names are built from the index because gtest takes no spaces in them.
INSTANTIATE_TEST_SUITE_P(
    Pixels, ImageColorSpaceCases,
    ::testing::Values(
        Recolouring{"black stays black even lightened", {0, 0, 0, 255}, 120, 50, 50, {0, 0, 0, 255}},
        Recolouring{"grey has no hue nor saturation", {100, 100, 100, 255}, 120, 50, 0, {100, 100, 100, 255}},
        Recolouring{"grey lightened", {100, 100, 100, 255}, 0, 0, 50, {177, 177, 177, 255}},
        Recolouring{"red turned a third", {255, 0, 0, 255}, 120, 0, 0, {0, 255, 0, 255}},
        Recolouring{"red turned two thirds", {255, 0, 0, 255}, 240, 0, 0, {0, 0, 255, 255}},
        Recolouring{"red turned a sixth is not quite yellow", {255, 0, 0, 255}, 60, 0, 0, {254, 255, 0, 255}},
        Recolouring{"red turned a full turn", {255, 0, 0, 255}, 360, 0, 0, {255, 0, 0, 255}},
        Recolouring{"red turned a full turn back", {255, 0, 0, 255}, -360, 0, 0, {255, 0, 0, 255}},
        Recolouring{"a full turn back from just below zero", {200, 50, 101, 255}, -360, 0, 0, {200, 50, 100, 255}},
        Recolouring{"a full turn from just below zero", {200, 50, 101, 255}, 360, 0, 0, {200, 50, 100, 255}},
        Recolouring{"orange turned", {200, 100, 50, 255}, 30, 0, 0, {200, 175, 50, 255}},
        Recolouring{"orange saturated", {200, 100, 50, 255}, 0, 50, 0, {250, 84, 0, 255}},
        Recolouring{"orange greyed", {200, 100, 50, 255}, 0, -50, 0, {163, 112, 87, 255}},
        Recolouring{"orange darkened", {200, 100, 50, 255}, 0, 0, -50, {101, 51, 26, 255}},
        Recolouring{"lightening is scaled by alpha", {200, 100, 50, 128}, 0, 0, 50, {113, 88, 76, 128}}),
    [](const ::testing::TestParamInfo<Recolouring>& info) { return "case" + std::to_string(info.index); });

// With three zeros the very same object comes back, so a caller cannot count on a new picture. A
// null and an uninitialised picture each give null and log one error, hence the count of 2.
TEST(ImageColorSpaceTest, NoChangeGivesTheSamePictureAndABadPictureGivesNone) {
    Ptr<Image> in = onePixel({10, 20, 30, 255});
    EXPECT_EQ(ImageColorSpace::imageWithHSB(in, 0, 0, 0), in.get());

    support::LogCapture log;
    EXPECT_EQ(ImageColorSpace::imageWithHSB(nullptr, 10, 0, 0), nullptr);
    Ptr<Image> empty = Image::create();
    EXPECT_EQ(ImageColorSpace::imageWithHSB(empty, 10, 0, 0), nullptr);
    EXPECT_EQ(log.count(engine::LogLevel::Error, "Create PixelData error!"), 2);
}

// The bytes run row by row: red and black, then grey and a nearly clear red. A third of a turn
// makes both reds green, black and grey stay, and the alpha of 10 is kept without dimming the
// green.
TEST(ImageColorSpaceTest, EveryPixelOfAWiderPictureIsRecolouredInPlace) {
    std::vector<uint8_t> bytes{255, 0, 0, 255, 0, 0, 0, 255, 100, 100, 100, 255, 255, 0, 0, 10};
    Ptr<Image> in = Image::create();
    ASSERT_TRUE(in->initWithRawData(bytes.data(), bytes.size(), 2, 2));
    Image* out = ImageColorSpace::imageWithHSB(in, 120, 0, 0);
    ASSERT_NE(out, nullptr);
    ASSERT_EQ(out->getWidth(), 2);
    ASSERT_EQ(out->getHeight(), 2);
    EXPECT_EQ(out->getPixel(0, 0).g, 255);
    EXPECT_EQ(out->getPixel(1, 0).r, 0);
    EXPECT_EQ(out->getPixel(0, 1).r, 100);
    EXPECT_EQ(out->getPixel(1, 1).g, 255);
    EXPECT_EQ(out->getPixel(1, 1).a, 10);
}

}  // namespace
