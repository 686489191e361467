/*
 * Pins down a text form for bytes: the first character is an offset subtracted from the data bytes
 * modulo 256, and a result of 0, 1 or 39 (the quote) becomes a pair that begins with 1. The tests
 * check exact texts, the choice of offset, refusal of malformed text and round trips of random
 * data.
 */
#include "db/sqlite/BinaryCodec.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

using namespace db;

namespace {
using Bytes = std::vector<unsigned char>;

// Room for the longest encoding with its ending zero: 256 bytes give 3 + 65792 / 254 = 262, enough
// for the 260 characters expected below.
size_t capacityFor(size_t n) {
    return 3 + (257 * n) / 254;
}

Bytes encoded(const Bytes& in) {
    Bytes out(capacityFor(in.size()));
    int length = sqlite3_encode_binary(in.data(), static_cast<int>(in.size()), out.data());
    out.resize(static_cast<size_t>(length));
    return out;
}

int decodeInto(const char* text, Bytes& out) {
    out.assign(std::strlen(text) + 1, 0xEE);
    return sqlite3_decode_binary(reinterpret_cast<const unsigned char*>(text), out.data());
}
}  // namespace

TEST(BinaryCodecTest, NothingEncodesAsX) {
    unsigned char out[3] = {9, 9, 9};
    EXPECT_EQ(sqlite3_encode_binary(nullptr, 0, out), 1);
    EXPECT_STREQ(reinterpret_cast<char*>(out), "x");
    Bytes decoded;
    EXPECT_EQ(decodeInto("x", decoded), 0);
}

TEST(BinaryCodecTest, EveryByteValueOnceUsesOffsetOneAndThreeEscapes) {
    Bytes all(256);
    for (int i = 0; i < 256; ++i) all[static_cast<size_t>(i)] = static_cast<unsigned char>(i);
    Bytes text = encoded(all);
    // One offset, 256 data characters and one extra for each of three escapes.
    ASSERT_EQ(text.size(), 260u);
    EXPECT_EQ(text[0], 1);
    EXPECT_EQ(text[1], 255);  // 0
    EXPECT_EQ(text[2], 1);    // 1 -> escape 1 1
    EXPECT_EQ(text[3], 1);
    EXPECT_EQ(text[4], 1);  // 2 -> escape 1 2
    EXPECT_EQ(text[5], 2);
    EXPECT_EQ(text[6], 2);   // 3
    // The escapes of 1 and 2 have moved later bytes along by two, and the offset by one, so 40
    // sits at 43.
    EXPECT_EQ(text[43], 1);  // 40 -> escape 1 3
    EXPECT_EQ(text[44], 3);
    EXPECT_EQ(text[259], 254);  // 255
}

TEST(BinaryCodecTest, OffsetAvoidsTheBytesThatWouldNeedEscapes) {
    Bytes text = encoded({0, 39, 65});
    // 0 - 1 wraps to 255, 39 - 1 is 38 and 65 - 1 is 64, so no escape is needed.
    EXPECT_EQ(text, (Bytes{1, 255, 38, 64}));
    // Every byte 1: offset 1 would escape all of them, 2 escapes none.
    EXPECT_EQ(encoded({1, 1, 1}), (Bytes{2, 255, 255, 255}));
    // Bytes 1, 2 and 3 make every offset up to 3 escape something; 4 is the first that escapes none.
    EXPECT_EQ(encoded({1, 2, 3}), (Bytes{4, 253, 254, 255}));
}

TEST(BinaryCodecTest, TextThatNoEncodingGivesDoesNotDecode) {
    Bytes out;
    EXPECT_EQ(decodeInto("", out), -1);
    // 1 followed by 4 is no known pair, and in the next case the text ends inside a pair.
    EXPECT_EQ(decodeInto("\x05\x01\x04", out), -1);
    EXPECT_EQ(decodeInto("\x05\x01", out), -1);
    // Offset 5 is added back: 0x41 becomes 0x46, and the pair 1 3 stands for 39, which becomes 44.
    EXPECT_EQ(decodeInto("\x05\x41\x01\x03", out), 2);
    EXPECT_EQ(out[0], 0x46);
    EXPECT_EQ(out[1], 39 + 5);
}

TEST(BinaryCodecTest, RandomDataRoundTripsAtManyLengths) {
    std::mt19937 random(20240613);
    std::vector<size_t> lengths;
    for (size_t n = 0; n <= 600; ++n) lengths.push_back(n);
    for (size_t n : {1000u, 4093u, 65536u, 200001u}) lengths.push_back(n);
    // Uniform bytes, then bytes from a few values only, where the offset choice matters.
    for (int palette : {256, 3, 40}) {
        for (size_t n : lengths) {
            Bytes in(n);
            // Palette 3 steps by 85 and gives 0, 85 or 170, plus 0 or 1. In palette 256 the sum
            // can reach 256, which the cast wraps to 0.
            for (auto& b : in) b = static_cast<unsigned char>(random() % palette * (256 / palette) + random() % 2);
            Bytes out(capacityFor(n));
            int length = sqlite3_encode_binary(in.data(), static_cast<int>(n), out.data());
            // Strictly less, because the ending zero needs a place too.
            ASSERT_LT(static_cast<size_t>(length), out.size()) << n;
            ASSERT_EQ(std::strlen(reinterpret_cast<char*>(out.data())), static_cast<size_t>(length)) << n;
            ASSERT_EQ(std::memchr(out.data(), '\'', static_cast<size_t>(length)), nullptr) << n;
            // Decoding in place, as SQLiteBinary does.
            ASSERT_EQ(sqlite3_decode_binary(out.data(), out.data()), static_cast<int>(n)) << n;
            ASSERT_TRUE(std::equal(in.begin(), in.end(), out.begin())) << n;
        }
    }
}
